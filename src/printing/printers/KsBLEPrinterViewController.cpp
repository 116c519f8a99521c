/*
 * Lists the connected Bluetooth printer and the found ones in two sections, and keeps scanning
 * while the tab is shown. A scan notification leads to loadData, which rebuilds both sections from
 * what QxPrinterHelper reports. The refresh timer is started on appearing, if Bluetooth is on, and
 * stopped on disappearing. Picking a printer connects it directly, unless a Wi-Fi printer is
 * connected and has to be dropped first.
 */
#include "printing/printers/KsBLEPrinterViewController.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxProView.h"
#include "printer/bluetooth/QxBLE.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/facade/QxPrinterHelper.h"
#include "services/KsConfigHelper.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Every so many ticks the found list is emptied as well.
constexpr int emptyingTick = 4;

} // namespace

KsBLEPrinterViewController::KsBLEPrinterViewController(QWidget *parent)
    : KsPrinterListViewController(parent)
{
    setObjectName(u"KsBLEPrinterViewController"_s);
}

KsBLEPrinterViewController::~KsBLEPrinterViewController() = default;

void KsBLEPrinterViewController::viewDidLoad()
{
    KsPrinterListViewController::viewDidLoad();
    // Stays registered until clean, so the sections are also rebuilt while another tab is in
    // front.
    addNotificationCenter(
        kDidScanedBLEPrinterNotification, &KsBLEPrinterViewController::handleDidScanedBLEPrinterNotification);
    loadData();
}

void KsBLEPrinterViewController::viewWillAppear()
{
    KsPrinterListViewController::viewWillAppear();
    // Starting again from 0 puts a full round of ticks between the scan started here and the next
    // emptying.
    refreshKey = 0;
    // Bluetooth is checked only at this point: if it is off, no timer starts until the tab appears
    // again.
    if (QxBLE::isPowerOn()) {
        QxPrinterHelper::startScanBLEPrinters();
        startRefreshRSSI();
    }
}

void KsBLEPrinterViewController::viewWillDisappear()
{
    // Without Bluetooth the scan's toast says why for many seconds; it is about this tab and goes with it.
    if (QxProView *toast = QxProView::shared(); toast && !QxBLE::isPowerOn())
        toast->hideView();
    stopRefreshRSSI();
    KsPrinterListViewController::viewWillDisappear();
}

void KsBLEPrinterViewController::clean()
{
    // The timer may already have been stopped by viewWillDisappear; stopRefreshRSSI does nothing
    // then.
    stopRefreshRSSI();
    removeNotificationCenter(kDidScanedBLEPrinterNotification);
    KsPrinterListViewController::clean();
}

void KsBLEPrinterViewController::handleDidScanedBLEPrinterNotification(const QVariant &)
{
    loadData();
}

void KsBLEPrinterViewController::startScan()
{
    QxPrinterHelper::startScanBLEPrinters();
}

void KsBLEPrinterViewController::loadData()
{
    // Read once, so that both sections are built from the same connected printer.
    const std::optional<QxPrinter> connected = QxPrinterHelper::currentConnectingBLEPrinter();
    scanedPrinters = Ks::foundBLEPrinters(QxPrinterHelper::scanedBLEPrinters(), connected);
    const QList<QxPrinter> recent = KsConfigHelper::connectedBLEPrinterArray();
    Section current { text(u"当前连接的打印机"_s), {} };
    if (connected)
        current.rows.append({ Ks::PrinterCellKind::Connected, *connected, *connected });
    Section found { text(u"搜索到的打印机"_s), {} };
    for (const QxPrinter &printer : std::as_const(scanedPrinters))
        found.rows.append(Ks::bluetoothRow(printer, recent));
    showSections({ current, found });
}

// The section is ignored, as the UUID alone decides: a tap on the printer that is already
// connected does nothing.
void KsBLEPrinterViewController::didSelectPrinter(int, const QxPrinter &printer)
{
    const std::optional<QxPrinter> connected = QxPrinterHelper::currentConnectingBLEPrinter();
    if (connected && connected->UUID() == printer.UUID())
        return;
    if (QxPrinterHelper::currentConnectingWiFiPrinter()) {
        // The Bluetooth helper connects the printer of that UUID when its scan next reports it.
        QxProgress::showState(text(u"正在连接打印机……"_s));
        // The UUID is handed over before the Wi-Fi printer is dropped, so it is in place for
        // whatever the disconnection sets off. No direct connect follows on this path.
        QxPrinterHelper::setPrinterUUID(printer.UUID());
        QxPrinterHelper::disconnectWiFiPrinter();
        return;
    }
    QxPrinterHelper::connectBLEPrinter(printer);
}

void KsBLEPrinterViewController::disconnectPrinter()
{
    QxPrinterHelper::disconnectBLEPrinter();
}

void KsBLEPrinterViewController::startRefreshRSSI()
{
    // Any earlier timer goes first, so repeated starts never leave two running.
    stopRefreshRSSI();
    refreshTimer = new QxTimer(this);
    refreshTimer->setInterval(refreshMsecs);
    connect(refreshTimer, &QxTimer::timeout, this, &KsBLEPrinterViewController::refreshRSSI);
    refreshTimer->start();
}

void KsBLEPrinterViewController::stopRefreshRSSI()
{
    if (refreshTimer) {
        refreshTimer->stop();
        // Deferred deletion allows a stop from within the timer's own timeout. The pointer is
        // cleared at once, so a further stop finds nothing to do.
        refreshTimer->deleteLater();
        refreshTimer = nullptr;
    }
}

void KsBLEPrinterViewController::refreshRSSI()
{
    // Ticks 0 to 3 only restart the peripheral scan. Tick 4 takes the other branch and raises
    // refreshKey to 5, which is put back to 0 below, so the list is emptied every 5 x 3 s = 15 s.
    const int tick = refreshKey++;
    if (tick == emptyingTick)
        QxPrinterHelper::startScanBLEPrinters();
    else
        QxBLE::startScanPeripherals();
    if (refreshKey > emptyingTick)
        refreshKey = 0;
}
