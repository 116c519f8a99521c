/*
 * Shows the figures that the connected printer reports about itself as read-only rows in three
 * untitled sections. Each appearance or press of the refresh button starts a read through the base
 * page, and its callback renews the record and then rebuilds the rows from it.
 */
#include "printing/printers/KsPrinterMoreDetailViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/StringFloat.h"
#include "base/ui/QxNavigationItem.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/printers/PrinterTexts.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsPrinterMoreDetailViewController::KsPrinterMoreDetailViewController(QWidget *parent)
    : KsPrinterPageViewController(parent)
{
    setObjectName(u"KsPrinterMoreDetailViewController"_s);
}

KsPrinterMoreDetailViewController::~KsPrinterMoreDetailViewController() = default;

// Builds no rows here: the page stays empty until the first read calls back, so default values are
// not mistaken for readings.
void KsPrinterMoreDetailViewController::viewDidLoad()
{
    KsPrinterPageViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"更多打印机信息"_s));
}

void KsPrinterMoreDetailViewController::refreshInfo()
{
    // whenRead replaces the record before this step runs, so loadFunctionData needs no data passed
    // to it.
    QxPrinterHelper::readMoreProperty(whenRead([this] { loadFunctionData(); }));
}

// A count of lines has a length only together with the resolution: 203 lines are one inch at 203
// DPI but about two thirds of an inch at 300.
QString KsPrinterMoreDetailViewController::meWithLines(int lines) const
{
    return Ks::lengthOfLines(lines, printer.DPI());
}

void KsPrinterMoreDetailViewController::loadFunctionData()
{
    const auto row = [](const QString &title, const QString &value) {
        return KsCellFunction::functionWithTitleValueCell(title, value);
    };
    // Runs after every read, so the old sections must go first or they would pile up.
    treeFunctions.clear();
    treeFunctions.append(KsFunctionTree::treeWithRoot({},
        {
            row(text(u"MCU ID"_s), Ks::mcuText(printer.MCU())),
            row(text(u"量产日期"_s), printer.shipTime()),
            row(text(u"打印头温度"_s), u"%1 ℃"_s.arg(Qx::stringWithFixed(printer.tphtm(), 1))),
            row(text(u"电池电压"_s), Ks::batteryText(printer.power())),
        }));
    treeFunctions.append(KsFunctionTree::treeWithRoot({},
        {
            row(text(u"走纸长度"_s), meWithLines(printer.workLines())),
            row(text(u"打印长度"_s), meWithLines(printer.printLines())),
            row(text(u"空行长度"_s), meWithLines(printer.nullLines())),
            // The printer's own count of pages; the print sheet's row of that key is the pages of a job.
            row(QxLanguage::stringForKey(u"打印页数"_s, u"KsCommon"_s, "printer counter"),
                Ks::withValues(text(u"%d 页"_s), { QString::number(printer.printPages()) })),
        }));
    treeFunctions.append(
        KsFunctionTree::treeWithRoot({}, { row(text(u"调试信息"_s), Ks::wordsOnLines(printer.debug())) }));
    reloadData();
}
