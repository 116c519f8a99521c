#include "printing/firmware/KsPrinterUpdateViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseTableViewCell.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxNavigationItem.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/firmware/KsPrinterUpdateHelper.h"
#include "printing/firmware/KsPrinterUpdateTableViewCell.h"
#include "printing/printers/PrinterTexts.h"

#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

QString sectionHeader(const KsVopa &vopa, const QString &printerVersion)
{
    const QString format = vopa.softwareVersion == printerVersion ? u"软件版本：%@（当前版本）"_s : u"软件版本：%@"_s;
    return Ks::withValues(text(format), { vopa.softwareVersion });
}

} // namespace

KsPrinterUpdateViewController::KsPrinterUpdateViewController(QWidget *parent)
    : KsBaseTableViewController(parent)
{
    setObjectName(u"KsPrinterUpdateViewController"_s);
}

KsPrinterUpdateViewController::~KsPrinterUpdateViewController() = default;

bool KsPrinterUpdateViewController::enableGrouped() const
{
    return true;
}

void KsPrinterUpdateViewController::viewDidLoad()
{
    KsBaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"固件更新"_s));
    addNotificationCenter(
        kDidDisconnectedPrinterNotification, &KsPrinterUpdateViewController::handleDidDisconnectedPrinterNotification);
}

void KsPrinterUpdateViewController::viewWillAppear()
{
    KsBaseTableViewController::viewWillAppear();
    refreshInfo();
}

void KsPrinterUpdateViewController::clean()
{
    removeNotificationCenter(kDidDisconnectedPrinterNotification);
    list.reset();
    KsBaseTableViewController::clean();
}

void KsPrinterUpdateViewController::refreshInfo()
{
    list.reset();
    answered = false;
    resetView();
    QxPrinterHelper::readMoreProperty([screen = QPointer(this)] {
        if (!screen)
            return;
        KsPrinterUpdateHelper::loadVopas([screen](const std::optional<QList<KsVopa>> &vopas) {
            if (!screen)
                return;
            screen->list = vopas;
            screen->answered = true;
            screen->resetView();
        });
    });
}

void KsPrinterUpdateViewController::resetView()
{
    QxGroupedListView *rows = groupedView();
    rows->clear();
    const std::optional<QxPrinter> printer = QxPrinterHelper::currentConnectingPrinter();
    const QString printerVersion = printer ? printer->softVersion() : QString();
    const QList<KsVopa> shown = list.value_or(QList<KsVopa>());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const int section = rows->addSection(sectionHeader(shown.at(i), printerVersion));
        auto *cell = new KsPrinterUpdateTableViewCell;
        cell->setObjectName(u"vopaRow%1"_s.arg(i));
        cell->buttonUpdate->setObjectName(u"buttonUpdate%1"_s.arg(i));
        cell->setVopa(shown.at(i));
        rows->addRow(section, cell);
    }
    if (answered && shown.isEmpty())
        rows->addRow(rows->addSection(text(u"固件更新"_s)), KsBaseTableViewCell::nullCell());
}

// A list's pop acts at once and takes the top screen, so a screen under another one waits a turn, by which
// the screens above it have closed themselves; the screens below wait their turn after this one.
void KsPrinterUpdateViewController::handleDidDisconnectedPrinterNotification(const QVariant &)
{
    const auto isOnTop
        = [this] { return navigationController() && navigationController()->topViewController() == this; };
    if (isOnTop()) {
        pop();
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, isOnTop] {
            if (isOnTop())
                pop();
        },
        Qt::QueuedConnection);
}
