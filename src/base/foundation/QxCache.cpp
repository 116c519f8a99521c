#include "base/foundation/QxCache.h"

#include <QHash>
#include <QMutex>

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
