#include "printer/bluetooth/BlueZDevice.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QMap>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

ManagedObjects managedObjectsOf(const QDBusMessage &reply)
{
    ManagedObjects objects;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        reply.arguments().constFirst().value<QDBusArgument>() >> objects;
    return objects;
}

std::optional<int> numberOf(const QVariant &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

Qx::BlueZDeviceFacts factsOf(
    const ManagedObjects &objects, const QBluetoothAddress &address, const QBluetoothUuid &characteristic)
{
    Qx::BlueZDeviceFacts facts;
    QString devicePath;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const QVariantMap device = object->value(u"org.bluez.Device1"_s);
        if (QBluetoothAddress(device.value(u"Address"_s).toString()) == address) {
            devicePath = object.key().path() + u'/';
            facts.rssi = numberOf(device.value(u"RSSI"_s));
        }
    }
    if (devicePath.size() <= 1)
        return facts;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const QVariantMap properties = object->value(u"org.bluez.GattCharacteristic1"_s);
        if (object.key().path().startsWith(devicePath)
            && QBluetoothUuid(properties.value(u"UUID"_s).toString()) == characteristic)
            facts.mtu = numberOf(properties.value(u"MTU"_s));
    }
    return facts;
}

} // namespace

void Qx::readBlueZDevice(const QBluetoothAddress &address, const QBluetoothUuid &characteristic, const QObject *context,
    std::function<void(const BlueZDeviceFacts &facts)> done)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        u"org.bluez"_s, u"/"_s, u"org.freedesktop.DBus.ObjectManager"_s, u"GetManagedObjects"_s);
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
        [watcher, address, characteristic, context = QPointer(context), done = std::move(done)] {
            watcher->deleteLater();
            if (context)
                done(factsOf(managedObjectsOf(watcher->reply()), address, characteristic));
        });
}
