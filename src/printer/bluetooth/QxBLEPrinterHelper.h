#pragma once

#include "printer/engine/QxBasePrinterHelper.h"

#include <QBluetoothDeviceInfo>

// The print engine over Bluetooth LE: it lists the maker's printers that a scan finds and announces each,
// connects one at a time, reconnects by itself to the last printer when it shows up while nothing is
// connected, sets the write size and pause from the printer's model and the link, and feeds what the printer
// notifies to the reply parser. The facade makes the one instance at start-up and owns it; it drives the
// transport QxBLE, whose handlers it installs, so there is one at a time. GUI thread only.
class QxBLEPrinterHelper : public QxBasePrinterHelper
{
    Q_OBJECT

public:
    struct Pacing
    {
        int maxSendDataLength = 0;
        double sendDataTimeInterval = 0;
    };

    explicit QxBLEPrinterHelper(QObject *parent = nullptr);
    ~QxBLEPrinterHelper() override;

    // The write size and pause for a printer of that model number, before the link's own limit.
    static Pacing pacingForModelNumber(const QString &modelNumber);

    void sendDidScanedBLEPrinterNotification(const QxPrinter &printer);
    void sendDidRefreshBLEPrinterNotification(const QxPrinter &printer);

    // The printers of the last scan, in the order found, one for each identifier.
    QList<QxPrinter> scanedPrinters() const override;
    // Empties the list and scans. When Bluetooth cannot scan, the toast says why, each time.
    void startScanPrinters() override;
    void stopScanPrinters() override;
    // Connects a listed printer with the connecting HUD; a printer connected before is disconnected first.
    // The current printer again changes nothing; one that was never seen fails with the failure toast; when
    // Bluetooth cannot connect, the toast says why. Both post the disconnected notification.
    void connectPrinter(const QxPrinter &printer) override;
    // Opens the link to the peripheral, without HUD.
    void connectPeripheral(const QBluetoothDeviceInfo &peripheral);
    // Ends the connection, with the disconnecting HUD when a printer is current; the printer is not
    // reconnected by itself.
    void disconnectPrinter() override;
    // Ends the link and forgets the last printer; the block runs once, after the end was reported.
    void disconnectPeripheral(std::function<void()> block = {});
    // Dropped while no printer is current.
    void sendData(const QByteArray &data) override;
    void sendData(const QByteArray &data, std::function<void(const QByteArray &value)> completion) override;

    void connectPrinterTimeout() override;
    void connectPrinterSuccess() override;
    // Reports the end once, then scans again, so that a printer whose link dropped by itself is reconnected.
    void didDisconnectedPeripheral() override;

private:
    void didDiscoverPeripheral(const QBluetoothDeviceInfo &peripheral, int RSSI);
    void didOpenLink(const QBluetoothDeviceInfo &peripheral);
    void didReadModelNumber(const QString &modelNumber);
    void didPowerOn();
    void didPowerOff();
    [[nodiscard]] bool refuseWithoutBluetooth();
    void scanAgain();
};
