#include "printer/wifi/QxNetworkFacts.h"

#include "base/foundation/QxSettings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkInterface>
#include <QtConcurrent>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcNetwork, "kesto.printer.network")

const QString loopback = u"127.0.0.1"_s;
// The interface a personal hotspot bridges its clients on.
const QString hotspotBridge = u"bridge100"_s;
const QString networkManager = u"org.freedesktop.NetworkManager"_s;
constexpr int busTimeoutMsecs = 2000;

bool isLoopbackOnly()
{
    return QxSettings::flag(QxSettings::Key::NetworkLoopbackOnly);
}

QString firstIPv4(const QNetworkInterface &interface)
{
    for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
        const QHostAddress ip = entry.ip();
        if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback())
            return ip.toString();
    }
    return {};
}

// A field of the routing table: hexadecimal, in the byte order of the machine's memory for addresses.
std::optional<quint32> hexField(const QByteArray &field)
{
    bool ok = false;
    const quint32 value = field.toUInt(&ok, 16);
    return ok ? std::optional(value) : std::nullopt;
}

struct WifiNetwork
{
    QString name;
    QString bssid;
};

struct WifiCache
{
    QMutex mutex;
    WifiNetwork network;
};

WifiCache &wifiCache()
{
    static WifiCache cache;
    return cache;
}

QVariant busProperty(const QString &path, const QString &interface, const QString &name)
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(networkManager, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    call << interface << name;
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, busTimeoutMsecs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QList<QDBusObjectPath> objectPaths(const QVariant &value)
{
    if (value.canConvert<QDBusObjectPath>())
        return { value.value<QDBusObjectPath>() };
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QList<QDBusObjectPath>>(value.value<QDBusArgument>());
    return {};
}

// The access point of the primary connection when that is a Wi-Fi one, else of the first active Wi-Fi
// connection. Blocks on the bus: for a worker.
WifiNetwork askNetworkManager()
{
    if (!QDBusConnection::systemBus().isConnected())
        return {};
    const QString root = u"/org/freedesktop/NetworkManager"_s;
    QList<QDBusObjectPath> connections = objectPaths(busProperty(root, networkManager, u"PrimaryConnection"_s));
    connections += objectPaths(busProperty(root, networkManager, u"ActiveConnections"_s));
    const QString active = networkManager + u".Connection.Active"_s;
    for (const QDBusObjectPath &connection : std::as_const(connections)) {
        if (connection.path() == u"/"_s
            || busProperty(connection.path(), active, u"Type"_s).toString() != u"802-11-wireless"_s)
            continue;
        const auto accessPoint = busProperty(connection.path(), active, u"SpecificObject"_s).value<QDBusObjectPath>();
        if (accessPoint.path().isEmpty() || accessPoint.path() == u"/"_s)
            continue;
        const QString point = networkManager + u".AccessPoint"_s;
        return { QString::fromUtf8(busProperty(accessPoint.path(), point, u"Ssid"_s).toByteArray()),
            busProperty(accessPoint.path(), point, u"HwAddress"_s).toString() };
    }
    return {};
}

} // namespace

QList<QxNetworkFacts::Route> QxNetworkFacts::parseRoutes(const QByteArray &table)
{
    QList<Route> routes;
    const QList<QByteArray> lines = table.split('\n');
    // The first line names the columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QList<QByteArray> fields = lines.at(index).simplified().split(' ');
        if (fields.size() < 8)
            continue;
        const auto destination = hexField(fields.at(1));
        const auto gateway = hexField(fields.at(2));
        const auto flags = hexField(fields.at(3));
        const auto mask = hexField(fields.at(7));
        bool metricOk = false;
        const int metric = fields.at(6).toInt(&metricOk);
        if (!destination || !gateway || !flags || !mask || !metricOk)
            continue;
        routes.append({ QString::fromLocal8Bit(fields.at(0)), qFromBigEndian(*destination), qFromBigEndian(*gateway),
            qFromBigEndian(*mask), int(*flags), metric });
    }
    return routes;
}

QString QxNetworkFacts::defaultRouteInterface(const QList<Route> &routes)
{
    const Route *best = nullptr;
    for (const Route &route : routes) {
        if (route.isUp() && route.destination == 0 && route.mask == 0 && (!best || route.metric < best->metric))
            best = &route;
    }
    return best ? best->interface : QString();
}

QString QxNetworkFacts::gatewayAddress(const QList<Route> &routes)
{
    for (auto route = routes.crbegin(); route != routes.crend(); ++route) {
        if (route->isUp() && route->hasGateway())
            return QHostAddress(route->gateway).toString();
    }
    return {};
}

QList<QxNetworkFacts::Route> QxNetworkFacts::machineRoutes()
{
    QFile table(u"/proc/net/route"_s);
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return parseRoutes(table.readAll());
}

QString QxNetworkFacts::localIP()
{
    if (isLoopbackOnly())
        return loopback;
    const QString name = defaultRouteInterface(machineRoutes());
    return name.isEmpty() ? QString() : firstIPv4(QNetworkInterface::interfaceFromName(name));
}

QString QxNetworkFacts::hotIP()
{
    if (isLoopbackOnly())
        return loopback;
    const QString wifi = defaultRouteInterface(machineRoutes());
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        if (interface.name() != hotspotBridge && (wifi.isEmpty() || interface.name() != wifi))
            continue;
        if (QString address = firstIPv4(interface); !address.isEmpty())
            return address;
    }
    return u"error"_s;
}

QString QxNetworkFacts::localMAC()
{
    const QNetworkInterface bridge = QNetworkInterface::interfaceFromName(hotspotBridge);
    if (!bridge.isValid()) {
        qCDebug(lcNetwork) << "Error: if_nametoindex error/n";
        return {};
    }
    return bridge.hardwareAddress().toUpper();
}

QString QxNetworkFacts::currentWifiIP()
{
    return isLoopbackOnly() ? loopback : gatewayAddress(machineRoutes());
}

QString QxNetworkFacts::currentWifiMac()
{
    WifiCache &cache = wifiCache();
    const QMutexLocker lock(&cache.mutex);
    return cache.network.bssid.isEmpty() ? QString() : cache.network.bssid;
}

QString QxNetworkFacts::currentWifiName()
{
    WifiCache &cache = wifiCache();
    const QMutexLocker lock(&cache.mutex);
    return cache.network.name.isEmpty() ? QString() : cache.network.name;
}

QList<QHostAddress> QxNetworkFacts::broadcastAddresses()
{
    if (isLoopbackOnly())
        return { QHostAddress::LocalHost };
    QList<QHostAddress> targets { QHostAddress::Broadcast };
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::CanBroadcast)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress broadcast = entry.broadcast();
            if (broadcast.protocol() == QAbstractSocket::IPv4Protocol && !targets.contains(broadcast))
                targets.append(broadcast);
        }
    }
    return targets;
}

void QxNetworkFacts::refreshWifiNetwork()
{
    if (isLoopbackOnly()) {
        const QMutexLocker lock(&wifiCache().mutex);
        wifiCache().network = {};
        return;
    }
    // The answer is only stored; nothing waits for it.
    (void)QtConcurrent::run([] {
        WifiNetwork network = askNetworkManager();
        const QMutexLocker lock(&wifiCache().mutex);
        wifiCache().network = std::move(network);
    });
}

void QxNetworkFacts::setWifiNetwork(const QString &name, const QString &bssid)
{
    const QMutexLocker lock(&wifiCache().mutex);
    wifiCache().network = { name, bssid };
}
