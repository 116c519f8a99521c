#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>

#include <functional>

class QxTimer;

// Whether this computer has a route to the network, and a monitor that tells when it changes. A desktop has
// no cellular modem to speak of: every interface that is up, running, not the loopback and has an IPv4
// address counts as Wi-Fi, Ethernet included. With [network] loopbackOnly the network counts as up.
//
// The monitor compares the IPv4 addresses of those interfaces every two seconds on QxClock, and at once
// when the system's network information reports a change; it signals only when they differ. It never
// probes a host on the internet: nothing leaves the machine to find out. Lives on the GUI thread; the
// static functions may be called from any thread.
class QxReachability : public QObject
{
    Q_OBJECT

public:
    enum class Status { NotReachable, ReachableViaWiFi, ReachableViaWWAN };

    struct Interface
    {
        QString name;
        QNetworkInterface::InterfaceFlags flags;
        QList<QHostAddress> addresses;
    };
    using InterfaceSource = std::function<QList<Interface>()>;

    static Status currentStatus();

    // Replaces the machine's interfaces with the given ones, for tests; an empty source restores them.
    // Call it before any monitor starts.
    static void setInterfaceSource(InterfaceSource source);

    explicit QxReachability(QObject *parent = nullptr);
    ~QxReachability() override;

    void startNotifier();

Q_SIGNALS:
    void reachabilityChanged();

private:
    void check();

    QxTimer *poll;
    QStringList lastRoutes;
};
