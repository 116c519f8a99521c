#pragma once

#include "KsSimBlueZObject.h"

#include <QDBusMessage>
#include <QStringList>
#include <QTimer>

#include <functional>

// A GATT characteristic of the printer: the one clients write commands to, the one that notifies replies, or
// the model number that they read.
class KsSimBlueZCharacteristic : public KsSimBlueZObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.GattCharacteristic1")
    Q_PROPERTY(QString UUID READ uuid CONSTANT)
    Q_PROPERTY(QDBusObjectPath Service READ service CONSTANT)
    Q_PROPERTY(QByteArray Value READ value)
    Q_PROPERTY(bool Notifying READ isNotifying)
    Q_PROPERTY(QStringList Flags READ flags CONSTANT)
    Q_PROPERTY(quint16 MTU READ mtu CONSTANT)

public:
    struct Shape
    {
        QString uuid;
        QStringList flags;
        QByteArray value;
    };
    // Whether the device is connected now: reads and writes need a link.
    using LinkTest = std::function<bool()>;
    // Whether a write with response may be acknowledged now; a printer with flow control holds the
    // acknowledgement until it has room.
    using Gate = std::function<bool()>;

    KsSimBlueZCharacteristic(const QDBusConnection &bus, const QString &path, const Shape &shape,
        const QDBusObjectPath &service, quint16 mtu, LinkTest isLinked, QObject *parent);

    QString uuid() const { return m_shape.uuid; }
    QDBusObjectPath service() const { return m_service; }
    QByteArray value() const { return m_shape.value; }
    bool isNotifying() const { return m_notifying; }
    QStringList flags() const { return m_shape.flags; }
    quint16 mtu() const { return m_mtu; }

    void setAcknowledgeGate(Gate gate) { m_gate = std::move(gate); }
    // One notification with these bytes, when the client subscribed.
    void notify(const QByteArray &bytes);
    // The link ended: subscriptions end with it.
    void unsubscribe();

public Q_SLOTS:
    QByteArray ReadValue(const QVariantMap &options);
    void WriteValue(const QByteArray &value, const QVariantMap &options);
    void StartNotify();
    void StopNotify();

Q_SIGNALS:
    void written(const QByteArray &value);

private:
    [[nodiscard]] bool checkLinked();
    void acknowledgeHeld();

    Shape m_shape;
    QDBusObjectPath m_service;
    quint16 m_mtu;
    LinkTest m_isLinked;
    bool m_notifying = false;
    Gate m_gate;
    QList<QDBusMessage> m_held;
    QTimer m_gateTimer;
};
