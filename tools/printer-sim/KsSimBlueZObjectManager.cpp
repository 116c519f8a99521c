/*
 * Answers GetManagedObjects with a fresh snapshot: each added object still alive, by path, with
 * its interface and current properties.
 */
#include "KsSimBlueZObjectManager.h"

#include "KsSimBlueZObject.h"

#include <QDBusMetaType>

KsSimBlueZObjectManager::KsSimBlueZObjectManager(QObject *parent)
    : QObject(parent)
{ }

void KsSimBlueZObjectManager::registerTypes()
{
    // QtDBus must know these nested maps before it can send them in a reply.
    qDBusRegisterMetaType<KsSimInterfaceList>();
    qDBusRegisterMetaType<KsSimManagedObjects>();
}

void KsSimBlueZObjectManager::add(KsSimBlueZObject *object)
{
    m_objects.append(object);
}

KsSimManagedObjects KsSimBlueZObjectManager::GetManagedObjects()
{
    KsSimManagedObjects objects;
    for (const QPointer<KsSimBlueZObject> &object : std::as_const(m_objects)) {
        // Null once the object was destroyed.
        if (object)
            objects.insert(object->objectPath(), { { object->interfaceName(), object->properties() } });
    }
    return objects;
}
