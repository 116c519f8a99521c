/*
 * Turns the sections that a concrete list supplies into grouped rows and wires their taps. The
 * concrete list passes its data to showSections, which keeps the newest set and queues a single
 * rebuild, and rebuild makes the cells in a later turn of the event loop. Section 0 is treated as
 * the connected printer's, while later sections hold printers that can be selected. A disconnect
 * notification makes the concrete list load its data again.
 */
#include "printing/printers/KsPrinterListViewController.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseTableViewCell.h"
#include "base/ui/QxGroupedListView.h"
#include "printer/engine/PrinterNotifications.h"
#include "printing/printers/KsPrinterDetailViewController.h"
#include "printing/printers/KsPrinterTableViewCell.h"

#include <QAction>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

constexpr int searchingTitleMsecs = 1000;

} // namespace

KsPrinterListViewController::KsPrinterListViewController(QWidget *parent)
    : KsBaseTableViewController(parent)
{ }

KsPrinterListViewController::~KsPrinterListViewController() = default;

bool KsPrinterListViewController::enableGrouped() const
{
    return true;
}

bool KsPrinterListViewController::showCustomBackButton() const
{
    return false;
}

void KsPrinterListViewController::setViewController(QxBaseViewController *screen)
{
    viewController = screen;
}

void KsPrinterListViewController::setButtonItemSearch(QAction *button)
{
    buttonItemSearch = button;
}

void KsPrinterListViewController::viewDidLoad()
{
    KsBaseTableViewController::viewDidLoad();
    addNotificationCenter(
        kDidDisconnectedPrinterNotification, &KsPrinterListViewController::handleDidDisconnectedPrinterNotification);
}

// Ends the subscription made in viewDidLoad before the base class cleans up.
void KsPrinterListViewController::clean()
{
    removeNotificationCenter(kDidDisconnectedPrinterNotification);
    KsBaseTableViewController::clean();
}

void KsPrinterListViewController::handleDidDisconnectedPrinterNotification(const QVariant &)
{
    loadData();
}

void KsPrinterListViewController::refreshData()
{
    startScan();
    if (buttonItemSearch)
        buttonItemSearch->setText(text(u"搜索中"_s));
    // The title goes back after a fixed second, whatever the scan is doing then. The list is the
    // timer's context, so nothing runs once it is destroyed, and the button is tested again
    // because it may have gone in the meantime.
    QxTimer::singleShot(searchingTitleMsecs, this, [this] {
        if (buttonItemSearch)
            buttonItemSearch->setText(text(u"搜索"_s));
    });
}

void KsPrinterListViewController::showSections(const QList<Section> &sections)
{
    // A newer set replaces one still waiting. Three calls in one turn thus lead to one rebuild,
    // which shows the third set.
    pendingSections = sections;
    if (rebuildQueued)
        return;
    rebuildQueued = true;
    QMetaObject::invokeMethod(this, &KsPrinterListViewController::rebuild, Qt::QueuedConnection);
}

void KsPrinterListViewController::rebuild()
{
    // Lowered before the work starts, so that a showSections call made during the rebuild queues
    // another one instead of being lost.
    rebuildQueued = false;
    const QList<Section> sections = std::exchange(pendingSections, {});
    QxGroupedListView *list = groupedView();
    // Clearing the list would lose the reader's place, so the position is taken first and put back
    // once the rows exist again.
    const int scrolled = list->scrollPosition();
    list->clear();
    for (int s = 0; s < sections.size(); ++s) {
        const int section = list->addSection(sections.at(s).header);
        const QList<Ks::PrinterRow> &rows = sections.at(s).rows;
        // An empty section still gets one placeholder row, named like a first row: printerRow1_0
        // for the second section.
        if (rows.isEmpty()) {
            KsBaseTableViewCell *empty = KsBaseTableViewCell::nullCell();
            empty->setObjectName(u"printerRow%1_0"_s.arg(s));
            list->addRow(section, empty);
        }
        for (int r = 0; r < rows.size(); ++r)
            list->addRow(section, makeCell(s, r, rows.at(r)));
    }
    list->setScrollPosition(scrolled);
}

KsPrinterTableViewCell *KsPrinterListViewController::makeCell(int section, int row, const Ks::PrinterRow &printer)
{
    auto *cell = new KsPrinterTableViewCell(printer.kind);
    cell->setObjectName(u"printerRow%1_%2"_s.arg(section).arg(row));
    cell->setPrinter(printer.printer);
    // Concrete lists must put the connected printer in section 0, since only there does a row get
    // the disconnect button and open the detail page.
    if (section == 0) {
        QPushButton *disconnect = cell->addDisconnectButton(text(u"断开"_s));
        connect(disconnect, &QPushButton::clicked, this, [this] { disconnectPrinter(); });
        connect(cell, &QxBaseTableViewCell::tapped, this, [this] { showPrinterDetail(); });
    } else {
        // Copied for the lambda, because the row belongs to the rebuild's local sections, which
        // are gone by the time of a tap.
        const QxPrinter found = printer.found;
        connect(cell, &QxBaseTableViewCell::tapped, this, [this, section, found] { didSelectPrinter(section, found); });
    }
    return cell;
}

void KsPrinterListViewController::showPrinterDetail()
{
    // The list is embedded in the printer screen, so the push goes through that screen; without
    // one the tap does nothing.
    if (viewController)
        viewController->pushViewController(new KsPrinterDetailViewController);
}
