#pragma once

#include <QBluetoothDeviceInfo>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The app's one Bluetooth LE central: it follows the adapter's power, finds peripherals, connects one at a
// time, writes bytes to the printer's data characteristic and hands every notified value up, and reads the
// model number and the signal strength. It knows nothing of printers: the Bluetooth printer helper installs
// the handlers and drives it. Process-wide state behind class operations, made on first use and owned by the
// application object; GUI thread only. Every handler runs in a later turn of the event loop than the call
// that caused it, never inside it.
//
// A peripheral is its QBluetoothDeviceInfo; its identifier is its address as text (identifier()).
class QxBLE
{
public:
    enum class Availability {
        // The adapter has not been asked yet (initBLE() asks in the next turn of the event loop).
        Unknown,
        // No adapter, or no Bluetooth service on this computer.
        Unavailable,
        PoweredOff,
        PoweredOn,
    };

    using Block = std::function<void()>;
    using PeripheralBlock = std::function<void(const QBluetoothDeviceInfo &peripheral)>;
    using RSSIBlock = std::function<void(const QBluetoothDeviceInfo &peripheral, int RSSI)>;

    // Drops every handler; scan, link and power state stay.
    static void clean();
    // Each setter replaces the handler.
    static void didPoweredOnBLEHandler(Block handler);
    static void didPoweredOffBLEHandler(Block handler);
    // A peripheral seen for the first time in this scan, with the signal strength of that advertisement.
    static void didDiscoveredPeripheralHandler(RSSIBlock handler);
    // A value notified (or read) by the data service.
    static void didNoticedDataHandler(std::function<void(const QByteArray &value)> handler);
    // The model number, after readModelNumber().
    static void didNoticedTextHandler(std::function<void(const QString &text)> handler);

    // Asks for the adapter, once while an answer is pending. The powered-on or powered-off handler follows.
    static void initBLE();
    static Availability availability();
    static bool isPowerOn();

    // Empties the list of this scan and scans for every peripheral, until stopped. Before power is on it only
    // asks for the adapter again; the powered-on handler is where scanning starts.
    static void startScanPeripherals();
    static void stopScanPeripherals();

    // Selects the peripheral, replaces the three handlers and connects. A link or an attempt already there is
    // dropped without a handler call, and so is a disconnect block still waiting for its end. Success comes once the
    // data service's characteristics are chosen and the write size is known; failure when the link does not come up or
    // its services cannot be read; the disconnect handler when a link that came up ends.
    static void connectPeripheral(
        const QBluetoothDeviceInfo &peripheral, PeripheralBlock success, Block failed, Block disconnect);
    // Connects the selected peripheral (again, after its link ended) with the same handlers; nothing while
    // its link is up or opening, or before power is on.
    static void connect();
    static void reconnectPeripheral();
    // Ends the link of the selected peripheral. The block runs once, after the link's end was reported to
    // the disconnect handler, or in the next turn when there is no link; a later call replaces a block that
    // has not run.
    static void disconnectPeripheral(Block block);
    // Ends the link and leaves a pending block as it is.
    static void disconnectPeripheral();
    // The signal strength of the selected peripheral as BlueZ last heard it, once; nothing without a
    // selection.
    static void refreshRSSI(RSSIBlock block);

    // Writes the bytes in pieces of writeLength(), without response where the printer allows it. Dropped while
    // no link is ready.
    static void sendData(const QByteArray &data);
    // Writes the bytes with response, in pieces of writeLength() one after the other, and calls the completion
    // once the last piece is acknowledged, with its value. Nothing is written and the completion never runs
    // while no link is ready, or when a piece fails or the link ends first.
    static void sendData(const QByteArray &data, std::function<void(const QByteArray &value)> completion);
    // The most bytes one write carries on the current link: its MTU less 3; 20 while it is not known.
    static int writeLength();

    static std::optional<QBluetoothDeviceInfo> selectedPeripheral();
    // The link of the selected peripheral is up.
    static bool isConnected();
    // This scan's peripherals in the order found; empty before the first scan.
    static QList<QBluetoothDeviceInfo> scanedPeripherals();
    // Every peripheral seen since start, the last advertisement of each, by identifier.
    static QHash<QString, QBluetoothDeviceInfo> scanedPeripheralDt();
    // Reads the model number of the connected peripheral; the notified-text handler gets it.
    static void readModelNumber();

    static QString identifier(const QBluetoothDeviceInfo &peripheral);
};
