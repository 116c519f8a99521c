#pragma once

#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class KsSimBlueZObject;

using KsSimInterfaceList = QMap<QString, QVariantMap>;
using KsSimManagedObjects = QMap<QDBusObjectPath, KsSimInterfaceList>;
Q_DECLARE_METATYPE(KsSimInterfaceList)
Q_DECLARE_METATYPE(KsSimManagedObjects)

// The fake BlueZ's object manager at "/": clients list the adapter, the device and its GATT tree through it.
class KsSimBlueZObjectManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.ObjectManager")

public:
    explicit KsSimBlueZObjectManager(QObject *parent);

    // The types of the interface, once a process.
    static void registerTypes();
    void add(KsSimBlueZObject *object);

public Q_SLOTS:
    KsSimManagedObjects GetManagedObjects();

Q_SIGNALS:
    void InterfacesAdded(const QDBusObjectPath &path, const KsSimInterfaceList &interfaces);
    void InterfacesRemoved(const QDBusObjectPath &path, const QStringList &interfaces);

private:
    QList<QPointer<KsSimBlueZObject>> m_objects;
};
