/*
 * Runs the printer's link through its states: connected, then resolved after a short delay, then
 * neither. Each change is announced on the bus first and then, for opening and closing, signalled
 * inside the process. Disconnect and drop share one way out.
 */
#include "KsSimBlueZDevice.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// How long after the link is up the device's services count as resolved.
constexpr int resolveMs = 20;

// D-Bus paths allow no colons, so 02:4B in an address becomes 02_4B in the path.
QString devicePath(const QDBusObjectPath &adapter, const QString &address)
{
    return adapter.path() + u"/dev_"_s + QString(address).replace(u':', u'_');
}

} // namespace

KsSimBlueZDevice::KsSimBlueZDevice(
    const QDBusConnection &bus, const QDBusObjectPath &adapter, const Identity &identity, QObject *parent)
    : KsSimBlueZObject(bus, devicePath(adapter, identity.address), parent)
    , m_adapter(adapter)
    , m_identity(identity)
{ }

void KsSimBlueZDevice::Connect()
{
    if (!m_connectable) {
        refuse(u"Failed"_s, u"Software caused connection abort"_s);
        return;
    }
    if (m_connected)
        return;
    m_connected = true;
    announce({ u"Connected"_s });
    Q_EMIT linkOpened();
    QTimer::singleShot(resolveMs, this, &KsSimBlueZDevice::resolveServices);
}

void KsSimBlueZDevice::resolveServices()
{
    // The link may have ended during the delay, or an earlier timer may have resolved it already
    // after a quick reconnect.
    if (!m_connected || m_resolved)
        return;
    m_resolved = true;
    announce({ u"ServicesResolved"_s });
}

void KsSimBlueZDevice::Disconnect()
{
    drop();
}

void KsSimBlueZDevice::drop()
{
    if (!m_connected)
        return;
    // Both flags fall before announce, which reads their current values.
    m_connected = false;
    m_resolved = false;
    announce({ u"ServicesResolved"_s, u"Connected"_s });
    Q_EMIT linkClosed();
}

void KsSimBlueZDevice::ConnectProfile(const QString &)
{
    Connect();
}

void KsSimBlueZDevice::DisconnectProfile(const QString &)
{ }

void KsSimBlueZDevice::Pair()
{
    refuse(u"NotSupported"_s, u"The printer needs no pairing"_s);
}

void KsSimBlueZDevice::CancelPairing()
{ }
