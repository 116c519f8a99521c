/*
 * Sends all names through the one posted() signal; each observer's connection compares the name
 * and drops the others, so a post costs a call per observer.
 */
#include "base/foundation/QxNotificationCenter.h"

#include <QCoreApplication>
#include <QThread>

QxNotificationCenter::QxNotificationCenter() = default;

QxNotificationCenter &QxNotificationCenter::defaultCenter()
{
    static QxNotificationCenter *center = [] {
        auto *created = new QxNotificationCenter;
        // The first caller may be on a worker thread. Queued posts run on the thread the center
        // lives on, so it is moved to the application's.
        if (auto *app = QCoreApplication::instance())
            created->moveToThread(app->thread());
        return created;
    }();
    return *center;
}

void QxNotificationCenter::post(const QString &name, const QVariant &object)
{
    Q_EMIT posted(name, object);
}

void QxNotificationCenter::postQueued(const QString &name, const QVariant &object)
{
    // Name and object are captured by value, as the caller's may be gone when the call runs.
    QMetaObject::invokeMethod(
        this, [this, name, object] { post(name, object); }, Qt::QueuedConnection);
}

QMetaObject::Connection QxNotificationCenter::observe(const QString &name, const QObject *context, Handler handler)
{
    return connect(this, &QxNotificationCenter::posted, context,
        [name, handler = std::move(handler)](const QString &postedName, const QVariant &object) {
            if (postedName == name)
                handler(object);
        });
}
