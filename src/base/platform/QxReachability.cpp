/*
 * Boils the network interfaces down to a sorted list of "name address" strings and draws both
 * answers from it: the status asks whether the list is empty, and a change is a list that differs
 * from the last one kept. The timer and the system's network signal lead to the same check, which
 * compares, stores and then signals. An interface source shared by the whole process, guarded by a
 * mutex, can stand in for the real interfaces.
 */
#include "base/platform/QxReachability.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxSettings.h"

#include <QMutex>
#include <QNetworkInformation>

using namespace Qt::StringLiterals;

namespace {

constexpr int pollMsecs = 2000;

QList<QxReachability::Interface> machineInterfaces()
{
    QList<QxReachability::Interface> interfaces;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : all) {
        QList<QHostAddress> addresses;
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            addresses << entry.ip();
        interfaces << QxReachability::Interface { interface.name(), interface.flags(), addresses };
    }
    return interfaces;
}

struct Source
{
    QMutex mutex;
    QxReachability::InterfaceSource source;
};

Source &source()
{
    static Source shared;
    return shared;
}

QList<QxReachability::Interface> interfaces()
{
    auto &shared = source();
    // Held while the source runs, so a source must not ask for the status or install another
    // source: the mutex is not recursive.
    const QMutexLocker lock(&shared.mutex);
    return shared.source ? shared.source() : machineInterfaces();
}

bool carriesRoutes(const QxReachability::Interface &interface)
{
    const auto flags = interface.flags;
    return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
        && !flags.testFlag(QNetworkInterface::IsLoopBack);
}

// "name address" for every IPv4 address of an interface that carries routes, sorted; empty when none.
QStringList currentRoutes()
{
    // One fixed entry makes the status reachable and the lists equal, so no change is signalled
    // while the setting stays on.
    if (QxSettings::flag(QxSettings::Key::NetworkLoopbackOnly))
        return { u"loopback"_s };
    QStringList routes;
    for (const QxReachability::Interface &interface : interfaces()) {
        if (!carriesRoutes(interface))
            continue;
        // Two IPv4 addresses give two entries, an interface with IPv6 alone gives none.
        for (const QHostAddress &address : interface.addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                routes << interface.name + u' ' + address.toString();
        }
    }
    // The order of the interfaces may vary between calls; unsorted, that would pass for a change.
    routes.sort();
    return routes;
}

} // namespace

QxReachability::Status QxReachability::currentStatus()
{
    return currentRoutes().isEmpty() ? Status::NotReachable : Status::ReachableViaWiFi;
}

void QxReachability::setInterfaceSource(InterfaceSource interfaceSource)
{
    auto &shared = source();
    const QMutexLocker lock(&shared.mutex);
    shared.source = std::move(interfaceSource);
}

QxReachability::QxReachability(QObject *parent)
    : QObject(parent)
    , poll(new QxTimer(this))
{
    poll->setInterval(pollMsecs);
    connect(poll, &QxTimer::timeout, this, &QxReachability::check);
}

QxReachability::~QxReachability() = default;

void QxReachability::startNotifier()
{
    lastRoutes = currentRoutes();
    poll->start();
    // Without a backend the poll alone notices changes; with one they are noticed sooner.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            &QxReachability::check, Qt::UniqueConnection);
    }
}

void QxReachability::check()
{
    QStringList routes = currentRoutes();
    if (routes == lastRoutes)
        return;
    // Stored before the signal, so a check that runs inside a receiver does not report the same
    // change again.
    lastRoutes = std::move(routes);
    Q_EMIT reachabilityChanged();
}
