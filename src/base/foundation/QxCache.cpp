/*
 * Keeps two of the process-wide stores, each with its own mutex: a hash in memory and an INI file
 * through QSettings. Both are built on first use and live until the process ends. The hash
 * functions lock, do one operation and hand out copies, so no caller holds a reference into the
 * hash.
 */
#include "base/foundation/QxCache.h"

#include "base/foundation/QxAppHome.h"

#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QSettings>

Q_LOGGING_CATEGORY(lcCache, "kesto.cache")

using namespace Qt::StringLiterals;

namespace {

struct TempStore
{
    QMutex mutex;
    QHash<QString, QVariant> values;
};

TempStore &tempStore()
{
    static TempStore store;
    return store;
}

// QSettings objects are not to be shared between threads unguarded.
QMutex &userDefaultsMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

void QxCache::addTempObject(const QVariant &value, const QString &key)
{
    if (!value.isValid() || key.isEmpty())
        return;
    auto &store = tempStore();
    const QMutexLocker lock(&store.mutex);
    store.values.insert(key, value);
}

QVariant QxCache::tempObjectForKey(const QString &key)
{
    auto &store = tempStore();
    const QMutexLocker lock(&store.mutex);
    return store.values.value(key);
}

void QxCache::removeTempObjectForKey(const QString &key)
{
    auto &store = tempStore();
    const QMutexLocker lock(&store.mutex);
    store.values.remove(key);
}

void QxCache::cleanTempObjects()
{
    auto &store = tempStore();
    const QMutexLocker lock(&store.mutex);
    store.values.clear();
}

QHash<QString, QVariant> QxCache::tempDictionary()
{
    auto &store = tempStore();
    const QMutexLocker lock(&store.mutex);
    return store.values;
}

QSettings &QxCache::userDefaults()
{
    // The mutex is taken by the two functions below, not here: it is not recursive, so locking
    // here as well would deadlock them.
    static QSettings defaults(QDir(Qx::appHome()).filePath(u"defaults.ini"_s), QSettings::IniFormat);
    return defaults;
}

QVariant QxCache::libraryValueForKey(const QString &key, const QVariant &defaultValue)
{
    QVariant stored;
    {
        // The lock ends with this block because setLibraryValue() takes the same mutex again.
        const QMutexLocker lock(&userDefaultsMutex());
        stored = userDefaults().value(key);
    }
    if (stored.isValid() || !defaultValue.isValid())
        return stored;
    setLibraryValue(defaultValue, key);
    return defaultValue;
}

void QxCache::setLibraryValue(const QVariant &value, const QString &key)
{
    const QMutexLocker lock(&userDefaultsMutex());
    QSettings &defaults = userDefaults();
    if (value.isValid())
        defaults.setValue(key, value);
    else
        defaults.remove(key);
    // Writes the file now, not when QSettings next gets round to it, and brings the status up to
    // date for the check that follows.
    defaults.sync();
    if (defaults.status() != QSettings::NoError)
        qCWarning(lcCache).noquote().nospace()
            << u"写入文件失败，原因：" << defaults.fileName() << u": the user defaults could not be written";
}
