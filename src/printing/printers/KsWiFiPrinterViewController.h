#pragma once

#include "printing/printers/KsPrinterListViewController.h"

// The Wi-Fi tab of the printer screen: the connected Wi-Fi printer, the Wi-Fi printers and the printers
// that computers share, as discovery on the network found them. Owned by the printer screen.
class KsWiFiPrinterViewController : public KsPrinterListViewController
{
    Q_OBJECT

public:
    explicit KsWiFiPrinterViewController(QWidget *parent = nullptr);
    ~KsWiFiPrinterViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void clean() override;

    void loadData() override;
    void handleDidScanedWiFiPrinterNotification(const QVariant &object);

protected:
    void startScan() override;
    void didSelectPrinter(int section, const QxPrinter &printer) override;
    void disconnectPrinter() override;

private:
    QList<QxPrinter> scanedPrinters;
    QList<QxPrinter> scanedPCPrinters;
};
