/*
 * Keeps the adapter's two switches, powered and discovering, and announces a switch on the bus
 * only when its value really changes. The slots act on D-Bus calls; starting a scan is refused
 * without power, and losing power ends a running one.
 */
#include "KsSimBlueZAdapter.h"

using namespace Qt::StringLiterals;

KsSimBlueZAdapter::KsSimBlueZAdapter(const QDBusConnection &bus, QObject *parent)
    : KsSimBlueZObject(bus, u"/org/bluez/hci0"_s, parent)
{ }

void KsSimBlueZAdapter::setPowered(bool powered)
{
    if (powered == m_powered)
        return;
    m_powered = powered;
    announce({ u"Powered"_s });
    // A scan cannot outlive the power, so Discovering turns false on the bus before poweredChanged
    // goes out.
    if (!powered)
        setDiscovering(false);
    Q_EMIT poweredChanged(powered);
}

void KsSimBlueZAdapter::StartDiscovery()
{
    if (!m_powered) {
        refuse(u"NotReady"_s, u"Resource Not Ready"_s);
        return;
    }
    setDiscovering(true);
}

void KsSimBlueZAdapter::StopDiscovery()
{
    setDiscovering(false);
}

void KsSimBlueZAdapter::SetDiscoveryFilter(const QVariantMap &)
{ }

QStringList KsSimBlueZAdapter::GetDiscoveryFilters()
{
    return { u"UUIDs"_s, u"RSSI"_s, u"Pathloss"_s, u"Transport"_s, u"DuplicateData"_s };
}

// The one device stays: a printer that is switched on keeps advertising.
void KsSimBlueZAdapter::RemoveDevice(const QDBusObjectPath &)
{ }

void KsSimBlueZAdapter::setDiscovering(bool discovering)
{
    if (discovering == m_discovering)
        return;
    m_discovering = discovering;
    announce({ u"Discovering"_s });
}
