/*
 * Looks a code up by a key built from all the inputs that shape it, and runs the encoder only on a
 * miss. Module arrays and QR images have a cache each, built from one template and guarded by its
 * own mutex.
 */
#include "printer/barcode/QxCodeCache.h"

#include <QCache>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace {

// These overloads tell the template what a failure looks like for each value type. Such a value is
// returned but not stored, so the next request encodes again.
bool isFailure(const QxModuleArray &modules)
{
    return modules.isEmpty();
}

bool isFailure(const QImage &image)
{
    return image.isNull();
}

template<class Value> class BoundedCache
{
public:
    // Entries are inserted at the default cost of 1, so the maximum cost is a number of entries.
    explicit BoundedCache(int maxEntries) { entries.setMaxCost(maxEntries); }

    // Made outside the lock, so that one long encoding does not hold up the other threads.
    Value value(const QString &key, const std::function<Value()> &make)
    {
        {
            // The value is copied while the lock is held, because an insert by another thread may
            // evict and delete the kept object.
            const QMutexLocker locker(&mutex);
            if (const Value *kept = entries.object(key))
                return *kept;
        }
        // Two threads that miss the same key both encode, and the later insert replaces the
        // earlier entry.
        Value made = make();
        if (!isFailure(made)) {
            const QMutexLocker locker(&mutex);
            entries.insert(key, new Value(made));
        }
        return made;
    }

    int count()
    {
        const QMutexLocker locker(&mutex);
        return int(entries.count());
    }

    void clear()
    {
        const QMutexLocker locker(&mutex);
        entries.clear();
    }

private:
    QMutex mutex;
    QCache<QString, Value> entries;
};

BoundedCache<QxModuleArray> &moduleArrays()
{
    static BoundedCache<QxModuleArray> cache(QxCodeCache::maxModuleArrays);
    return cache;
}

BoundedCache<QImage> &qrCodes()
{
    static BoundedCache<QImage> cache(QxCodeCache::maxQRCodes);
    return cache;
}

} // namespace

QxModuleArray QxCodeCache::moduleArray(Qx::EncodeMode encodeMode, const QString &encodedText)
{
    // The text comes last, so underscores in it cannot blur the parts: Code 128 with "A_1" gives
    // "BarcodeImage_28_A_1".
    const QString key = u"BarcodeImage_"_s + QString::number(unsigned(encodeMode)) + u'_' + encodedText;
    return moduleArrays().value(key, [&] { return QxBarcode::barcodeArrayWithString(encodedText, encodeMode); });
}

QImage QxCodeCache::qrCode(unsigned eccLevel, int zoneSize, const QString &text)
{
    const QString key = u"QrcodeImage_"_s + QString::number(eccLevel) + u'_' + QString::number(zoneSize) + u'_' + text;
    return qrCodes().value(key, [&] { return QxBarcode::QRCodeWithString(text, 1, 1, zoneSize, eccLevel); });
}

int QxCodeCache::moduleArrayCount()
{
    return moduleArrays().count();
}

int QxCodeCache::qrCodeCount()
{
    return qrCodes().count();
}

// The caches are emptied one after the other; an encoding under way in another thread may still be
// stored afterwards.
void QxCodeCache::clean()
{
    moduleArrays().clear();
    qrCodes().clear();
}
