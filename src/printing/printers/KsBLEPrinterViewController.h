#pragma once

#include "printing/printers/KsPrinterListViewController.h"

class QxTimer;

// The Bluetooth tab of the printer screen: the connected Bluetooth printer and the printers that the scan
// found. While shown it restarts the scan every 3 s, so that the rows show fresh signals, and empties the
// found list every fifth time. Owned by the printer screen.
class KsBLEPrinterViewController : public KsPrinterListViewController
{
    Q_OBJECT

public:
    static constexpr int refreshMsecs = 3000;

    explicit KsBLEPrinterViewController(QWidget *parent = nullptr);
    ~KsBLEPrinterViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void clean() override;

    void loadData() override;
    void handleDidScanedBLEPrinterNotification(const QVariant &object);
    void startRefreshRSSI();
    void refreshRSSI();
    void stopRefreshRSSI();

protected:
    void startScan() override;
    void didSelectPrinter(int section, const QxPrinter &printer) override;
    void disconnectPrinter() override;

private:
    QList<QxPrinter> scanedPrinters;
    QxTimer *refreshTimer = nullptr;
    int refreshKey = 0;
};
