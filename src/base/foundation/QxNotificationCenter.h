#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// The app-wide notification hub: named events with an optional object, delivered to every observer of that
// name. One instance lives on the GUI thread for the life of the process; observers are bound to a context
// object and stop hearing when it is destroyed.
class QxNotificationCenter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QVariant &object)>;

    static QxNotificationCenter &defaultCenter();

    // Delivers at once to observers on the calling thread, queued to those on other threads.
    void post(const QString &name, const QVariant &object = {});

    // Delivers in a later turn of the GUI thread's event loop; safe to call from any thread.
    void postQueued(const QString &name, const QVariant &object = {});

    QMetaObject::Connection observe(const QString &name, const QObject *context, Handler handler);

Q_SIGNALS:
    void posted(const QString &name, const QVariant &object);

private:
    QxNotificationCenter();
};
