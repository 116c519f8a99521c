/*
 * Switches one stacked area between two printer lists, each created when its tab is first selected
 * and kept until clean(). The tab buttons and viewDidLoad() all go through selectTab(), which
 * stores the choice in shownTab, relays appear and disappear calls to the lists, restyles the tabs
 * and refreshes the shown list. It needs both navigation bar actions, so viewDidLoad() creates
 * them before calling it. Wi-Fi configuration runs as a separate chain: network check, stored
 * password, dialog, then the printer helper. shownTab belongs to the file rather than to a screen,
 * so a new screen starts from the tab the previous one left.
 */
#include "printing/printers/KsPrinterViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxWeb.h"
#include "base/platform/QxBaseHelper.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"
#include "printer/engine/PrinterNotifications.h"
#include "printing/printers/KsBLEPrinterViewController.h"
#include "printing/printers/KsWiFiPrinterViewController.h"
#include "services/KsConfigHelper.h"
#include "services/KsPrinterHelper.h"

#include <QAction>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// 0 until a tab has been shown, which counts as Bluetooth.
int shownTab = 0;

constexpr int signHeight = 3;

// Both buttons get the same parent, which is what auto-exclusive needs to let Qt uncheck one when
// the other is checked. Clicking the checked button leaves it checked but still emits clicked, so
// selectTab() runs again and refreshes the list.
QPushButton *tabButton(const QString &title, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(name);
    button->setAccessibleName(title);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("qxRole", u"plain"_s);
    button->setMinimumHeight(QxTheme::controlHeight);
    return button;
}

} // namespace

KsPrinterViewController::KsPrinterViewController(QWidget *parent)
    : KsBaseViewController(parent)
    , viewSign { new QFrame(this), new QFrame(this) }
    , buttonBLE(tabButton(text(u"蓝牙"_s), u"buttonBLE"_s, this))
    , buttonWiFi(tabButton(text(u"WiFi"_s), u"buttonWiFi"_s, this))
    , viewBottom(new QStackedWidget(this))
{
    setObjectName(u"KsPrinterViewController"_s);
    viewBottom->setObjectName(u"viewBottom"_s);
    auto *tabs = new QGridLayout;
    tabs->setSpacing(0);
    tabs->addWidget(buttonBLE, 0, 0);
    tabs->addWidget(buttonWiFi, 0, 1);
    for (int i = 0; i < 2; ++i) {
        viewSign[i]->setObjectName(u"viewSign%1"_s.arg(i));
        viewSign[i]->setFixedHeight(signHeight);
        // A child widget does not paint its palette's Window colour by default; without this the
        // tint set below would not show.
        viewSign[i]->setAutoFillBackground(true);
        QPalette palette = viewSign[i]->palette();
        palette.setColor(QPalette::Window, QxTheme::tint());
        viewSign[i]->setPalette(palette);
        tabs->addWidget(viewSign[i], 1, i);
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(tabs);
    column->addWidget(viewBottom, 1);
    connect(buttonBLE, &QPushButton::clicked, this, &KsPrinterViewController::ble);
    connect(buttonWiFi, &QPushButton::clicked, this, &KsPrinterViewController::wifi);
    // Routes the focus events of both buttons through eventFilter() below.
    buttonBLE->installEventFilter(this);
    buttonWiFi->installEventFilter(this);
}

KsPrinterViewController::~KsPrinterViewController() = default;

bool KsPrinterViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The focus that the window hands on by itself (the screen before went) goes to the shown tab, so that
    // the ring is not taken for the selection; the Tab key and a click still reach either tab.
    if (event->type() == QEvent::FocusIn && (watched == buttonBLE || watched == buttonWiFi)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *button = static_cast<QPushButton *>(watched);
        // Before the first selectTab() neither button is checked, and the Bluetooth one counts as
        // shown.
        QPushButton *shown = buttonWiFi->isChecked() ? buttonWiFi : buttonBLE;
        // setFocus() sends a new FocusIn through this filter, but then the button is the shown
        // one, so the redirection stops after one step.
        if (button != shown && reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
            && reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason)
            shown->setFocus(Qt::OtherFocusReason);
    }
    return KsBaseViewController::eventFilter(watched, event);
}

KsPrinterViewController::Tab KsPrinterViewController::selectedTab()
{
    return shownTab == int(Tab::WiFi) ? Tab::WiFi : Tab::BLE;
}

void KsPrinterViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    addNotificationCenter(
        kDidConnectedPrinterNotification, &KsPrinterViewController::handleDidConnectedPrinterNotification);
    buttonSearchPrinter = new QAction(text(u"搜索"_s));
    buttonSearchPrinter->setObjectName(u"buttonSearchPrinter"_s);
    connect(buttonSearchPrinter, &QAction::triggered, this, &KsPrinterViewController::searchPrinter);
    buttonConfigWiFi = new QAction(text(u"配置"_s));
    buttonConfigWiFi->setObjectName(u"buttonConfigWiFi"_s);
    connect(buttonConfigWiFi, &QAction::triggered, this, &KsPrinterViewController::configWiFi);
    // "配置" stands left of "搜索" and shows on the Wi-Fi tab only.
    navigationItem()->setRightBarButtonItems({ buttonConfigWiFi, buttonSearchPrinter });
    // Comes last because selectTab() hands the search action to the list and shows or hides the
    // configuration action. While the screen has not appeared, the list is only loaded here; its
    // viewWillAppear() follows from the screen's own.
    selectTab(selectedTab());
}

void KsPrinterViewController::viewWillAppear()
{
    KsBaseViewController::viewWillAppear();
    // Only the shown list is told. The other one gets its call from selectTab() when its tab is
    // chosen.
    if (auto *list = listFor(selectedTab()))
        list->viewWillAppear();
}

void KsPrinterViewController::viewWillDisappear()
{
    // The casts give both pointers the common base type that the braced list needs. Either pointer
    // may be null if its tab was not opened, and isAppeared() keeps a list that selectTab()
    // already sent away from being told twice.
    for (auto *list : { static_cast<KsPrinterListViewController *>(blePrinterViewController),
             static_cast<KsPrinterListViewController *>(wifiPrinterViewController) }) {
        if (list && list->isAppeared())
            list->viewWillDisappear();
    }
    KsBaseViewController::viewWillDisappear();
}

void KsPrinterViewController::clean()
{
    removeNotificationCenter(kDidConnectedPrinterNotification);
    for (auto *list : { static_cast<KsPrinterListViewController *>(blePrinterViewController),
             static_cast<KsPrinterListViewController *>(wifiPrinterViewController) }) {
        if (list) {
            // teardown() runs at once, while deleteLater() destroys the widget only when control
            // is back in the event loop, so a list further up the call stack is not deleted under
            // its own feet.
            list->teardown();
            list->deleteLater();
        }
    }
    // From here on listFor() returns null, so searchPrinter() and viewWillAppear() skip the lists
    // that wait for deletion.
    blePrinterViewController = nullptr;
    wifiPrinterViewController = nullptr;
    KsBaseViewController::clean();
}

void KsPrinterViewController::handleDidConnectedPrinterNotification(const QVariant &)
{
    pop();
}

void KsPrinterViewController::ble()
{
    selectTab(Tab::BLE);
}

void KsPrinterViewController::wifi()
{
    selectTab(Tab::WiFi);
}

// Null until the tab is first selected, and again after clean(), so callers check the result.
KsPrinterListViewController *KsPrinterViewController::listFor(Tab tab)
{
    if (tab == Tab::WiFi)
        return wifiPrinterViewController;
    return blePrinterViewController;
}

void KsPrinterViewController::selectTab(Tab tab)
{
    // Written before anything else, so selectedTab() already gives the new tab to code that runs
    // during the switch.
    shownTab = int(tab);
    KsPrinterListViewController *list = listFor(tab);
    if (!list) {
        if (tab == Tab::WiFi)
            list = wifiPrinterViewController = new KsWiFiPrinterViewController(viewBottom);
        else
            list = blePrinterViewController = new KsBLEPrinterViewController(viewBottom);
        // The list gets its screen and the search action before its view loads, so both are in
        // place for its loading code.
        list->setViewController(this);
        list->setButtonItemSearch(buttonSearchPrinter);
        viewBottom->addWidget(list);
        list->loadViewIfNeeded();
    }
    KsPrinterListViewController *other = listFor(tab == Tab::WiFi ? Tab::BLE : Tab::WiFi);
    // The list being left hears of it before the stack changes pages. Going from Wi-Fi to
    // Bluetooth, the Wi-Fi list gets viewWillDisappear() first, then the Bluetooth list
    // viewWillAppear().
    if (other && other->isAppeared())
        other->viewWillDisappear();
    viewBottom->setCurrentWidget(list);
    // Choosing the shown tab again sends no second viewWillAppear(), and before the screen itself
    // has appeared the call is left to viewWillAppear() above.
    if (isAppeared() && !list->isAppeared())
        list->viewWillAppear();
    // setChecked() does not emit clicked, so this cannot re-enter selectTab(). Qt refuses to
    // uncheck the checked button of an auto-exclusive pair; when wifi() is called from code, the
    // first line has no effect and checking the Wi-Fi button then unchecks this one.
    buttonBLE->setChecked(tab == Tab::BLE);
    buttonWiFi->setChecked(tab == Tab::WiFi);
    // The shown tab's title in the tint, the other's in the secondary text colour.
    for (QPushButton *button : { buttonBLE, buttonWiFi }) {
        // Reads the checked states, so it must follow the two setChecked() calls.
        const QColor color = button->isChecked() ? QxTheme::tint() : QxTheme::secondaryTextColor(palette());
        button->setStyleSheet(u"color: %1;"_s.arg(color.name()));
    }
    viewSign[0]->setVisible(tab == Tab::BLE);
    viewSign[1]->setVisible(tab == Tab::WiFi);
    // Keeps the row's height while one bar is hidden.
    for (auto *sign : viewSign) {
        QSizePolicy policy = sign->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        sign->setSizePolicy(policy);
    }
    buttonConfigWiFi->setVisible(tab == Tab::WiFi);
    // Runs on each selection, a repeated one included, and does the same as the search button.
    list->refreshData();
}

void KsPrinterViewController::searchPrinter()
{
    if (auto *list = listFor(selectedTab()))
        list->refreshData();
}

void KsPrinterViewController::configWiFi()
{
    // The alert appears only when both are off; either one is enough to go on to the password.
    if (!QxWeb::isEnableWIFI() && !QxWeb::isEnableGPRS()) {
        showAlertViewWithTitle(text(u"提示"_s), text(u"当前没有连接到无线局域网，请前往”设置“——”无线局域网“进行设置"_s),
            text(u"取消"_s), {}, text(u"前往设置"_s), [] { QxBaseHelper::openConfig_WiFi(); });
        return;
    }
    // The stored password arrives through a callback and fills the dialog's field in advance.
    KsConfigHelper::lastKeyinWiFiPassword(this, [this](const QString &password) { showPasswordDialog(password); });
}

// The remembered password is masked like anything typed there.
void KsPrinterViewController::showPasswordDialog(const QString &password)
{
    // The answer can come after the screen is destroyed; the QPointer is then null and the typed
    // password is dropped without being stored or sent.
    showAlertViewWithTitle(text(u"一键配置"_s), text(u"请输入当前连接的局域网的密码"_s), password,
        text(u"请输入密码"_s), QxKeyboardType::Password, text(u"取消"_s), text(u"确定"_s),
        [screen = QPointer(this)](const QString &typed) {
            if (screen)
                screen->confirmPassword(typed);
        });
}

// The text goes as it was typed, an empty one too: the network decides what it takes, and a wrong password
// ends in the time-out.
void KsPrinterViewController::confirmPassword(const QString &password)
{
    // Stored before the printer answers, so the next dialog offers this password even if the
    // configuration fails.
    KsConfigHelper::setLastKeyinWiFiPassword(password);
    // The screen may be gone by the time the printer answers; the toast is shown all the same.
    const QString succeeded = text(u"配置成功"_s);
    const QString timedOut = text(u"配置超时"_s);
    // The callback holds copies of the two texts and no pointer to the screen. It learns only
    // success or failure, so every failure is shown as a time-out.
    KsPrinterHelper::beginConfigureWithPassword(password,
        [succeeded, timedOut](bool success) { QxProgress::showMarkWithDismiss(success ? succeeded : timedOut); });
}
