#include "printer/facade/QxPrinterHelper.h"

#include "base/foundation/QxNotificationCenter.h"
#include "printer/bluetooth/QxBLE.h"
#include "printer/drawing/PtBitmapHelper.h"
#include "printer/engine/PrinterMessages.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/protocol/QxPrinterMessage.h"
#include "printer/wifi/QxSocket.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcFacade, "kesto.printer.facade")

struct FacadeState
{
    std::unique_ptr<QxBLEPrinterHelper> bleHelper;
    std::unique_ptr<QxWiFiPrinterHelper> wifiHelper;
    QxWiFiPrinterHelper::Ports wifiPorts;
    QxPrinterHelper::Hooks hooks;
    // Receives the connection notifications that move the head width on.
    std::unique_ptr<QObject> observer;
    bool needPrinting = false;
    bool inBackground = false;
    // The last Bluetooth printer while the app is away, so that no scan reconnects it before the return.
    QString awayPrinterUUID;
    // Read by canvases on print workers; written on the GUI thread only.
    std::atomic<int> printerWidth = 0;
};

FacadeState &state()
{
    static FacadeState shared;
    return shared;
}

std::optional<QxPrinter> recordOf(const QxBasePrinterHelper *helper)
{
    if (!helper || !helper->currentConnectingPrinter())
        return std::nullopt;
    return *helper->currentConnectingPrinter();
}

} // namespace

// Every change of the current printer is told by one of these; the width is read again once it is.
void QxPrinterHelper::observeConnections()
{
    FacadeState &shared = state();
    if (shared.observer)
        return;
    shared.observer = std::make_unique<QObject>();
    for (const auto name : { kDidStartConnectPrinterNotification, kDidConnectedPrinterNotification,
             kDidDisconnectedPrinterNotification }) {
        QxNotificationCenter::defaultCenter().observe(
            name, shared.observer.get(), [](const QVariant &) { refreshPrinterWidth(); });
    }
}

void QxPrinterHelper::setHooks(Hooks hooks)
{
    state().hooks = std::move(hooks);
}

void QxPrinterHelper::setWiFiPorts(const QxWiFiPrinterHelper::Ports &ports)
{
    state().wifiPorts = ports;
}

QxBLEPrinterHelper &QxPrinterHelper::blePrinterHelper()
{
    FacadeState &shared = state();
    if (!shared.bleHelper)
        shared.bleHelper = std::make_unique<QxBLEPrinterHelper>();
    return *shared.bleHelper;
}

QxWiFiPrinterHelper &QxPrinterHelper::wifiPrinterHelper()
{
    FacadeState &shared = state();
    if (!shared.wifiHelper)
        shared.wifiHelper = std::make_unique<QxWiFiPrinterHelper>(shared.wifiPorts);
    return *shared.wifiHelper;
}

void QxPrinterHelper::initHelper()
{
    blePrinterHelper();
    wifiPrinterHelper();
    observeConnections();
    PtBitmapHelper::setPrinterWidthProvider([] { return printerWidth(); });
    refreshPrinterWidth();
}

void QxPrinterHelper::releaseHelper()
{
    FacadeState &shared = state();
    shared.observer.reset();
    shared.wifiHelper.reset();
    shared.bleHelper.reset();
    shared.printerWidth = 0;
    shared.needPrinting = false;
    shared.inBackground = false;
    shared.awayPrinterUUID.clear();
}

void QxPrinterHelper::didPrintPageHandler(
    std::function<void()> didPrintPage, std::function<void(const QString &message)> didCancelPrinting)
{
    blePrinterHelper().didPrintPageHandler(didPrintPage, didCancelPrinting);
    wifiPrinterHelper().didPrintPageHandler(std::move(didPrintPage), std::move(didCancelPrinting));
}

QxBasePrinterHelper *QxPrinterHelper::currentPrinterHelper()
{
    FacadeState &shared = state();
    if (shared.wifiHelper && shared.wifiHelper->currentConnectingPrinter())
        return shared.wifiHelper.get();
    if (shared.bleHelper && shared.bleHelper->currentConnectingPrinter())
        return shared.bleHelper.get();
    return nullptr;
}

std::optional<QxPrinter> QxPrinterHelper::currentConnectingPrinter()
{
    return recordOf(currentPrinterHelper());
}

std::optional<QxPrinter> QxPrinterHelper::currentConnectingBLEPrinter()
{
    return recordOf(state().bleHelper.get());
}

std::optional<QxPrinter> QxPrinterHelper::currentConnectingWiFiPrinter()
{
    return recordOf(state().wifiHelper.get());
}

int QxPrinterHelper::printerWidth()
{
    // On the GUI thread the record itself is read, and the copy for the workers follows it.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        refreshPrinterWidth();
    return state().printerWidth;
}

void QxPrinterHelper::refreshPrinterWidth()
{
    const std::optional<QxPrinter> printer = currentConnectingPrinter();
    state().printerWidth = printer ? printer->width() : 0;
}

quint64 QxPrinterHelper::currentPrinterDataList()
{
    return currentPrinterHelper() ? quint64(QxBasePrinterHelper::sentDataList().size()) : 0;
}

QList<QxPrinter> QxPrinterHelper::scanedBLEPrinters()
{
    return blePrinterHelper().scanedPrinters();
}

QList<QxPrinter> QxPrinterHelper::scanedWiFiPrinters()
{
    return wifiPrinterHelper().scanedPrinters();
}

QList<QxPrinter> QxPrinterHelper::scanedPCPrinters()
{
    return wifiPrinterHelper().scanedPCPrinters();
}

qint64 QxPrinterHelper::currentSentDataLength()
{
    const QxBasePrinterHelper *helper = currentPrinterHelper();
    return helper ? helper->currentSentDataLength() : 0;
}

void QxPrinterHelper::setPrinterUUID(const QString &UUID)
{
    QxBasePrinterHelper::setPrinterUUID(UUID);
}

void QxPrinterHelper::setPrinterName(const QString &name)
{
    QxBasePrinterHelper::setPrinterName(name);
}

void QxPrinterHelper::beginConfigureWithPassword(const QString &password, std::function<void(bool)> completion)
{
    wifiPrinterHelper().beginConfigureWithPassword(password, [completion = std::move(completion)](bool success) {
        if (completion)
            completion(success);
    });
}

void QxPrinterHelper::startScanBLEPrinters()
{
    blePrinterHelper().startScanPrinters();
}

void QxPrinterHelper::startScanWiFiPrinters()
{
    wifiPrinterHelper().startScanPrinters();
}

void QxPrinterHelper::stopScanBLEPrinters()
{
    blePrinterHelper().stopScanPrinters();
}

void QxPrinterHelper::stopScanWiFiPrinters()
{
    wifiPrinterHelper().stopScanPrinters();
}

void QxPrinterHelper::connectBLEPrinter(const QxPrinter &printer)
{
    blePrinterHelper().connectPrinter(printer);
    refreshPrinterWidth();
}

void QxPrinterHelper::connectWiFiPrinter(const QxPrinter &printer)
{
    wifiPrinterHelper().connectPrinter(printer);
    refreshPrinterWidth();
}

void QxPrinterHelper::disconnectBLEPrinter()
{
    blePrinterHelper().disconnectPrinter();
    refreshPrinterWidth();
    if (state().hooks.didDisconnectBLEPrinter)
        state().hooks.didDisconnectBLEPrinter();
}

void QxPrinterHelper::disconnectWiFiPrinter()
{
    wifiPrinterHelper().disconnectPrinter();
    refreshPrinterWidth();
    if (state().hooks.didDisconnectWiFiPrinter)
        state().hooks.didDisconnectWiFiPrinter();
}

void QxPrinterHelper::cancelPrinting()
{
    if (QxBasePrinterHelper *helper = currentPrinterHelper())
        helper->cancelPrinting();
    else
        endJobWithoutPrinter({});
}

void QxPrinterHelper::preparePrint()
{
    FacadeState &shared = state();
    if (shared.wifiHelper && shared.wifiHelper->currentConnectingPrinter())
        shared.wifiHelper->preparePrint();
    if (shared.bleHelper && shared.bleHelper->currentConnectingPrinter())
        shared.bleHelper->preparePrint();
}

void QxPrinterHelper::printDatas(const QList<QByteArray> &page, bool checkPrintable)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(
            app, [page, checkPrintable] { printDatas(page, checkPrintable); }, Qt::QueuedConnection);
        return;
    }
    if (QxBasePrinterHelper *helper = currentPrinterHelper())
        helper->printDatas(page, checkPrintable);
    else
        endJobWithoutPrinter(noPrinterMessage.text());
}

// Both helpers hold the job's blocks; the Wi-Fi helper's are dropped first, so that the cancel block runs once.
void QxPrinterHelper::endJobWithoutPrinter(const QString &message)
{
    qCInfo(lcFacade).noquote() << u"没有当前打印机，打印任务结束"_s;
    wifiPrinterHelper().didPrintPageHandler({}, {});
    wifiPrinterHelper().cancelPrinting();
    blePrinterHelper().cancelPrinting(message);
}

void QxPrinterHelper::readPrinterProperty(std::function<void()> block)
{
    if (QxBasePrinterHelper *helper = currentPrinterHelper())
        helper->readPrinterProperty(std::move(block));
}

void QxPrinterHelper::readMoreProperty(std::function<void()> block)
{
    if (QxBasePrinterHelper *helper = currentPrinterHelper())
        helper->readMoreProperty(std::move(block));
}

void QxPrinterHelper::sendByte(const QByteArray &bytes)
{
    if (QxBasePrinterHelper *helper = currentPrinterHelper())
        helper->sendByte(bytes);
}

void QxPrinterHelper::appWillDisappear()
{
    FacadeState &shared = state();
    if (shared.needPrinting)
        return;
    shared.inBackground = true;
    stopScanBLEPrinters();
    stopScanWiFiPrinters();
    // The transports end the links below the helpers. The Bluetooth helper scans again at the end of a link,
    // to find a printer that went away by itself, and would reconnect the last printer at once; so the last
    // printer is kept here while the app is away and handed back on its return.
    if (!blePrinterHelper().isPrinting()) {
        // A second disappear (a quit while suspended) keeps what the first put away.
        if (!QxBasePrinterHelper::lastConnectedPrinterUUID().isEmpty())
            shared.awayPrinterUUID = QxBasePrinterHelper::lastConnectedPrinterUUID();
        QxBasePrinterHelper::setPrinterUUID({});
        QxBLE::disconnectPeripheral([] {
            if (state().inBackground)
                QxBLE::stopScanPeripherals();
        });
    }
    if (!wifiPrinterHelper().isPrinting())
        QxSocket::disconnectSocket();
}

void QxPrinterHelper::appWillAppear()
{
    FacadeState &shared = state();
    if (shared.needPrinting)
        return;
    if (shared.inBackground) {
        if (QxBasePrinterHelper::lastConnectedPrinterUUID().isEmpty())
            QxBasePrinterHelper::setPrinterUUID(shared.awayPrinterUUID);
        shared.awayPrinterUUID.clear();
        startScanBLEPrinters();
        if (shared.wifiHelper)
            shared.wifiHelper->initSocket();
    }
    shared.inBackground = false;
}

bool QxPrinterHelper::needPrinting()
{
    return state().needPrinting;
}

void QxPrinterHelper::setNeedPrinting(bool needPrinting)
{
    state().needPrinting = needPrinting;
}
