/*
 * Poses as the BlueZ daemon on a D-Bus connection, with one adapter and one Bluetooth LE printer.
 * The constructor builds the whole object tree on an unconnected bus; start then connects, gives
 * each object the connection, publishes them and takes the name org.bluez last. Client writes
 * leave through the written signal, and notify sends bytes back through the notifying
 * characteristic. The device object holds the link state, which dropLink and the adapter's power
 * act on.
 */
#include "KsSimBlueZ.h"

#include "KsSimBlueZAdapter.h"
#include "KsSimBlueZCharacteristic.h"
#include "KsSimBlueZDescriptor.h"
#include "KsSimBlueZDevice.h"
#include "KsSimBlueZObjectManager.h"
#include "KsSimBlueZService.h"

#include <QAtomicInt>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcBlueZ, "kesto.printersim")

constexpr auto exported
    = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals | QDBusConnection::ExportAllProperties;

// Puts a UUID of four hex digits into the Bluetooth base UUID: "ffe1" gives
// 0000ffe1-0000-1000-8000-00805f9b34fb.
QString fullUuid(const char *shortUuid)
{
    return u"0000"_s + QLatin1StringView(shortUuid) + u"-0000-1000-8000-00805f9b34fb"_s;
}

// Bits, so one characteristic can have several roles: Write | Notify is 3. They tell build what to
// connect, while the flags of a row are what the client sees.
enum Role { Write = 1, Notify = 2, Model = 4 };

struct CharacteristicRow
{
    QString uuid;
    QStringList flags;
    int role;
};

struct ServiceRow
{
    QString uuid;
    QList<CharacteristicRow> characteristics;
};

// The printer's GATT tree for each layout; the device information service comes last in both.
QList<ServiceRow> servicesOf(KsSimBlueZ::Layout layout)
{
    const QStringList writable { u"write-without-response"_s, u"write"_s };
    const ServiceRow deviceInformation { fullUuid("180a"), { { fullUuid("2a24"), { u"read"_s }, Model } } };
    // This layout uses one characteristic for both directions, the other a separate one for each.
    // Either way there is one writer and one notifier, which build must find because the rest of
    // the class uses both without a check.
    if (layout == KsSimBlueZ::Layout::Ffe0)
        return { { fullUuid("ffe0"), { { fullUuid("ffe1"), writable + QStringList { u"notify"_s }, Write | Notify } } },
            deviceInformation };
    return { { u"49535343-fe7d-4ae5-8fa9-9fafd205e455"_s,
                 { { u"49535343-8841-43f4-a8d4-ecbe34729bb3"_s, writable, Write },
                     { u"49535343-1e4d-4bd9-ba61-23c647249616"_s, { u"notify"_s }, Notify } } },
        deviceInformation };
}

// Gives each simulator in the process its own connection name. Qt hands back the existing
// connection for a name already in use, so two simulators would otherwise share one.
QAtomicInt instances;

} // namespace

KsSimBlueZ::KsSimBlueZ(const QString &deviceName, const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_connectionName(u"kesto-sim-bluez-%1"_s.arg(instances.fetchAndAddRelaxed(1)))
    , m_bus(m_connectionName)
{
    // The D-Bus types are registered before build makes the objects that use them.
    KsSimBlueZObjectManager::registerTypes();
    build(deviceName);
}

KsSimBlueZ::~KsSimBlueZ()
{
    // A bus that was never reached has nothing to take back. Otherwise m_paths lists just the
    // paths that were registered, so a start that failed halfway is undone correctly too.
    if (!m_bus.isConnected())
        return;
    for (const QString &path : std::as_const(m_paths))
        m_bus.unregisterObject(path);
    m_bus.unregisterService(u"org.bluez"_s);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

void KsSimBlueZ::build(const QString &deviceName)
{
    m_manager = new KsSimBlueZObjectManager(this);
    m_adapter = new KsSimBlueZAdapter(m_bus, this);
    const QList<ServiceRow> services = servicesOf(m_options.layout);
    QStringList uuids;
    for (const ServiceRow &service : services)
        uuids.append(service.uuid);
    // The device is given the UUIDs of all services, which is why they are gathered before the
    // service objects exist.
    m_device = new KsSimBlueZDevice(
        m_bus, m_adapter->objectPath(), { m_options.address, deviceName, m_options.rssi, uuids }, this);
    m_objects = { m_adapter, m_device };
    // Numbers the object paths in hex. In the Ffe0 layout the first service is service0010, its
    // characteristic char0011 and the descriptor desc0012.
    int handle = 0x10;
    for (const ServiceRow &service : services) {
        const QString servicePath = m_device->path() + u"/service%1"_s.arg(handle, 4, 16, QChar(u'0'));
        m_objects.append(new KsSimBlueZService(m_bus, servicePath, service.uuid, m_device->objectPath(), this));
        for (const CharacteristicRow &row : service.characteristics) {
            const QString path = servicePath + u"/char%1"_s.arg(++handle, 4, 16, QChar(u'0'));
            const QByteArray value = row.role & Model ? m_options.modelNumber.toUtf8() : QByteArray();
            // The characteristic gets a function and not a value, so it learns the link state at
            // the moment it asks.
            auto *characteristic = new KsSimBlueZCharacteristic(
                m_bus, path, { row.uuid, row.flags, value }, QDBusObjectPath(servicePath), m_options.mtu,
                [this] { return isConnected(); }, this);
            m_objects.append(characteristic);
            if (row.role & Write) {
                m_writer = characteristic;
                connect(characteristic, &KsSimBlueZCharacteristic::written, this, &KsSimBlueZ::written);
            }
            if (row.role & Notify) {
                m_notifier = characteristic;
                // 2902 is the standard descriptor through which a client turns notifications on,
                // so only a notifying characteristic gets one.
                m_objects.append(new KsSimBlueZDescriptor(m_bus, path + u"/desc%1"_s.arg(++handle, 4, 16, QChar(u'0')),
                    fullUuid("2902"), characteristic->objectPath(), this));
            }
        }
        // Moves to the next multiple of 16: after 0x12 the sum is 0x22, which is cut to 0x20, so
        // the second service is service0020.
        handle = (handle + 0x10) & ~0x0F;
    }
    for (KsSimBlueZObject *object : std::as_const(m_objects))
        m_manager->add(object);
    connect(m_device, &KsSimBlueZDevice::linkOpened, this, &KsSimBlueZ::linkOpened);
    connect(m_device, &KsSimBlueZDevice::linkClosed, this, [this] {
        // The subscription ends with the link and before the signal is passed on, so the next
        // client has to subscribe for itself.
        m_notifier->unsubscribe();
        Q_EMIT linkClosed();
    });
    connect(m_adapter, &KsSimBlueZAdapter::poweredChanged, this, [this](bool powered) {
        // Connecting is barred before the link is dropped, so a client cannot come back while the
        // adapter is off.
        m_device->setConnectable(powered);
        if (!powered)
            m_device->drop();
    });
}

// Returns false at the first step that fails. What was registered by then stays in m_paths for the
// destructor to remove.
bool KsSimBlueZ::start(const QString &busAddress)
{
    m_bus = QDBusConnection::connectToBus(busAddress, m_connectionName);
    if (!m_bus.isConnected()) {
        qCWarning(lcBlueZ).noquote() << "cannot reach the bus" << busAddress << m_bus.lastError().message();
        return false;
    }
    // The objects were made with the unconnected bus; they announce through the connection by name.
    for (KsSimBlueZObject *object : std::as_const(m_objects))
        object->setBus(m_bus);
    if (!m_bus.registerObject(u"/"_s, m_manager, exported))
        return false;
    m_paths.append(u"/"_s);
    for (KsSimBlueZObject *object : std::as_const(m_objects)) {
        if (!publish(object))
            return false;
    }
    // Taken last, because clients watch for this name and may ask for the objects as soon as it
    // appears.
    if (!m_bus.registerService(u"org.bluez"_s)) {
        qCWarning(lcBlueZ).noquote() << "cannot own org.bluez:" << m_bus.lastError().message();
        return false;
    }
    qCInfo(lcBlueZ).noquote() << "BlueZ device" << m_options.address << "at" << m_device->path();
    return true;
}

bool KsSimBlueZ::publish(KsSimBlueZObject *object)
{
    if (!m_bus.registerObject(object->path(), object, exported)) {
        qCWarning(lcBlueZ).noquote() << "cannot publish" << object->path();
        return false;
    }
    // Noted only after success, so the destructor never unregisters a path that was not published.
    m_paths.append(object->path());
    return true;
}

bool KsSimBlueZ::isConnected() const
{
    return m_device->isConnected();
}

QString KsSimBlueZ::devicePath() const
{
    return m_device->path();
}

// Cuts the bytes to what one notification carries, the MTU less three bytes: at an MTU of 23, 45
// bytes leave as 20, 20 and 5. The lower bound of 1 keeps the loop moving when the MTU is 3 or
// less. Empty input sends nothing.
void KsSimBlueZ::notify(const QByteArray &bytes)
{
    const int piece = std::max(1, int(m_options.mtu) - 3);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        m_notifier->notify(bytes.mid(at, piece));
}

void KsSimBlueZ::setAcknowledgeGate(std::function<bool()> gate)
{
    m_writer->setAcknowledgeGate(std::move(gate));
}

void KsSimBlueZ::dropLink()
{
    m_device->drop();
}

// Goes through the adapter, so the handler in build that bars connections and drops the link
// serves this call as well as a change made by a client.
void KsSimBlueZ::setPowered(bool powered)
{
    m_adapter->setPowered(powered);
}
