/*
 * Keeps one Bluetooth printer connection going on top of the callback-driven transport QxBLE. The
 * constructor installs the handlers, and from then on events drive the code: a sighting fills the
 * shared list and may start a connection, an opened link makes its printer current, and a
 * completed connection asks for the model number, whose answer sets the pacing. The base class
 * holds the connection state, which the callbacks check so that late or repeated ones do nothing.
 * When a connection ends, the scan starts afresh, which is what lets a lost printer be found
 * again.
 */
#include "printer/bluetooth/QxBLEPrinterHelper.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "printer/bluetooth/PrinterName.h"
#include "printer/bluetooth/QxBLE.h"
#include "printer/engine/PrinterMessages.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/protocol/QxPrinterMessage.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcHelper, "kesto.printer.bluetooth")

const QxPrinterMessage unavailableMessage { u"此电脑没有可用的蓝牙。请接上蓝牙适配器，并确认蓝牙服务已启动。",
    u"此電腦沒有可用的藍牙。請接上藍牙介面卡，並確認藍牙服務已啟動。",
    u"This computer has no Bluetooth that Kesto can use. Plug in a Bluetooth adapter and make sure the Bluetooth "
    u"service is running." };
const QxPrinterMessage poweredOffMessage { u"蓝牙已关闭。请打开此电脑的蓝牙，然后重新搜索打印机。",
    u"藍牙已關閉。請開啟此電腦的藍牙，然後重新搜尋印表機。",
    u"Bluetooth is off. Turn on this computer's Bluetooth, then search for printers again." };

// The pacing on system version 11 and later, the only one this platform has: 180 bytes a write, and the pause
// after each by the last part of the model number.
constexpr int pagedWriteLength = 180;
constexpr double defaultPause = 0.028;
struct ModelPause
{
    // Compared whole and case-sensitively with what follows the last hyphen, so it is written
    // without the hyphen.
    QStringView suffix;
    double seconds;
};
const ModelPause modelPauses[] = {
    { u"RQ4", 0.015 },
};

// Why Bluetooth cannot scan or connect now; nullptr when it can, or before the adapter answered.
const QxPrinterMessage *unusableReason()
{
    switch (QxBLE::availability()) {
    case QxBLE::Availability::Unavailable:
        return &unavailableMessage;
    case QxBLE::Availability::PoweredOff:
        return &poweredOffMessage;
    case QxBLE::Availability::Unknown:
    case QxBLE::Availability::PoweredOn:
        break;
    }
    return nullptr;
}

// One list for the whole process, created on first use. Callers in here change it through the
// reference, while scanedPrinters() hands out a copy.
QList<QxPrinter> &scanned()
{
    static QList<QxPrinter> printers;
    return printers;
}

} // namespace

QxBLEPrinterHelper::QxBLEPrinterHelper(QObject *parent)
    : QxBasePrinterHelper(parent)
{
    setUsingSocket(false);
    // The handlers capture this helper and are in place before initBLE(), so that an event raised
    // during initialisation already finds its handler.
    QxBLE::didPoweredOnBLEHandler([this] { didPowerOn(); });
    QxBLE::didPoweredOffBLEHandler([this] { didPowerOff(); });
    QxBLE::didDiscoveredPeripheralHandler(
        [this](const QBluetoothDeviceInfo &peripheral, int RSSI) { didDiscoverPeripheral(peripheral, RSSI); });
    QxBLE::didNoticedDataHandler([this](const QByteArray &value) { printerDataParser().parseData(value); });
    QxBLE::didNoticedTextHandler([this](const QString &text) { didReadModelNumber(text); });
    QxBLE::initBLE();
}

QxBLEPrinterHelper::~QxBLEPrinterHelper()
{
    // Runs while the helper is still whole; the base part, which the handlers also use, is
    // destroyed only after this body.
    QxBLE::clean();
}

QxBLEPrinterHelper::Pacing QxBLEPrinterHelper::pacingForModelNumber(const QString &modelNumber)
{
    // A number ending in "-RQ4" gives 180 bytes and 0.015 s. Text without a hyphen is taken whole,
    // so a bare "RQ4" matches too; an empty number, or one with more text after "RQ4", gets 0.028
    // s.
    const QString suffix = modelNumber.section(u'-', -1);
    for (const ModelPause &pause : modelPauses) {
        if (suffix == pause.suffix)
            return { pagedWriteLength, pause.seconds };
    }
    return { pagedWriteLength, defaultPause };
}

void QxBLEPrinterHelper::sendDidScanedBLEPrinterNotification(const QxPrinter &printer)
{
    QxNotificationCenter::defaultCenter().postQueued(kDidScanedBLEPrinterNotification, QVariant::fromValue(printer));
}

void QxBLEPrinterHelper::sendDidRefreshBLEPrinterNotification(const QxPrinter &printer)
{
    QxNotificationCenter::defaultCenter().postQueued(kDidRefreshBLEPrinterNotification, QVariant::fromValue(printer));
}

QList<QxPrinter> QxBLEPrinterHelper::scanedPrinters() const
{
    return scanned();
}

void QxBLEPrinterHelper::startScanPrinters()
{
    if (const QxPrinterMessage *reason = unusableReason()) {
        qCWarning(lcHelper).noquote() << u"无法扫描蓝牙打印机："_s << reason->simplifiedChinese;
        QxProgress::showMarkWithDismiss(reason->text());
    }
    // Reached even after the toast, so old entries leave the list also when Bluetooth is off.
    scanAgain();
}

// Without Bluetooth a connection cannot even start; the user is told why at once instead of after the time-out.
bool QxBLEPrinterHelper::refuseWithoutBluetooth()
{
    const QxPrinterMessage *reason = unusableReason();
    if (!reason)
        return false;
    qCWarning(lcHelper).noquote() << u"无法连接蓝牙打印机："_s << reason->simplifiedChinese;
    QxProgress::showMarkWithDismiss(reason->text());
    sendDidDisconnectedPrinterNotification();
    return true;
}

void QxBLEPrinterHelper::stopScanPrinters()
{
    QxBLE::stopScanPeripherals();
}

void QxBLEPrinterHelper::connectPrinter(const QxPrinter &printer)
{
    if (refuseWithoutBluetooth())
        return;
    const QString UUID = printer.UUID();
    // Kept in a local because found points into it until the end of the method. The block below
    // may run after that, so it captures only the UUID and looks the peripheral up again.
    const QHash<QString, QBluetoothDeviceInfo> peripherals = QxBLE::scanedPeripheralDt();
    const auto found = peripherals.constFind(UUID);
    if (found == peripherals.cend()) {
        connectPrinterFailed();
        return;
    }
    // A printer becomes current only in didOpenLink(), so an attempt whose link has not opened yet
    // does not count as current here.
    if (const QxPrinter *current = currentConnectingPrinter()) {
        if (current->UUID() == UUID)
            return;
        disconnectPeripheral([this, UUID] {
            QxProgress::showState(connectingMessage.text());
            connectPeripheral(QxBLE::scanedPeripheralDt().value(UUID));
        });
        return;
    }
    QxProgress::showState(connectingMessage.text());
    connectPeripheral(*found);
}

void QxBLEPrinterHelper::connectPeripheral(const QBluetoothDeviceInfo &peripheral)
{
    // A link still closing after disconnectPrinter() ends here, and its end is told before the new start.
    if (connectionState() == ConnectionState::Handshake || connectionState() == ConnectionState::Connected)
        didDisconnectedPeripheral();
    // The start is announced and the time-out armed before the transport is asked, so that no
    // outcome can be reported ahead of its start.
    sendDidStartConnectPrinterNotification(peripheral.name());
    startConnectPrinterTimeout();
    QxBLE::connectPeripheral(
        peripheral, [this](const QBluetoothDeviceInfo &linked) { didOpenLink(linked); },
        [this] { didConnectedPeripheralFailed(); }, [this] { didDisconnectedPeripheral(); });
}

void QxBLEPrinterHelper::didOpenLink(const QBluetoothDeviceInfo &peripheral)
{
    // A link that opens after the attempt was given up, for example by the time-out, must not make
    // its printer current.
    if (connectionState() != ConnectionState::Connecting)
        return;
    setCurrentConnectingPrinter(
        QxPrinter::printerWithName(peripheral.name(), QxBLE::identifier(peripheral), QxClock::now()));
    // Whatever the last printer's model allowed, a write never carries more than this link does.
    setMaxSendDataLength(std::min(maxSendDataLength(), QxBLE::writeLength()));
    // Last, because sendData() drops everything while no printer is current, and what follows
    // success may send.
    didConnectedPeripheralSucess();
}

void QxBLEPrinterHelper::disconnectPrinter()
{
    if (currentConnectingPrinter())
        QxProgress::showState(disconnectingMessage.text());
    // Cleared before the link goes down, so that sendData() drops anything offered while it
    // closes.
    setCurrentConnectingPrinter(std::nullopt);
    disconnectPeripheral();
}

void QxBLEPrinterHelper::disconnectPeripheral(std::function<void()> block)
{
    // Forgotten before the link ends: the end starts a new scan, and a printer still remembered
    // would be connected again as soon as that scan found it.
    setPrinterUUID({});
    QxBLE::disconnectPeripheral([this, block = std::move(block)] {
        // The end is reported before the block runs, so a block that opens the next connection
        // does not have its start followed by the old one's end.
        didDisconnectedPeripheral();
        if (block)
            block();
    });
}

void QxBLEPrinterHelper::sendData(const QByteArray &data)
{
    if (currentConnectingPrinter())
        QxBLE::sendData(data);
}

void QxBLEPrinterHelper::sendData(const QByteArray &data, std::function<void(const QByteArray &)> completion)
{
    if (!currentConnectingPrinter())
        return;
    // The wrapper lets callers pass an empty completion; calling an empty std::function would
    // throw.
    QxBLE::sendData(data, [completion = std::move(completion)](const QByteArray &value) {
        if (completion)
            completion(value);
    });
}

void QxBLEPrinterHelper::connectPrinterTimeout()
{
    // The same steps as disconnectPrinter() without the HUD. As the printer is forgotten too, the
    // next sighting does not retry it.
    setCurrentConnectingPrinter(std::nullopt);
    disconnectPeripheral();
    QxBasePrinterHelper::connectPrinterTimeout();
}

void QxBLEPrinterHelper::connectPrinterSuccess()
{
    QxBasePrinterHelper::connectPrinterSuccess();
    if (const QxPrinter *printer = currentConnectingPrinter()) {
        // Remembered only after the whole connection succeeded, so a printer that merely opened a
        // link is not reconnected by itself. The model number arrives later, in
        // didReadModelNumber().
        setPrinterUUID(printer->UUID());
        QxBLE::readModelNumber();
    }
}

void QxBLEPrinterHelper::didDisconnectedPeripheral()
{
    // The end can be told both by connectPeripheral() and by the transport; once the state is
    // Idle, a further call neither reports nor restarts the scan.
    if (connectionState() == ConnectionState::Idle)
        return;
    QxBasePrinterHelper::didDisconnectedPeripheral();
    scanAgain();
}

void QxBLEPrinterHelper::didDiscoverPeripheral(const QBluetoothDeviceInfo &peripheral, int RSSI)
{
    // Other devices stop here, so they are neither listed nor considered for reconnection.
    if (!Qx::isMyPrinterName(peripheral.name()))
        return;
    const QString UUID = QxBLE::identifier(peripheral);
    QxPrinter printer = QxPrinter::printerWithName(peripheral.name(), UUID, {});
    printer.setRSSI(RSSI);
    QList<QxPrinter> &printers = scanned();
    const auto listed
        = std::find_if(printers.begin(), printers.end(), [&](const QxPrinter &seen) { return seen.UUID() == UUID; });
    // A repeated sighting updates the signal strength in place, which keeps the order of the list
    // and one entry for each identifier.
    if (listed != printers.end()) {
        listed->setRSSI(RSSI);
        sendDidRefreshBLEPrinterNotification(printer);
    } else {
        printers.append(printer);
        sendDidScanedBLEPrinterNotification(printer);
    }
    // Only an idle helper connects by itself: a connection under way or up is never restarted.
    if (UUID == lastConnectedPrinterUUID() && connectionState() == ConnectionState::Idle && !currentConnectingPrinter())
        connectPeripheral(peripheral);
}

void QxBLEPrinterHelper::didReadModelNumber(const QString &modelNumber)
{
    // The answer may come after the printer was given up; it is then dropped, and the pacing stays
    // as it was.
    QxPrinter *printer = currentConnectingPrinter();
    if (!printer)
        return;
    printer->setModelNumber(modelNumber);
    const Pacing pacing = pacingForModelNumber(modelNumber);
    // The smaller limit wins: a link of 20 bytes gives 20, one of 512 gives 180. didOpenLink() can
    // only lower the size, whereas here it is set anew and can rise again.
    setMaxSendDataLength(std::min(pacing.maxSendDataLength, QxBLE::writeLength()));
    setSendDataTimeInterval(pacing.sendDataTimeInterval);
}

void QxBLEPrinterHelper::didPowerOn()
{
    printerDataParser().cancelParse();
    scanAgain();
}

// The link went with the radio: a job ends and the printer is forgotten, without a toast.
void QxBLEPrinterHelper::didPowerOff()
{
    // No scan is started in this body; didPowerOn() does that once the radio is back.
    printerDataParser().cancelParse();
    scanned().clear();
    didTurnOffLink();
}

void QxBLEPrinterHelper::scanAgain()
{
    // Emptied before the scan starts, so that each printer's first sighting in the new scan is
    // announced as found and not as refreshed.
    scanned().clear();
    QxBLE::startScanPeripherals();
}
