#pragma once

#include "KsSimBlueZObject.h"

#include <QStringList>

// The printer as a BlueZ device under the adapter: it connects, resolves its services a moment later and
// disconnects when asked or when the simulator drops the link.
class KsSimBlueZDevice : public KsSimBlueZObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.Device1")
    Q_PROPERTY(QString Address READ address CONSTANT)
    Q_PROPERTY(QString AddressType READ addressType CONSTANT)
    Q_PROPERTY(QString Name READ name CONSTANT)
    Q_PROPERTY(QString Alias READ name CONSTANT)
    Q_PROPERTY(bool Paired READ no CONSTANT)
    Q_PROPERTY(bool Trusted READ no CONSTANT)
    Q_PROPERTY(bool Blocked READ no CONSTANT)
    Q_PROPERTY(bool LegacyPairing READ no CONSTANT)
    Q_PROPERTY(qint16 RSSI READ rssi CONSTANT)
    Q_PROPERTY(bool Connected READ isConnected)
    Q_PROPERTY(QStringList UUIDs READ uuids CONSTANT)
    Q_PROPERTY(QDBusObjectPath Adapter READ adapter CONSTANT)
    Q_PROPERTY(bool ServicesResolved READ areServicesResolved)

public:
    struct Identity
    {
        QString address;
        QString name;
        qint16 rssi = -50;
        QStringList uuids;
    };

    KsSimBlueZDevice(
        const QDBusConnection &bus, const QDBusObjectPath &adapter, const Identity &identity, QObject *parent);

    QString address() const { return m_identity.address; }
    QString addressType() const { return QStringLiteral("public"); }
    QString name() const { return m_identity.name; }
    bool no() const { return false; }
    qint16 rssi() const { return m_identity.rssi; }
    bool isConnected() const { return m_connected; }
    QStringList uuids() const { return m_identity.uuids; }
    QDBusObjectPath adapter() const { return m_adapter; }
    bool areServicesResolved() const { return m_resolved; }

    // Whether Connect succeeds; a powered-off adapter or a refusing printer says no.
    void setConnectable(bool connectable) { m_connectable = connectable; }
    // Ends the link from the printer's side.
    void drop();

public Q_SLOTS:
    void Connect();
    void Disconnect();
    void ConnectProfile(const QString &uuid);
    void DisconnectProfile(const QString &uuid);
    void Pair();
    void CancelPairing();

Q_SIGNALS:
    void linkOpened();
    void linkClosed();

private:
    void resolveServices();

    QDBusObjectPath m_adapter;
    Identity m_identity;
    bool m_connectable = true;
    bool m_connected = false;
    bool m_resolved = false;
};
