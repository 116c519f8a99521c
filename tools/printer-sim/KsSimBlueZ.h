#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class KsSimBlueZAdapter;
class KsSimBlueZCharacteristic;
class KsSimBlueZDevice;
class KsSimBlueZObject;
class KsSimBlueZObjectManager;

// A fake BlueZ daemon on a private D-Bus that knows one device, the printer: object manager, adapter hci0,
// the device, its data service with write and notify characteristics, and the device information service with
// the model number. Clients that speak to BlueZ (Qt Bluetooth among them) find, connect, write and subscribe
// as with the real one. Owned by the simulator, which forwards writes to the printer and its replies back as
// notifications.
//
// Calls from a client that waits for their answers must come from another thread or process than this object's.
class KsSimBlueZ : public QObject
{
    Q_OBJECT

public:
    enum class Layout {
        // Service 49535343-FE7D-...: one characteristic to write, one that notifies.
        DataService,
        // Service FFE0 with FFE1 for both.
        Ffe0,
    };
    struct Options
    {
        QString address = QStringLiteral("02:4B:53:00:00:01");
        qint16 rssi = -50;
        // Notifications carry at most MTU - 3 bytes; so should writes.
        quint16 mtu = 185;
        QString modelNumber = QStringLiteral("KS-M4-RQ4");
        Layout layout = Layout::DataService;
    };

    KsSimBlueZ(const QString &deviceName, const Options &options, QObject *parent = nullptr);
    ~KsSimBlueZ() override;

    // Takes the name org.bluez on the bus at that address and publishes the objects.
    [[nodiscard]] bool start(const QString &busAddress);
    bool isConnected() const;
    QString devicePath() const;
    const Options &options() const { return m_options; }

    // Holds the acknowledgements of writes with response until the gate opens.
    void setAcknowledgeGate(std::function<bool()> gate);
    // Sends the bytes as notifications of at most MTU - 3 bytes each.
    void notify(const QByteArray &bytes);
    // Ends the link from the printer's side.
    void dropLink();
    // Switches the adapter off or on, as a user switching Bluetooth would.
    void setPowered(bool powered);

Q_SIGNALS:
    void written(const QByteArray &bytes);
    void linkOpened();
    void linkClosed();

private:
    void build(const QString &deviceName);
    KsSimBlueZCharacteristic *addCharacteristic(const QString &servicePath, int handle, int role);
    [[nodiscard]] bool publish(KsSimBlueZObject *object);

    Options m_options;
    QString m_connectionName;
    QDBusConnection m_bus;
    KsSimBlueZObjectManager *m_manager = nullptr;
    KsSimBlueZAdapter *m_adapter = nullptr;
    KsSimBlueZDevice *m_device = nullptr;
    KsSimBlueZCharacteristic *m_notifier = nullptr;
    KsSimBlueZCharacteristic *m_writer = nullptr;
    QList<KsSimBlueZObject *> m_objects;
    QStringList m_paths;
};
