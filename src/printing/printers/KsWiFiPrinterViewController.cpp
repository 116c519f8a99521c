/*
 * Builds a three-section list from the printer helper's discovery results and acts on taps in it.
 * Scans only start discovery; results come back as a notification, on which loadData() rebuilds
 * all sections from the helper's current state instead of patching rows. The section index ties
 * the two halves together: loadData() fixes the order, and didSelectPrinter() uses it to tell a
 * shared printer from a Wi-Fi one. A tap while a Bluetooth printer is connected first drops that
 * link.
 */
#include "printing/printers/KsWiFiPrinterViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxWeb.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/facade/QxPrinterHelper.h"
#include "services/KsConfigHelper.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// The values are positions in the list that loadData() passes to showSections(); changing the
// order there means changing it here too.
enum SectionIndex { connectedSection = 0, wifiSection = 1, pcSection = 2 };

} // namespace

KsWiFiPrinterViewController::KsWiFiPrinterViewController(QWidget *parent)
    : KsPrinterListViewController(parent)
{
    setObjectName(u"KsWiFiPrinterViewController"_s);
}

KsWiFiPrinterViewController::~KsWiFiPrinterViewController() = default;

void KsWiFiPrinterViewController::viewDidLoad()
{
    KsPrinterListViewController::viewDidLoad();
    addNotificationCenter(
        kDidScanedWiFiPrinterNotification, &KsWiFiPrinterViewController::handleDidScanedWiFiPrinterNotification);
    // Shows what the helper already knows, without waiting for the first notification.
    loadData();
}

void KsWiFiPrinterViewController::viewWillAppear()
{
    KsPrinterListViewController::viewWillAppear();
    // Appearing starts a scan only with Wi-Fi on; startScan() makes no such check.
    if (QxWeb::isEnableWIFI())
        QxPrinterHelper::startScanWiFiPrinters();
}

void KsWiFiPrinterViewController::clean()
{
    removeNotificationCenter(kDidScanedWiFiPrinterNotification);
    KsPrinterListViewController::clean();
}

void KsWiFiPrinterViewController::handleDidScanedWiFiPrinterNotification(const QVariant &)
{
    loadData();
}

void KsWiFiPrinterViewController::startScan()
{
    QxPrinterHelper::startScanWiFiPrinters();
}

void KsWiFiPrinterViewController::loadData()
{
    // Read once, so the connected section and the two filtered lists agree on which printer to
    // leave out.
    const std::optional<QxPrinter> connected = QxPrinterHelper::currentConnectingWiFiPrinter();
    scanedPrinters = Ks::foundWiFiPrinters(QxPrinterHelper::scanedWiFiPrinters(), connected);
    scanedPCPrinters = Ks::foundPCPrinters(QxPrinterHelper::scanedPCPrinters(), connected);
    const QList<QxPrinter> recent = KsConfigHelper::connectedWiFiPrinterArray();
    Section current { text(u"当前连接的打印机"_s), {} };
    if (connected)
        current.rows.append({ Ks::PrinterCellKind::Connected, *connected, *connected });
    Section found { text(u"搜索到的WiFi打印机"_s), {} };
    for (const QxPrinter &printer : std::as_const(scanedPrinters))
        found.rows.append(Ks::wifiRow(printer, recent));
    Section shared { text(u"搜索到的PC打印机"_s), {} };
    for (const QxPrinter &printer : std::as_const(scanedPCPrinters))
        shared.rows.append({ Ks::PrinterCellKind::Pc, printer, printer });
    // All three sections are passed even when they have no rows; leaving out an empty one would
    // shift the indexes that didSelectPrinter() receives.
    showSections({ current, found, shared });
}

void KsWiFiPrinterViewController::didSelectPrinter(int section, const QxPrinter &printer)
{
    const std::optional<QxPrinter> connected = QxPrinterHelper::currentConnectingWiFiPrinter();
    // Two computers can share printers of the same name, so a PC row also has to match in address
    // and port. In the other sections the name alone decides.
    const bool isConnected = connected
        && (section == pcSection ? Ks::isSamePCPrinter(*connected, printer) : connected->name() == printer.name());
    if (isConnected)
        return;
    // With no Bluetooth link to close, the printer is connected directly.
    if (!QxPrinterHelper::currentConnectingBLEPrinter()) {
        QxPrinterHelper::connectWiFiPrinter(printer);
        return;
    }
    QxProgress::showState(text(u"正在连接打印机……"_s));
    // Set before the scan starts, because the reconnection on the Wi-Fi path goes by this name.
    QxPrinterHelper::setPrinterName(printer.name());
    if (section == wifiSection) {
        // The Wi-Fi helper connects the printer of that name when discovery next reports it.
        QxPrinterHelper::disconnectBLEPrinter();
        QxPrinterHelper::startScanWiFiPrinters();
        return;
    }
    // Nothing reconnects a shared printer by name, so it is connected as soon as the Bluetooth link is down.
    QxPrinterHelper::disconnectBLEPrinter();
    QxPrinterHelper::connectWiFiPrinter(printer);
}

void KsWiFiPrinterViewController::disconnectPrinter()
{
    QxPrinterHelper::disconnectWiFiPrinter();
}
