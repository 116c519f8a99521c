#include "services/KsPrinterHelper.h"

#include "base/foundation/QxNotificationCenter.h"
#include "document/label/KsLabelEnvironment.h"
#include "printer/engine/PrinterNotifications.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QCoreApplication>

namespace {

// Labels draw at the resolution of the printer they will go to: the connected one, else the one that
// connected last and will be reconnected.
class PrinterLabelEnvironment : public KsLabelEnvironment
{
public:
    std::optional<int> printerDPI() const override
    {
        if (const std::optional<QxPrinter> printer = QxPrinterHelper::currentConnectingPrinter())
            return printer->DPI();
        if (!KsConfigHelper::lastConnectedPrinterName().isEmpty()) {
            const QList<QxPrinter> printers = KsConfigHelper::connectedWiFiPrinterArray();
            if (!printers.isEmpty())
                return printers.first().DPI();
        }
        if (!KsConfigHelper::lastConnectedPrinterUUID().isEmpty()) {
            const QList<QxPrinter> printers = KsConfigHelper::connectedBLEPrinterArray();
            if (!printers.isEmpty())
                return printers.first().DPI();
        }
        return std::nullopt;
    }

    QColor tint() const override { return KsBaseHelper::myBaseColor(); }
};

bool &initialised()
{
    static bool done = false;
    return done;
}

std::function<void()> &checkUpgrade()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void KsPrinterHelper::initHelper()
{
    if (initialised())
        return;
    initialised() = true;
    QxPrinterHelper::setHooks({
        .didDisconnectBLEPrinter = [] { KsConfigHelper::setLastConnectedPrinterUUID(std::nullopt); },
        .didDisconnectWiFiPrinter = [] { KsConfigHelper::setLastConnectedPrinterName(std::nullopt); },
    });
    KsLabelEnvironment::install(std::make_unique<PrinterLabelEnvironment>());
    QxNotificationCenter::defaultCenter().observe(QString(kDidConnectedPrinterNotification),
        QCoreApplication::instance(), [](const QVariant &printer) { handleDidConnectedPrinterNotification(printer); });
    QxPrinterHelper::initHelper();
}

void KsPrinterHelper::disconnectBLEPrinter()
{
    QxPrinterHelper::disconnectBLEPrinter();
}

void KsPrinterHelper::disconnectWiFiPrinter()
{
    QxPrinterHelper::disconnectWiFiPrinter();
}

void KsPrinterHelper::handleDidConnectedPrinterNotification(const QVariant &printer)
{
    // The transport's own printer: while both links hold one, the facade's current printer is the Wi-Fi one,
    // which is not the printer that has just connected over Bluetooth.
    const bool isWiFi = !printer.value<QxPrinter>().socketAddress().isEmpty();
    const std::optional<QxPrinter> connected = isWiFi ? currentConnectingWiFiPrinter() : currentConnectingBLEPrinter();
    if (!connected)
        return;
    // The other transport's disconnect, idle or not, also makes its helper forget its last printer, which would
    // otherwise connect by itself when it next shows up and take the place of the one just chosen.
    if (isWiFi) {
        KsConfigHelper::setLastConnectedPrinterName(connected->name());
        KsConfigHelper::addConnectedWiFiPrinter(*connected);
        disconnectBLEPrinter();
    } else {
        KsConfigHelper::setLastConnectedPrinterUUID(connected->UUID());
        KsConfigHelper::addConnectedBLEPrinter(*connected);
        disconnectWiFiPrinter();
    }
    if (checkUpgrade())
        checkUpgrade()();
    preparePrint();
}

void KsPrinterHelper::setCheckUpgradeHandler(std::function<void()> handler)
{
    checkUpgrade() = std::move(handler);
}
