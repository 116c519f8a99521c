/*
 * Serves reads, writes and subscriptions of one characteristic, each allowed by its flags and,
 * except for stopping, by a live link. A write is passed on through written(); its D-Bus reply
 * goes out at once or is kept in m_held until the gate opens. The timer polls the gate only while
 * replies are held.
 */
#include "KsSimBlueZCharacteristic.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int gateTickMs = 5;

} // namespace

KsSimBlueZCharacteristic::KsSimBlueZCharacteristic(const QDBusConnection &bus, const QString &path, const Shape &shape,
    const QDBusObjectPath &service, quint16 mtu, LinkTest isLinked, QObject *parent)
    : KsSimBlueZObject(bus, path, parent)
    , m_shape(shape)
    , m_service(service)
    , m_mtu(mtu)
    , m_isLinked(std::move(isLinked))
{
    m_gateTimer.setInterval(gateTickMs);
    connect(&m_gateTimer, &QTimer::timeout, this, &KsSimBlueZCharacteristic::acknowledgeHeld);
}

void KsSimBlueZCharacteristic::notify(const QByteArray &bytes)
{
    if (!m_notifying)
        return;
    // Stored first, since announce reads the value back through the property.
    m_shape.value = bytes;
    announce({ u"Value"_s });
}

void KsSimBlueZCharacteristic::unsubscribe()
{
    if (!m_notifying)
        return;
    m_notifying = false;
    announce({ u"Notifying"_s });
}

QByteArray KsSimBlueZCharacteristic::ReadValue(const QVariantMap &)
{
    if (!checkLinked())
        return {};
    if (!m_shape.flags.contains(u"read"_s)) {
        refuse(u"NotPermitted"_s, u"Read not permitted"_s);
        return {};
    }
    return m_shape.value;
}

void KsSimBlueZCharacteristic::WriteValue(const QByteArray &value, const QVariantMap &options)
{
    if (!checkLinked())
        return;
    if (!m_shape.flags.contains(u"write"_s) && !m_shape.flags.contains(u"write-without-response"_s)) {
        refuse(u"NotPermitted"_s, u"Write not permitted"_s);
        return;
    }
    Q_EMIT written(value);
    // A write without a type counts as one with response.
    const bool acknowledged = options.value(u"type"_s).toString() != u"command"_s;
    // The gate is asked after written(), so it can take these bytes into account. While earlier
    // replies are held, a new one queues behind them even if the gate is open, which keeps the
    // replies in order.
    if (acknowledged && calledFromDBus() && m_gate && (!m_held.isEmpty() || !m_gate())) {
        setDelayedReply(true);
        m_held.append(message());
        m_gateTimer.start();
    }
}

void KsSimBlueZCharacteristic::acknowledgeHeld()
{
    // A lost link releases replies as well, or their callers would wait on a closed gate.
    while (!m_held.isEmpty() && (m_gate() || !m_isLinked()))
        bus().send(m_held.takeFirst().createReply());
    if (m_held.isEmpty())
        m_gateTimer.stop();
}

void KsSimBlueZCharacteristic::StartNotify()
{
    if (!checkLinked())
        return;
    if (!m_shape.flags.contains(u"notify"_s) && !m_shape.flags.contains(u"indicate"_s)) {
        refuse(u"NotSupported"_s, u"Operation is not supported"_s);
        return;
    }
    if (m_notifying)
        return;
    m_notifying = true;
    announce({ u"Notifying"_s });
}

void KsSimBlueZCharacteristic::StopNotify()
{
    unsubscribe();
}

bool KsSimBlueZCharacteristic::checkLinked()
{
    if (m_isLinked())
        return true;
    refuse(u"NotConnected"_s, u"Not Connected"_s);
    return false;
}
