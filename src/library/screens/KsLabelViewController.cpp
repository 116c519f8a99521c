/*
 * Hosts the local and cloud label lists as two tabs in a stacked widget, with a sliding underline,
 * a search button and the navigation bar's account and sort actions. A tab's screen is made when
 * it is first chosen and kept until clean tears it down. local and cloud record the choice in a
 * static, prepare the page and then call showTab, which expects that page to exist. resetView and
 * resetButtonTitle rebuild the bar and the tab titles in queued calls that read the state as it is
 * when they run, so hooks and notifications may call them freely.
 */
#include "library/screens/KsLabelViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"
#include "base/ui/QxTween.h"
#include "library/screens/KsLabelCloudViewController.h"
#include "library/screens/KsLabelLocalViewController.h"
#include "library/screens/KsSearchLabelViewController.h"
#include "library/screens/LabelListRules.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLoginHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcLabels, "kesto.labels")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// 1 is the local tab, 2 the cloud tab, and 0 means that none was chosen yet, which opens the local
// one. Being static, it carries the choice over to the next screen.
int &rememberedTab()
{
    static int tab = 0;
    return tab;
}

// Runs the work from the event loop, after the current handler has returned. Qt drops the call if
// the context object is deleted first.
void later(QObject *context, std::function<void()> work)
{
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

constexpr int slideMsecs = 300;

// A count of 12 puts "12" in place of the %lu in the translated text; a count of 0 uses the plain
// title, so no "(0)" is shown.
QString countedTitle(const QString &key, const QString &plain, qsizetype count)
{
    return count > 0 ? text(key).replace(u"%lu"_s, QString::number(count)) : text(plain);
}

} // namespace

KsLabelViewController::KsLabelViewController(QWidget *parent)
    : KsBaseViewController(parent)
    , m_buttonLocal(new QPushButton(this))
    , m_buttonCloud(new QPushButton(this))
    , m_buttonSearch(new QPushButton(this))
    , m_signTrack(new QWidget(this))
    , m_signSlide(new QxTween(this))
    , m_viewBottom(new QStackedWidget(this))
{
    setObjectName(u"labelScreen"_s);
    m_buttonLocal->setObjectName(u"buttonLocal"_s);
    m_buttonCloud->setObjectName(u"buttonCloud"_s);
    m_buttonSearch->setObjectName(u"buttonSearch"_s);
    // The underline is a child of the track and in no layout, because placeSign moves it by hand.
    m_viewSign = new QWidget(m_signTrack);
    m_viewSign->setObjectName(u"viewSign"_s);
    m_viewBottom->setObjectName(u"viewBottom"_s);
    for (QPushButton *tab : { m_buttonLocal, m_buttonCloud }) {
        tab->setFlat(true);
        // Tabs, not boxed buttons: the underline says which one is chosen.
        tab->setProperty("qxRole", u"plain"_s);
        tab->setMinimumHeight(QxTheme::controlHeight + 6);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    m_buttonSearch->setIcon(QxIcon::tintedIcon(u"search"_s));
    m_buttonSearch->setFlat(true);
    m_buttonSearch->setProperty("qxRole", u"plain"_s);
    m_buttonSearch->setFixedSize(QxTheme::controlHeight + 6, QxTheme::controlHeight + 6);
    m_signTrack->setFixedHeight(2);
    m_signTrack->installEventFilter(this);
    // A plain widget paints no background of its own; with this it fills itself with the Window
    // colour set below.
    m_viewSign->setAutoFillBackground(true);
    QPalette sign = m_viewSign->palette();
    sign.setColor(QPalette::Window, KsBaseHelper::myBaseColor());
    m_viewSign->setPalette(sign);

    m_tabs = new QGridLayout;
    m_tabs->setContentsMargins(QxTheme::margin, 0, QxTheme::margin, 0);
    m_tabs->setSpacing(0);
    m_tabs->addWidget(m_buttonLocal, 0, 0);
    m_tabs->addWidget(m_buttonCloud, 0, 1);
    m_tabs->addWidget(m_buttonSearch, 0, 2);
    // The track spans only the two tab columns. Their equal stretch makes each tab about half of
    // it, which placeSign relies on.
    m_tabs->addWidget(m_signTrack, 1, 0, 1, 2);
    m_tabs->setColumnStretch(0, 1);
    m_tabs->setColumnStretch(1, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(m_tabs);
    column->addWidget(m_viewBottom, 1);

    connect(m_buttonLocal, &QPushButton::clicked, this, &KsLabelViewController::local);
    connect(m_buttonCloud, &QPushButton::clicked, this, &KsLabelViewController::cloud);
    connect(m_buttonSearch, &QPushButton::clicked, this, &KsLabelViewController::startSearch);
}

KsLabelViewController::~KsLabelViewController() = default;

// One maker serves all label screens; while it is empty, resetView leaves the account action out.
KsLabelViewController::ScreenMaker &KsLabelViewController::accountMaker()
{
    static ScreenMaker maker;
    return maker;
}

void KsLabelViewController::setAccountScreenMaker(ScreenMaker maker)
{
    accountMaker() = std::move(maker);
}

const KsLabelViewController::ScreenMaker &KsLabelViewController::accountScreenMaker()
{
    return accountMaker();
}

int KsLabelViewController::currentTab()
{
    return rememberedTab();
}

void KsLabelViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"标签模板"_s));
    m_buttonSearch->setToolTip(text(u"搜索标签"_s));
    m_buttonSearch->setAccessibleName(text(u"搜索标签"_s));
    m_buttonLocal->setAccessibleName(text(u"本地目录"_s));
    m_buttonCloud->setAccessibleName(text(u"云目录"_s));
    if (rememberedTab() == 2)
        cloud();
    else
        local();
}

void KsLabelViewController::viewWillAppear()
{
    KsBaseViewController::viewWillAppear();
    resetButtonTitle();
    resetView();
    // The cloud page is refreshed on each return to this screen, but only while it is the chosen
    // tab.
    if (m_cloud && rememberedTab() == 2)
        m_cloud->resetView();
}

void KsLabelViewController::viewWillDisappear()
{
    KsBaseViewController::viewWillDisappear();
    // Told even when the local tab is showing, as long as the cloud page was ever made.
    if (m_cloud)
        m_cloud->tabWillHide();
}

void KsLabelViewController::networkDidChanged()
{
    KsBaseViewController::networkDidChanged();
    KsLoginHelper::checkLoginId();
}

void KsLabelViewController::clean()
{
    // The tabs are no screens of the stack: their life ends with this one.
    for (QxBaseViewController *tab : std::initializer_list<QxBaseViewController *> { m_local, m_cloud }) {
        // A tab that was never chosen is still null. The tabs go before the base class cleans up
        // this screen.
        if (tab)
            tab->teardown();
    }
    KsBaseViewController::clean();
}

void KsLabelViewController::handleSelectLabelPathNotification(const QVariant &)
{
    pop();
}

void KsLabelViewController::handleLoginNotification(const QVariant &)
{
    resetView();
}

void KsLabelViewController::handleLogoutNotification(const QVariant &)
{
    resetView();
}

void KsLabelViewController::handleRefreshLocalLabelNotification(const QVariant &)
{
    resetButtonTitle();
}

void KsLabelViewController::handleRefreshCloudLabelNotification(const QVariant &)
{
    resetButtonTitle();
}

void KsLabelViewController::handleDidRevicedLabelNotification(const QVariant &object)
{
    KsBaseViewController::handleDidRevicedLabelNotification(object);
    // Without a local tab there is nothing to rescan for yet; its own viewDidLoad asks for a scan
    // when it is made.
    if (m_local)
        m_local->loadData();
}

void KsLabelViewController::placeTab(QWidget *tab)
{
    m_viewBottom->addWidget(tab);
}

void KsLabelViewController::local()
{
    rememberedTab() = 1;
    if (m_cloud)
        m_cloud->lostFirstResponder();
    if (!m_local) {
        m_local = new KsLabelLocalViewController;
        // The mode must be set before the view loads, because the list's options and its right to
        // delete depend on it.
        m_local->setMode(mode());
        placeTab(m_local);
        m_local->loadViewIfNeeded();
    }
    // The cloud page is told that it is being hidden before showTab switches the stack.
    if (m_cloud)
        m_cloud->tabWillHide();
    resetView();
    showTab(1);
}

void KsLabelViewController::cloud()
{
    rememberedTab() = 2;
    if (!m_cloud) {
        m_cloud = new KsLabelCloudViewController;
        m_cloud->setMode(mode());
        placeTab(m_cloud);
        m_cloud->loadViewIfNeeded();
    }
    m_cloud->lostFirstResponder();
    // Unlike the local tab, the cloud page is refreshed every time it is chosen, not only when it
    // is made.
    m_cloud->resetView();
    resetView();
    showTab(2);
}

void KsLabelViewController::showTab(int tab)
{
    const QString chosen = u"QPushButton { color: %1; }"_s.arg(KsBaseHelper::myBaseColor().name());
    const QString other = u"QPushButton { color: %1; }"_s.arg(QColor(Qt::darkGray).name());
    m_buttonLocal->setStyleSheet(tab == 1 ? chosen : other);
    m_buttonCloud->setStyleSheet(tab == 2 ? chosen : other);
    // The underline slides under the chosen tab's button.
    const double from = m_signAt;
    const double to = tab == 2 ? 1.0 : 0.0;
    if (from != to)
        m_signSlide->start(slideMsecs, [this, from, to](double progress) { placeSign(from + (to - from) * progress); });
    // The cast gives both branches one type, as the two page classes are unrelated pointers to the
    // conditional operator.
    QWidget *page = tab == 2 ? static_cast<QWidget *>(m_cloud) : m_local;
    m_viewBottom->setCurrentWidget(page);
    update();
}

// Takes 0 for the local tab and 1 for the cloud tab, with fractions during a slide: on a 600 wide
// track the underline is 300 wide, and 0.5 puts it at x 150. The position is kept so that a resize
// can apply it again.
void KsLabelViewController::placeSign(double at)
{
    m_signAt = at;
    const int half = m_signTrack->width() / 2;
    m_viewSign->setGeometry(int(half * at), 0, half, m_signTrack->height());
}

bool KsLabelViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The underline's geometry is in pixels, so a new track width needs it computed again from the
    // kept fraction.
    if (watched == m_signTrack && event->type() == QEvent::Resize)
        placeSign(m_signAt);
    return KsBaseViewController::eventFilter(watched, event);
}

// Made at first use and then reused, so the trigger is connected once however often the bar is
// rebuilt.
QAction *KsLabelViewController::accountButton()
{
    if (!m_buttonAccount) {
        m_buttonAccount = new QAction(this);
        m_buttonAccount->setObjectName(u"buttonAccount"_s);
        m_buttonAccount->setProperty("qxElidable", true);
        connect(m_buttonAccount, &QAction::triggered, this, &KsLabelViewController::account);
    }
    return m_buttonAccount;
}

QAction *KsLabelViewController::sortButton()
{
    if (!m_buttonSort) {
        m_buttonSort = new QAction(text(u"排序"_s), this);
        m_buttonSort->setObjectName(u"buttonSort"_s);
        m_buttonSort->setToolTip(text(u"排序条件"_s));
        connect(m_buttonSort, &QAction::triggered, this, &KsLabelViewController::sort);
    }
    return m_buttonSort;
}

void KsLabelViewController::resetView()
{
    QPointer<KsLabelViewController> self(this);
    later(this, [self] {
        if (!self)
            return;
        // Read here and not at the call, so after a quick change of tabs the bar matches the last
        // one chosen.
        const bool onCloud = rememberedTab() == 2;
        // True for a typed login or a remembered login name, but in both cases only with a login
        // id. The account action can therefore show while the user is offline.
        const bool stored = ((KsLoginHelper::hasLogined() && KsConfigHelper::loginType() > 0)
                                || !KsConfigHelper::lastLoginName().isEmpty())
            && !KsConfigHelper::loginId().isEmpty();
        QList<QAction *> items;
        if (self->mode() == quint64(Ks::LabelListMode::Library) && stored && accountScreenMaker()) {
            QString name = KsConfigHelper::username();
            if (name.isEmpty())
                name = KsConfigHelper::factoryName();
            // The whole name while the bar has room; the bar elides it only in a narrow window.
            QAction *account = self->accountButton();
            account->setText(name);
            account->setToolTip(name);
            items.append(account);
        }
        // Only the local list can be sorted from here, so the cloud tab's bar has no sort action.
        if (!onCloud)
            items.append(self->sortButton());
        self->navigationItem()->setRightBarButtonItems(items);
    });
}

void KsLabelViewController::resetButtonTitle()
{
    QPointer<KsLabelViewController> self(this);
    later(this, [self] {
        if (!self)
            return;
        self->m_buttonLocal->setText(
            countedTitle(u"本地目录 (%lu)"_s, u"本地目录"_s, KsLabelHelper::localLabels().size()));
        // Without a login or a remembered login name the count is forced to 0, which gives the
        // plain title even if cloud labels are still held.
        const bool shows = KsLoginHelper::hasLogined() || !KsConfigHelper::lastLoginName().isEmpty();
        self->m_buttonCloud->setText(
            countedTitle(u"云目录 (%lu)"_s, u"云目录"_s, shows ? KsLabelHelper::cloudLabels().size() : 0));
    });
}

void KsLabelViewController::account()
{
    // The account action may be there because of a remembered login alone, so the live login is
    // checked before the screen is opened.
    if (!KsLoginHelper::hasLogined()) {
        showAlertViewWithTitle(text(u"提示"_s), text(u"当前为离线模式\n请检查网络连接后重试！"_s), text(u"知道了"_s));
        return;
    }
    if (const ScreenMaker &make = accountScreenMaker())
        pushViewController(make());
    else
        qCInfo(lcLabels) << "账户界面尚未接入";
}

void KsLabelViewController::sort()
{
    // The bar is rebuilt in a queued call, so the sort action can still be there just after a
    // switch to the cloud tab; the tab is therefore checked again.
    if (rememberedTab() != 2 && m_local)
        m_local->sortLabel();
}

void KsLabelViewController::startSearch()
{
    pushViewController(new KsSearchLabelViewController);
}
