#pragma once

#include "printing/printers/KsPrinterPageViewController.h"

// The diagnostics page: what the connected printer reports about itself (MCU identifier, production date,
// head temperature, battery, paper and print lengths, page count, debug text), empty until it has answered.
// Pushed by the printer detail page, owned by the page stack; it pops itself when the printer goes.
class KsPrinterMoreDetailViewController : public KsPrinterPageViewController
{
    Q_OBJECT

public:
    explicit KsPrinterMoreDetailViewController(QWidget *parent = nullptr);
    ~KsPrinterMoreDetailViewController() override;

    void viewDidLoad() override;

    void refreshInfo() override;
    void loadFunctionData() override;
    // The length of so many dot lines at the printer's resolution.
    QString meWithLines(int lines) const;
};
