/*
 * Keeps a page's copy of the connected printer's record current and closes the page on
 * disconnection. The record is taken on load, renewed each time a read calls back, and reset in
 * clean. Derived pages start their reads in refreshInfo and wrap the callback in whenRead.
 */
#include "printing/printers/KsPrinterPageViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxNavigationItem.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/facade/QxPrinterHelper.h"

#include <QAction>
#include <QPointer>

using namespace Qt::StringLiterals;

KsPrinterPageViewController::KsPrinterPageViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{ }

KsPrinterPageViewController::~KsPrinterPageViewController() = default;

void KsPrinterPageViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    addNotificationCenter(
        kDidDisconnectedPrinterNotification, &KsPrinterPageViewController::handleDidDisconnectedPrinterNotification);
    auto *refresh = new QAction(QxLanguage::stringForKey(u"刷新"_s, u"KsCommon"_s));
    refresh->setObjectName(u"buttonRefresh"_s);
    connect(refresh, &QAction::triggered, this, &KsPrinterPageViewController::refreshInfo);
    navigationItem()->setRightBarButtonItem(refresh);
    // With no printer connected the page starts from a default record, so the rows can still be
    // built.
    printer = QxPrinterHelper::currentConnectingPrinter().value_or(QxPrinter());
}

void KsPrinterPageViewController::viewWillAppear()
{
    KsBaseDetailViewController::viewWillAppear();
    // Also runs when a page pushed on top of this one closes, so the values are read again on
    // return.
    refreshInfo();
}

void KsPrinterPageViewController::clean()
{
    removeNotificationCenter(kDidDisconnectedPrinterNotification);
    printer = QxPrinter();
    KsBaseDetailViewController::clean();
}

std::function<void()> KsPrinterPageViewController::whenRead(std::function<void()> step)
{
    // The weak pointer is tested before the step, so a step may capture the page's plain this
    // pointer.
    return [page = QPointer(this), step = std::move(step)] {
        if (!page)
            return;
        // If the connection has ended by the time of the callback, the last known record is kept
        // rather than blanked.
        page->printer = QxPrinterHelper::currentConnectingPrinter().value_or(page->printer);
        step();
    };
}

bool KsPrinterPageViewController::isOnTop() const
{
    return navigationController() && navigationController()->topViewController() == this;
}

// A list's pop acts at once and takes the top screen, so a page under another one waits a turn, by which the
// pages above it have closed themselves.
void KsPrinterPageViewController::handleDidDisconnectedPrinterNotification(const QVariant &)
{
    if (isOnTop()) {
        pop();
        return;
    }
    // The page is the call's context, so the call is dropped if the page is destroyed first. The
    // position is tested again because a page that is still covered must not pop the one above it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isOnTop())
                pop();
        },
        Qt::QueuedConnection);
}
