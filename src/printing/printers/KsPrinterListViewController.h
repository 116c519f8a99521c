#pragma once

#include "base/ui/KsBaseTableViewController.h"
#include "printing/printers/PrinterListContents.h"

#include <QPointer>

class QAction;
class KsPrinterTableViewCell;

// What the Bluetooth and the Wi-Fi printer lists share: a grouped list of sections of printer rows, the
// search that restarts discovery and shows "搜索中" on the printer screen's search button for a second, and
// the way back to the printer screen, on which the lists push pages. Each list is made, embedded and owned
// by the printer screen, which runs its appear and disappear hooks as its tab is shown and hidden.
class KsPrinterListViewController : public KsBaseTableViewController
{
    Q_OBJECT

public:
    explicit KsPrinterListViewController(QWidget *parent = nullptr);
    ~KsPrinterListViewController() override;

    bool enableGrouped() const override;
    bool showCustomBackButton() const override;

    void setViewController(QxBaseViewController *screen);
    void setButtonItemSearch(QAction *button);

    // Restarts discovery and shows the searching title for a second.
    void refreshData();
    // Rebuilds the rows from what discovery found, in a later turn.
    virtual void loadData() = 0;

    void viewDidLoad() override;
    void clean() override;
    void handleDidDisconnectedPrinterNotification(const QVariant &object);

protected:
    virtual void startScan() = 0;
    // The rows of the sections, in order, rebuilt whole in a later turn; a section without rows shows "无".
    struct Section
    {
        QString header;
        QList<Ks::PrinterRow> rows;
    };
    void showSections(const QList<Section> &sections);
    // Runs when a printer row is tapped.
    virtual void didSelectPrinter(int section, const QxPrinter &printer) = 0;
    // The connected printer's card: tapping it opens its page, its button ends the connection.
    virtual void disconnectPrinter() = 0;
    void showPrinterDetail();

    QPointer<QxBaseViewController> viewController;
    QPointer<QAction> buttonItemSearch;

private:
    void rebuild();
    KsPrinterTableViewCell *makeCell(int section, int row, const Ks::PrinterRow &printer);

    // The sections to show at the next rebuild, which runs in a later turn: a row may be the one whose
    // signal brought the change.
    QList<Section> pendingSections;
    bool rebuildQueued = false;
};
