/*
 * Turns a subclass's Qt meta-object into what D-Bus clients see: class information gives the
 * interface name, and the Q_PROPERTYs give the property map. Announcements read that same map, so
 * a subclass must change its state before it announces.
 */
#include "KsSimBlueZObject.h"

#include <QDBusMessage>
#include <QMetaClassInfo>
#include <QMetaProperty>

using namespace Qt::StringLiterals;

KsSimBlueZObject::KsSimBlueZObject(const QDBusConnection &bus, const QString &path, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_path(path)
{ }

QString KsSimBlueZObject::interfaceName() const
{
    const QMetaObject *meta = metaObject();
    const int index = meta->indexOfClassInfo("D-Bus Interface");
    return index < 0 ? QString() : QString::fromLatin1(meta->classInfo(index).value());
}

QVariantMap KsSimBlueZObject::properties() const
{
    QVariantMap values;
    const QMetaObject *meta = metaObject();
    // Starts after the properties inherited from QObject, so objectName stays off the bus.
    for (int index = KsSimBlueZObject::staticMetaObject.propertyCount(); index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        values.insert(QString::fromLatin1(property.name()), property.read(this));
    }
    return values;
}

void KsSimBlueZObject::announce(const QStringList &names) const
{
    const QVariantMap all = properties();
    QVariantMap changed;
    // Names must match the Q_PROPERTY names exactly; an unknown one would yield an invalid value.
    for (const QString &name : names)
        changed.insert(name, all.value(name));
    QDBusMessage signal
        = QDBusMessage::createSignal(m_path, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s);
    signal << interfaceName() << changed << QStringList();
    m_bus.send(signal);
}

void KsSimBlueZObject::refuse(const QString &error, const QString &message)
{
    // Slots can also run from plain C++ calls, where there is no message to answer.
    if (calledFromDBus())
        sendErrorReply(u"org.bluez.Error."_s + error, message);
}
