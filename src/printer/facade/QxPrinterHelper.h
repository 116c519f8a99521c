#pragma once

#include "printer/bluetooth/QxBLEPrinterHelper.h"
#include "printer/wifi/QxWiFiPrinterHelper.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The one way into the printers for the rest of the app: static operations over the process's one Bluetooth
// helper and one Wi-Fi helper, which it makes and owns. It forwards each call to the helper of the current
// printer, which is the Wi-Fi helper's while both links hold one, and stops and restarts discovery and links
// around a suspend of the app. It installs the canvas's head-width provider.
//
// The app adds its own steps (storing the printer it connected, forgetting it on a disconnect) as hooks set at
// start-up rather than by deriving: the operations are static, so there is nothing to override, and one hook
// table keeps every caller on the same path. GUI thread only, except printDatas() and printerWidth().
class QxPrinterHelper
{
public:
    // The app's own steps, each run after the facade's operation of that name.
    struct Hooks
    {
        std::function<void()> didDisconnectBLEPrinter;
        std::function<void()> didDisconnectWiFiPrinter;
    };

    QxPrinterHelper() = delete;

    static void setHooks(Hooks hooks);
    // The ports the Wi-Fi helper discovers on; read when that helper is made.
    static void setWiFiPorts(const QxWiFiPrinterHelper::Ports &ports);

    // Each helper is made on first use and lives until releaseHelper().
    static QxBLEPrinterHelper &blePrinterHelper();
    static QxWiFiPrinterHelper &wifiPrinterHelper();
    // Makes the Bluetooth helper, then the Wi-Fi helper, and installs the canvas's head-width provider.
    static void initHelper();
    // Ends both helpers and their links; for the end of the process, before the application object goes.
    static void releaseHelper();

    // Sets the job's blocks on both helpers.
    static void didPrintPageHandler(
        std::function<void()> didPrintPage, std::function<void(const QString &message)> didCancelPrinting);

    // The Wi-Fi helper when it has a current printer, else the Bluetooth helper when it has one, else null.
    static QxBasePrinterHelper *currentPrinterHelper();
    static std::optional<QxPrinter> currentConnectingPrinter();
    static std::optional<QxPrinter> currentConnectingBLEPrinter();
    static std::optional<QxPrinter> currentConnectingWiFiPrinter();
    // The head width in dots of the current printer (384 when it reported none), 0 without one. Safe from any
    // thread: a copy kept up to date on the GUI thread as printers connect and go.
    static int printerWidth();

    // Pages in the shared queue; 0 without a current printer.
    static quint64 currentPrinterDataList();
    static QList<QxPrinter> scanedBLEPrinters();
    static QList<QxPrinter> scanedWiFiPrinters();
    static QList<QxPrinter> scanedPCPrinters();
    // Bytes of pages sent in the current job; 0 without a current printer.
    static qint64 currentSentDataLength();

    static void setPrinterUUID(const QString &UUID);
    static void setPrinterName(const QString &name);

    // The Wi-Fi helper's provisioning; the completion, when there is one, gets its one answer.
    static void beginConfigureWithPassword(const QString &password, std::function<void(bool success)> completion);

    static void startScanBLEPrinters();
    static void startScanWiFiPrinters();
    static void stopScanBLEPrinters();
    static void stopScanWiFiPrinters();
    static void connectBLEPrinter(const QxPrinter &printer);
    static void connectWiFiPrinter(const QxPrinter &printer);
    static void disconnectBLEPrinter();
    static void disconnectWiFiPrinter();

    // Ends the job without a message. Without a current printer the cancel block still runs, so that the
    // caller's job ends.
    static void cancelPrinting();
    // Prepares each helper that has a current printer.
    static void preparePrint();
    // Queues one page (its packet list) on the current helper; checkPrintable false skips the status test.
    // Without a current printer the job ends through the cancel block with the no-printer message. May be
    // called from a worker: the page then goes to the GUI thread.
    static void printDatas(const QList<QByteArray> &page, bool checkPrintable);
    // Settings and diagnostics reads; without a current printer nothing happens and the block does not run.
    static void readPrinterProperty(std::function<void()> block);
    static void readMoreProperty(std::function<void()> block);
    // Raw bytes (a setting command) to the current printer.
    static void sendByte(const QByteArray &bytes);

    // The app is suspended or quits: scans stop and idle links end, the last printer staying stored. Nothing
    // while a job runs.
    static void appWillDisappear();
    // The app is back: after a disappear that acted, the scans start again and the helpers reconnect the last
    // printer when they see it.
    static void appWillAppear();
    static bool needPrinting();
    static void setNeedPrinting(bool needPrinting);

private:
    static void endJobWithoutPrinter(const QString &message);
    static void refreshPrinterWidth();
    static void observeConnections();
};
