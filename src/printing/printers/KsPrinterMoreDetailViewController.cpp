#include "printing/printers/KsPrinterMoreDetailViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/StringFloat.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxNavigationItem.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/printers/PrinterTexts.h"

#include <QAction>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsPrinterMoreDetailViewController::KsPrinterMoreDetailViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"KsPrinterMoreDetailViewController"_s);
}

KsPrinterMoreDetailViewController::~KsPrinterMoreDetailViewController() = default;

void KsPrinterMoreDetailViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    addNotificationCenter(kDidDisconnectedPrinterNotification,
        &KsPrinterMoreDetailViewController::handleDidDisconnectedPrinterNotification);
    auto *refresh = new QAction(text(u"刷新"_s));
    refresh->setObjectName(u"buttonRefresh"_s);
    connect(refresh, &QAction::triggered, this, &KsPrinterMoreDetailViewController::refreshInfo);
    navigationItem()->setRightBarButtonItem(refresh);
    navigationItem()->setTitle(text(u"更多打印机信息"_s));
    printer = QxPrinterHelper::currentConnectingPrinter().value_or(QxPrinter());
}

void KsPrinterMoreDetailViewController::viewWillAppear()
{
    KsBaseDetailViewController::viewWillAppear();
    refreshInfo();
}

void KsPrinterMoreDetailViewController::clean()
{
    removeNotificationCenter(kDidDisconnectedPrinterNotification);
    printer = QxPrinter();
    KsBaseDetailViewController::clean();
}

// A list's pop acts at once and takes the top screen, so a page under another one waits a turn, by which the
// pages above it have closed themselves.
void KsPrinterMoreDetailViewController::handleDidDisconnectedPrinterNotification(const QVariant &)
{
    const auto popIfOnTop = [this] {
        if (navigationController() && navigationController()->topViewController() == this)
            pop();
    };
    if (navigationController() && navigationController()->topViewController() == this)
        pop();
    else
        QMetaObject::invokeMethod(this, popIfOnTop, Qt::QueuedConnection);
}

void KsPrinterMoreDetailViewController::refreshInfo()
{
    QxPrinterHelper::readMoreProperty([page = QPointer(this)] {
        if (!page)
            return;
        page->printer = QxPrinterHelper::currentConnectingPrinter().value_or(page->printer);
        page->loadFunctionData();
    });
}

QString KsPrinterMoreDetailViewController::meWithLines(int lines) const
{
    return Ks::lengthOfLines(lines, printer.DPI());
}

void KsPrinterMoreDetailViewController::loadFunctionData()
{
    const auto row = [](const QString &title, const QString &value) {
        return KsCellFunction::functionWithTitleValueCell(title, value);
    };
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
            row(text(u"打印页数"_s), Ks::withValues(text(u"%d 页"_s), { QString::number(printer.printPages()) })),
        }));
    treeFunctions.append(
        KsFunctionTree::treeWithRoot({}, { row(text(u"调试信息"_s), Ks::wordsOnLines(printer.debug())) }));
    reloadData();
}
