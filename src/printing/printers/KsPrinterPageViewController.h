#pragma once

#include "base/ui/KsBaseDetailViewController.h"
#include "printer/protocol/QxPrinter.h"

// What the printer detail and diagnostics pages share: the connected printer's record, a "刷新" button and
// a read on every appearing, and the page closing itself when the printer goes. Owned by the page stack.
class KsPrinterPageViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    explicit KsPrinterPageViewController(QWidget *parent = nullptr);
    ~KsPrinterPageViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void clean() override;

    // Asks the printer again and rebuilds the rows once it has answered.
    virtual void refreshInfo() = 0;
    virtual void loadFunctionData() = 0;
    void handleDidDisconnectedPrinterNotification(const QVariant &object);

protected:
    // The block for a printer read: it takes the connected printer's record, then runs the page's step,
    // and does nothing once the page is gone.
    std::function<void()> whenRead(std::function<void()> step);

    QxPrinter printer;

private:
    bool isOnTop() const;
};
