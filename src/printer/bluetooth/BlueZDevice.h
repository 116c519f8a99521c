#pragma once

#include <QBluetoothAddress>
#include <QBluetoothUuid>

#include <functional>
#include <optional>

class QObject;

namespace Qx {

// What BlueZ knows of a device and Qt Bluetooth does not tell: the MTU of a connected link, and the signal
// strength of the device's last advertisement.
struct BlueZDeviceFacts
{
    // The MTU property of the device's characteristic with the asked UUID; none when BlueZ has no such
    // property (before version 5.62) or the device is unknown.
    std::optional<int> mtu;
    std::optional<int> rssi;
};

// Asks BlueZ on the system bus, without waiting. The answer comes in a later turn of the event loop, and not
// at all when the context is gone by then.
void readBlueZDevice(const QBluetoothAddress &address, const QBluetoothUuid &characteristic, const QObject *context,
    std::function<void(const BlueZDeviceFacts &facts)> done);

} // namespace Qx
