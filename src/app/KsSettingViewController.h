#pragma once

#include "base/ui/KsBaseDetailViewController.h"

#include <optional>

class QxTimer;

// The settings menu: the connected printer (kept current every second while shown), the print history, the
// font and logo libraries, the language, the store page and the version. Made by the main screen and owned
// by the stack.
class KsSettingViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    explicit KsSettingViewController(QWidget *parent = nullptr);
    ~KsSettingViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

    void loadFunctionData();
    void startRefreshPrinter();
    void stopRefreshPrinter();
    // Rebuilds the rows when the connected printer's name changed since the last look.
    void refreshPrinter();
    bool isRefreshingPrinter() const;

private:
    void pushScreen(const QString &identifier);

    QxTimer *refreshTimer = nullptr;
    std::optional<QString> lastPrinterName;
};
