#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

// What the printer links ask about this computer's network: its own address on it, the gateway, the
// hotspot bridge, and the name and BSSID of the joined Wi-Fi network. The interface that carries the
// default route plays the part of the Wi-Fi interface; with [network] loopbackOnly the own address, the
// hotspot address and the gateway are all 127.0.0.1 and no Wi-Fi network is joined.
//
// The Wi-Fi network's name and BSSID come from NetworkManager on the system bus, asked on a worker when
// refreshWifiNetwork() is called (at start-up and at every network change); until an answer is in they are
// null. Static functions, callable from any thread; refreshWifiNetwork() on the GUI thread.
class QxNetworkFacts
{
public:
    // One line of the kernel's IPv4 routing table.
    struct Route
    {
        QString interface;
        quint32 destination = 0;
        quint32 gateway = 0;
        quint32 mask = 0;
        int flags = 0;
        int metric = 0;

        bool isUp() const { return flags & 0x1; }
        bool hasGateway() const { return flags & 0x2; }
    };

    // The routes of a text in the form of /proc/net/route; lines that do not parse are left out.
    static QList<Route> parseRoutes(const QByteArray &table);
    // The interface of the default route with the lowest metric; empty when there is none.
    static QString defaultRouteInterface(const QList<Route> &routes);
    // The gateway of the last gateway route, dotted; empty when there is none.
    static QString gatewayAddress(const QList<Route> &routes);

    // The own IPv4 address on the default route's interface, dotted; null when it has none.
    static QString localIP();
    // The first IPv4 address of the hotspot bridge or, failing that, the default route's interface; "error"
    // when neither has one.
    static QString hotIP();
    // The hardware address of the hotspot bridge, six upper-case hex pairs joined by ":"; null without one.
    static QString localMAC();
    static QString currentWifiIP();
    static QString currentWifiMac();
    static QString currentWifiName();

    // Where a broadcast goes: everywhere on the network, and each interface's own broadcast address, as the
    // first alone is refused without a default route; only 127.0.0.1 with [network] loopbackOnly.
    static QList<QHostAddress> broadcastAddresses();

    static void refreshWifiNetwork();
    // Stands in for NetworkManager's answer, for tests; refreshWifiNetwork() asks again.
    static void setWifiNetwork(const QString &name, const QString &bssid);

private:
    static QList<Route> machineRoutes();
};
