#pragma once

#include "printing/printers/KsPrinterPageViewController.h"

#include <functional>

// The connected printer's page: its identity at once, and once it has answered the settings queries its
// darkness, speed, paper kind, gap length, flags, motor mode and power-off time, each change sent to the
// printer at once as one command; the way to the firmware update and, on listed installations, to the diagnostics
// page. Pushed by the printer lists, owned by the page stack; it pops itself when the printer goes.
class KsPrinterDetailViewController : public KsPrinterPageViewController
{
    Q_OBJECT

public:
    explicit KsPrinterDetailViewController(QWidget *parent = nullptr);
    ~KsPrinterDetailViewController() override;

    void viewDidLoad() override;

    void refreshInfo() override;
    void loadFunctionData() override;
    void editLabelGapLength();
    void editMotorMode();
    void editAutoPowerOff();

    // This installation may open the diagnostics page: its identifier is one of the setting's.
    static bool offersDiagnostics();

private:
    KsFunctionTree informationSection() const;
    KsFunctionTree settingsSection();
    // Sends the command, then keeps the value in the page's record and in the connected printer's.
    void send(const QByteArray &command, const std::function<void(QxPrinter &printer)> &store);

    bool isReadProperty = false;
};
