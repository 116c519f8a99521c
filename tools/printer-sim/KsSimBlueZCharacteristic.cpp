#include "KsSimBlueZCharacteristic.h"

using namespace Qt::StringLiterals;

KsSimBlueZCharacteristic::KsSimBlueZCharacteristic(const QDBusConnection &bus, const QString &path, const Shape &shape,
    const QDBusObjectPath &service, quint16 mtu, LinkTest isLinked, QObject *parent)
    : KsSimBlueZObject(bus, path, parent)
    , m_shape(shape)
    , m_service(service)
    , m_mtu(mtu)
    , m_isLinked(std::move(isLinked))
{ }

void KsSimBlueZCharacteristic::notify(const QByteArray &bytes)
{
    if (!m_notifying)
        return;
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

void KsSimBlueZCharacteristic::WriteValue(const QByteArray &value, const QVariantMap &)
{
    if (!checkLinked())
        return;
    if (!m_shape.flags.contains(u"write"_s) && !m_shape.flags.contains(u"write-without-response"_s)) {
        refuse(u"NotPermitted"_s, u"Write not permitted"_s);
        return;
    }
    Q_EMIT written(value);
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
