#pragma once

#include "printer/facade/QxPrinterHelper.h"

#include <QVariant>

#include <functional>

// The app's side of the printer facade: it remembers the printer that connected last in the configuration
// store, so that the next start reconnects it, keeps at most one link (a new printer on one transport ends
// the other's), and tells the label document the connected printer's resolution and the app's tint. Every
// other operation is the facade's. GUI thread; no instances.
class KsPrinterHelper : public QxPrinterHelper
{
public:
    KsPrinterHelper() = delete;

    // Installs the facade's hooks and the label environment, observes connections, then starts the
    // facade's helpers. Later calls do nothing.
    static void initHelper();
    // The facade's disconnects; the printer of that transport is forgotten, so it is not reconnected at the
    // next start. The same happens to anyone calling the facade's disconnect directly.
    static void disconnectBLEPrinter();
    static void disconnectWiFiPrinter();

    // A printer connected: remember it, end the other transport's link and forget its printer, run the check
    // after a connection, ready the link for a job.
    static void handleDidConnectedPrinterNotification(const QVariant &printer);
    // Run after every connection, before the link is readied for a job: the firmware update's check whether
    // the printer came back from an update. Installed by the app at start-up.
    static void setCheckUpgradeHandler(std::function<void()> handler);
};
