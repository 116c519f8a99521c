/*
 * Turns a picture file into a converted image and remembers the result in one bounded store shared
 * by all threads. A request is checked, then looked up under a key built from its arguments and
 * the file's state; on a miss the file is read, converted and kept. The mutex is held for the
 * lookup and again for the insertion, but not while a picture is decoded or converted, so a slow
 * picture does not hold up other threads.
 */
#include "base/foundation/ImageCache.h"

#include "base/foundation/PlainFileName.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <deque>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxSide = 800;
// Qt's quality 0 ruins a picture; this is the lowest that keeps it usable.
constexpr int lowestUsableJpegQuality = 50;

struct Store
{
    QMutex mutex;
    QHash<QString, QImage> images;
    // The keys of images, oldest first. Both members change together under the mutex, because
    // eviction finds its victim here.
    std::deque<QString> order;
};

Store &store()
{
    static Store shared;
    return shared;
}

// The file's change time and size are part of the key, so a replaced file is never served from the store.
QString keyFor(const QFileInfo &file, const QString &name, const QString &direPath, uint colorMode, uint threshold)
{
    return u"%1_%2_%3_%4_%5_%6"_s.arg(direPath, name)
        .arg(colorMode)
        .arg(threshold)
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.size());
}

QImage throughOwnFormat(const QImage &image, const QString &name)
{
    // Only the suffixes png and jpg lead to a round trip; under any other name, such as one ending
    // in jpeg, the picture comes back unchanged.
    const QString suffix = QFileInfo(name).suffix().toLower();
    const char *format = suffix == u"png"_s ? "PNG" : suffix == u"jpg"_s ? "JPEG" : nullptr;
    if (!format)
        return image;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, suffix == u"jpg"_s ? lowestUsableJpegQuality : -1))
        return image;
    QImage back;
    return back.loadFromData(bytes, format) ? back : image;
}

QImage converted(const QImage &read, const QString &name, uint colorMode, uint threshold)
{
    if (colorMode == 0)
        return read;
    QImage picture = read;
    if (picture.depth() != 32)
        picture = throughOwnFormat(Qx::imageShrunkToMaxSide(picture).convertToFormat(QImage::Format_ARGB32), name);
    return Qx::transfromWithColorMode(picture, Qx::ColorMode(colorMode), threshold);
}

void keep(const QString &key, const QImage &image)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // Two threads can miss on the same key and both convert it. The first result stays; a second
    // entry in order would later evict the key too early.
    if (s.images.contains(key))
        return;
    s.images.insert(key, image);
    s.order.push_back(key);
    while (int(s.order.size()) > Qx::maxCachedImages) {
        s.images.remove(s.order.front());
        s.order.pop_front();
    }
}

} // namespace

QImage Qx::imageShrunkToMaxSide(const QImage &image)
{
    double width = image.width();
    double height = image.height();
    if (width <= maxSide && height <= maxSide)
        return image;
    if (width > maxSide) {
        // 1600 x 1200 becomes 800 x 600 here. 1000 x 2000 becomes 800 x 1600 here, and the next
        // step makes it 400 x 800.
        height = height * maxSide / width;
        width = maxSide;
    }
    if (height > maxSide) {
        width = width * maxSide / height;
        height = maxSide;
    }
    // A very thin picture would round to nothing: 4000 x 1 gives a height of 0.2, which is raised
    // to 1.
    return image.scaled(
        qMax(1, qRound(width)), qMax(1, qRound(height)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Qx::imageWithName(const QString &name, const QString &direPath, uint colorMode, uint threshold)
{
    if (name.isEmpty() || direPath.isEmpty() || colorMode > 3 || !Qx::isPlainFileName(name))
        return {};
    const QFileInfo file(direPath + u'/' + name);
    if (!file.isFile())
        return {};
    const QString key = keyFor(file, name, direPath, colorMode, threshold);
    {
        Store &s = store();
        QMutexLocker lock(&s.mutex);
        const auto found = s.images.constFind(key);
        // The image is copied out while the lock is still held, since another thread may evict the
        // entry right afterwards.
        if (found != s.images.constEnd())
            return *found;
    }
    const QImage read(file.filePath());
    if (read.isNull())
        return {};
    QImage image = converted(read, name, colorMode, threshold);
    if (!image.isNull())
        keep(key, image);
    return image;
}

int Qx::cachedImageCount()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    return int(s.images.size());
}

void Qx::cleanImageCache()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.images.clear();
    s.order.clear();
}
