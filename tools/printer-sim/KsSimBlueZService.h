/*
 * Publishes a service's UUID, its device's path and its primary flag, all fixed at construction.
 * Characteristics are not listed here: each points to its service by path, as the service points
 * to its device, so clients build the tree from these links.
 */
#pragma once

#include "KsSimBlueZObject.h"

// A primary GATT service of the printer device.
class KsSimBlueZService : public KsSimBlueZObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.GattService1")
    Q_PROPERTY(QString UUID READ uuid CONSTANT)
    Q_PROPERTY(QDBusObjectPath Device READ device CONSTANT)
    Q_PROPERTY(bool Primary READ isPrimary CONSTANT)

public:
    KsSimBlueZService(const QDBusConnection &bus, const QString &path, const QString &uuid,
        const QDBusObjectPath &device, QObject *parent)
        : KsSimBlueZObject(bus, path, parent)
        , m_uuid(uuid)
        , m_device(device)
    { }

    QString uuid() const { return m_uuid; }
    QDBusObjectPath device() const { return m_device; }
    bool isPrimary() const { return true; }

private:
    QString m_uuid;
    QDBusObjectPath m_device;
};
