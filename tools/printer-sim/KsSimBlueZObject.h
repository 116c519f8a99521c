#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

// One object of the fake BlueZ: a path on the bus with one org.bluez interface, whose Q_PROPERTYs are the
// interface's properties. Owned by KsSimBlueZ, which registers it.
class KsSimBlueZObject : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    KsSimBlueZObject(const QDBusConnection &bus, const QString &path, QObject *parent);

    void setBus(const QDBusConnection &bus) { m_bus = bus; }
    QString path() const { return m_path; }
    QDBusObjectPath objectPath() const { return QDBusObjectPath(m_path); }
    // The interface name, from the subclass's "D-Bus Interface" class information.
    QString interfaceName() const;
    // Every property by its D-Bus name, in the types the interface declares.
    QVariantMap properties() const;

protected:
    const QDBusConnection &bus() const { return m_bus; }
    // Announces new values of the named properties with PropertiesChanged, as BlueZ does.
    void announce(const QStringList &names) const;
    // Answers the current call with a BlueZ error.
    void refuse(const QString &error, const QString &message);

private:
    QDBusConnection m_bus;
    QString m_path;
};
