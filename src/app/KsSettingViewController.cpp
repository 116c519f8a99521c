/*
 * Builds the rows of the settings menu and keeps the printer row current while the screen is
 * shown. viewDidLoad() fills the list, and viewWillAppear() starts a timer whose ticks compare the
 * connected printer's name with the last one seen; a change rebuilds the whole list through
 * loadFunctionData(). viewDidDisappear() ends the timer. A tap pushes a screen made here, asks the
 * app's routes for one by name, or opens the store page.
 */
#include "app/KsSettingViewController.h"

#include "app/KsAppRoutes.h"
#include "app/KsLanguageViewController.h"
#include "app/KsPrintHistoryViewController.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxNavigationItem.h"
#include "printer/facade/QxPrinterHelper.h"
#include "services/KsBaseHelper.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcSetting, "kesto.settings")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

constexpr int refreshMsecs = 1000;

// No value means that no printer is connected, which stays distinct from a printer whose name is
// empty.
std::optional<QString> connectedPrinterName()
{
    if (const auto printer = QxPrinterHelper::currentConnectingPrinter())
        return printer->name();
    return std::nullopt;
}

// Without an address in the settings, or a program for it, the user is told so rather than left waiting.
void openStorePage()
{
    const QUrl store(KsBaseHelper::myAppStoreURL());
    if (!store.isValid() || store.isEmpty()) {
        qCInfo(lcSetting) << "没有设置应用商店地址";
        QxProgress::showMarkWithDismiss(text(u"没有设置应用商店的地址！"_s));
        return;
    }
    if (!QDesktopServices::openUrl(store))
        QxProgress::showMarkWithDismiss(text(u"没有可以打开此地址的程序！"_s));
}

} // namespace

KsSettingViewController::KsSettingViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"settingScreen"_s);
}

KsSettingViewController::~KsSettingViewController() = default;

void KsSettingViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"设置"_s));
    loadFunctionData();
}

void KsSettingViewController::viewWillAppear()
{
    KsBaseDetailViewController::viewWillAppear();
    startRefreshPrinter();
}

void KsSettingViewController::viewDidDisappear()
{
    KsBaseDetailViewController::viewDidDisappear();
    stopRefreshPrinter();
}

void KsSettingViewController::loadFunctionData()
{
    // Asked for afresh rather than taken from lastPrinterName, which is still unset when
    // viewDidLoad() builds the rows.
    const auto printer = connectedPrinterName();
    const QString space = u" "_s;
    const auto row = [](const QString &title, const QString &value, const QString &image, KsCellFunction::Block tap) {
        return KsCellFunction::functionWithTitleValueEditCell(title, value, QxIcon::tintedIcon(image), std::move(tap));
    };
    // The list is built from nothing each time; without the clear, a refresh would append a second
    // set of rows.
    treeFunctions.clear();
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(),
        { row(text(u"打印机"_s), printer ? *printer : text(u"未连接打印机"_s), u"Setting_Printer"_s,
            [this] { pushScreen(u"KsPrinterViewController"_s); }) }));
    treeFunctions.append(
        KsFunctionTree::treeWithRoot(QVariant(), { row(text(u"打印历史"_s), space, u"Setting_History"_s, [this] {
            pushViewController(new KsPrintHistoryViewController);
        }) }));
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(),
        { row(text(u"字体管理"_s), space, u"Setting_Font"_s, [this] { pushScreen(u"KsFontViewController"_s); }),
            row(text(u"Logo列表"_s), space, u"Setting_Logo"_s, [this] { pushScreen(u"KsLogoViewController"_s); }) }));
    treeFunctions.append(
        KsFunctionTree::treeWithRoot(QVariant(), { row(text(u"多语言"_s), space, u"Setting_Language"_s, [this] {
            pushViewController(new KsLanguageViewController);
        }) }));
    treeFunctions.append(KsFunctionTree::treeWithRoot(
        QVariant(), { row(text(u"评价与反馈"_s), space, u"Setting_Asses"_s, [] { openStorePage(); }) }));
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(),
        { KsCellFunction::functionWithTitleValueCell(
            text(u"版本号"_s), QApplication::applicationVersion(), QxIcon::tintedIcon(u"Setting_Version"_s)) }));
    reloadData();
}

void KsSettingViewController::pushScreen(const QString &identifier)
{
    // The maker may be unset, or may return null for a name it does not make; the tap is then
    // logged and the current screen stays.
    const auto &make = KsAppRoutes::shared().makeScreen;
    QxBaseViewController *screen = make ? make(identifier) : nullptr;
    if (!screen) {
        qCInfo(lcSetting).noquote() << u"界面不可用："_s << identifier;
        return;
    }
    pushViewController(screen);
}

void KsSettingViewController::startRefreshPrinter()
{
    // A repeated call keeps the running timer, so that two never tick side by side.
    if (refreshTimer)
        return;
    refreshTimer = new QxTimer(this);
    refreshTimer->setInterval(refreshMsecs);
    connect(refreshTimer, &QxTimer::timeout, this, &KsSettingViewController::refreshPrinter);
    refreshTimer->start();
}

void KsSettingViewController::stopRefreshPrinter()
{
    // The null left behind lets the next startRefreshPrinter() make a new timer, and makes a
    // second stop harmless because deleting null does nothing.
    delete std::exchange(refreshTimer, nullptr);
}

bool KsSettingViewController::isRefreshingPrinter() const
{
    return refreshTimer && refreshTimer->isActive();
}

void KsSettingViewController::refreshPrinter()
{
    const auto name = connectedPrinterName();
    // lastPrinterName starts unset, so with a printer already connected the first tick rebuilds
    // the rows once; later ticks return here until the printer changes or disconnects.
    if (name == lastPrinterName)
        return;
    lastPrinterName = name;
    loadFunctionData();
}
