/*
 * Switches between a note, a sign-in form and a label area, by whether a server is set and a login
 * is stored. After a sign-in, showLabelView leads to loadUser, which lists the stored users,
 * fetches them anew, lists them again and then syncs the labels; a login kind without a user list
 * goes straight to the sync. Work that must wait for the event loop goes through later(), with a
 * QPointer to the screen that turns null when it is destroyed. Scroll offset, selected row and
 * typed company are static, so they outlive the screen.
 */
#include "library/screens/KsLabelCloudViewController.h"

#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/QxTheme.h"
#include "base/ui/QxTween.h"
#include "library/screens/KsLabelGroupTableViewCell.h"
#include "library/screens/KsLabelListView.h"
#include "library/screens/KsLabelTableViewCell.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLoginHelper.h"
#include "library/services/KsUserHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCloudTab, "kesto.labels")

QString text(const QString &key)
{
    // The Chinese texts passed in here are lookup keys in the KsCommon table, so changing one in
    // the code also changes which entry is looked up.
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// What the tab remembers for the whole run.
struct CloudTabState
{
    // Written through a pointer that the label list holds; handleLoginNotification sets it to 0,
    // so a newly signed-in account starts at the top.
    int scrollOffset = 0;
    // Index into m_group, not a user id. It is -1 when the stored name is not among the rows, and
    // then no row is marked.
    int selectedUserRow = 0;
    // The company as typed at the last login(); resetView puts it back into the field while that
    // field is shown.
    QString factoryText;
};

// Made at the first call and kept until the program ends, which is why a pointer into it can be
// handed to the list view.
CloudTabState &state()
{
    static CloudTabState shared;
    return shared;
}

constexpr int groupWidth = 155;
constexpr int slideMsecs = 300;

bool hasStoredLogin()
{
    // A session that is not signed in now still counts when a last login name is kept, but in both
    // cases a login id must be stored too.
    return (KsLoginHelper::hasLogined() || !KsConfigHelper::lastLoginName().isEmpty())
        && !KsConfigHelper::loginId().isEmpty();
}

// On the main queue, after what runs now, as the tab's views are changed.
void later(QObject *context, std::function<void()> work)
{
    // The queued call belongs to the context object: Qt drops it if that object is destroyed
    // before the event loop gets to it.
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

// The part of a printer's name before its last "-": the model.
QString modelOfPrinterName(const QString &name)
{
    // "AB-200-0417" splits into AB, 200 and 0417 and gives "AB-200". Splitting an empty name still
    // yields one empty piece, so removeLast has something to remove; an empty name, or one without
    // "-", gives an empty model.
    QStringList pieces = name.split(u'-');
    pieces.removeLast();
    return pieces.join(u'-');
}

} // namespace

// The three pages take m_pages as their parent, so m_pages must stay declared before them in the
// class: members are initialised in the order of declaration, not in the order of this list.
KsLabelCloudViewController::KsLabelCloudViewController(QWidget *parent)
    : KsBaseViewController(parent)
    , m_pages(new QStackedWidget(this))
    , m_viewServer(new QLabel(m_pages))
    , m_viewLogin(new QWidget(m_pages))
    , m_viewLabel(new QWidget(m_pages))
{
    setObjectName(u"labelCloudScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    m_viewServer->setObjectName(u"viewServer"_s);
    m_viewServer->setWordWrap(true);
    m_viewServer->setAlignment(Qt::AlignCenter);
    m_viewServer->setMargin(QxTheme::margin * 2);
    m_viewServer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_viewLogin->setObjectName(u"viewLogin"_s);
    m_viewLabel->setObjectName(u"viewLabel"_s);
    // The first widget added becomes the current one, so the note is the page in front until
    // viewDidLoad chooses.
    m_pages->addWidget(m_viewServer);
    m_pages->addWidget(m_viewLogin);
    m_pages->addWidget(m_viewLabel);
    buildLoginForm(m_viewLogin);
    buildLabelArea(m_viewLabel);
}

KsLabelCloudViewController::~KsLabelCloudViewController() = default;

bool KsLabelCloudViewController::hasServer()
{
    // The address is trimmed first, so one made only of spaces counts as not set.
    return !QxSettings::string(QxSettings::Key::CloudRootUrl).trimmed().isEmpty();
}

void KsLabelCloudViewController::buildLoginForm(QWidget *form)
{
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(QxTheme::margin * 2, 16, QxTheme::margin * 2, QxTheme::margin);
    column->setSpacing(QxTheme::spacing * 1.5);
    // Takes the member pointer by reference, so each call both creates the field and stores it in
    // the class. The members have no initial value and must not be used before this has run.
    const auto field = [form, column](QLineEdit *&edit, const QString &name, const QString &placeholder) {
        edit = new QLineEdit(form);
        edit->setObjectName(name);
        edit->setPlaceholderText(text(placeholder));
        edit->setAccessibleName(text(placeholder));
        edit->setMinimumHeight(QxTheme::controlHeight + 6);
        edit->setMaximumWidth(420);
        column->addWidget(edit, 0, Qt::AlignHCenter);
        edit->setMinimumWidth(260);
    };
    field(m_textFieldFactoryName, u"textFieldFactoryName"_s, u"公司名称"_s);
    field(m_textFieldUsername, u"textFieldUsername"_s, u"用户名"_s);
    field(m_textFieldPassword, u"textFieldPassword"_s, u"密码"_s);
    m_textFieldFactoryName->setClearButtonEnabled(true);
    m_textFieldUsername->setClearButtonEnabled(true);
    m_textFieldPassword->setEchoMode(QLineEdit::Password);
    // Hidden until the server asks for a company: login() shows it from a callback. Its hidden
    // flag is also what resetView tests to decide whether to keep the text.
    m_textFieldFactoryName->hide();

    m_buttonLogin = new QPushButton(text(u"登录"_s), form);
    m_buttonLogin->setObjectName(u"buttonLogin"_s);
    m_buttonLogin->setAccessibleName(text(u"登录"_s));
    m_buttonLogin->setDefault(true);
    m_buttonLogin->setMinimumSize(260, QxTheme::controlHeight + 6);
    m_buttonLogin->setStyleSheet(
        u"QPushButton { background: %1; color: white; border-radius: 5px; }"_s.arg(KsBaseHelper::myBaseColor().name()));
    column->addWidget(m_buttonLogin, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // Return moves on to the next empty field, and signs in once the form is filled.
    connect(m_textFieldFactoryName, &QLineEdit::returnPressed, this, [this] { nextFieldOrLogin(m_textFieldUsername); });
    connect(m_textFieldUsername, &QLineEdit::returnPressed, this, [this] { nextFieldOrLogin(m_textFieldPassword); });
    connect(m_textFieldPassword, &QLineEdit::returnPressed, this, [this] { nextFieldOrLogin(nullptr); });
    connect(m_buttonLogin, &QPushButton::clicked, this, &KsLabelCloudViewController::login);
}

void KsLabelCloudViewController::buildLabelArea(QWidget *area)
{
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_viewGroup = new QWidget(area);
    m_viewGroup->setObjectName(u"viewGroup"_s);
    auto *groupColumn = new QVBoxLayout(m_viewGroup);
    groupColumn->setContentsMargins(0, 0, 0, 0);
    groupColumn->setSpacing(0);
    m_labelGroupTitle = new QPushButton(text(u"用户列表"_s), m_viewGroup);
    m_labelGroupTitle->setObjectName(u"labelGroupTitle"_s);
    m_labelGroupTitle->setAccessibleName(text(u"用户列表"_s));
    m_labelGroupTitle->setFlat(true);
    m_labelGroupTitle->setProperty("qxRole", u"plain"_s);
    m_labelGroupTitle->setFixedHeight(32);
    // The title starts where the names below it do.
    m_labelGroupTitle->setStyleSheet(u"text-align: left; padding-left: %1px;"_s.arg(KsLabelGroupTableViewCell::inset));
    m_tableViewGroup = new QListWidget(m_viewGroup);
    m_tableViewGroup->setObjectName(u"tableViewGroup"_s);
    m_tableViewGroup->setAccessibleName(text(u"用户列表"_s));
    m_tableViewGroup->setFrameShape(QFrame::NoFrame);
    // The delegate is a child of the list, which matters because setItemDelegate does not take
    // ownership.
    m_tableViewGroup->setItemDelegate(new KsLabelGroupTableViewCell(m_tableViewGroup));
    m_tableViewGroup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_groupSlide = new QxTween(m_viewGroup);
    groupColumn->addWidget(m_labelGroupTitle);
    groupColumn->addWidget(m_tableViewGroup, 1);
    // The side list starts closed. Its width is fixed, not left to the layout, because
    // applyGroupVisibility slides it by changing this number.
    m_viewGroup->setFixedWidth(0);
    row->addWidget(m_viewGroup);

    m_buttonLeft = new QPushButton(u"‹"_s, area);
    m_buttonLeft->setObjectName(u"buttonLeft"_s);
    m_buttonLeft->setAccessibleName(text(u"隐藏用户列表"_s));
    m_buttonLeft->setToolTip(text(u"隐藏用户列表"_s));
    m_buttonLeft->setFixedWidth(24);
    m_buttonRight = new QPushButton(u"›"_s, area);
    m_buttonRight->setObjectName(u"buttonRight"_s);
    m_buttonRight->setAccessibleName(text(u"显示用户列表"_s));
    m_buttonRight->setToolTip(text(u"显示用户列表"_s));
    m_buttonRight->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    row->addWidget(m_buttonLeft);
    row->addWidget(m_buttonRight);
    // Which of the two arrows shows depends on the login kind and on the open state, so both wait
    // for applyGroupVisibility.
    m_buttonLeft->hide();
    m_buttonRight->hide();

    auto *listColumn = new QVBoxLayout;
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    // The desktop's pull to refresh: a button above the list.
    m_refreshControl = new QPushButton(text(u"刷新模板列表"_s), area);
    m_refreshControl->setObjectName(u"refreshControl"_s);
    m_refreshControl->setAccessibleName(text(u"刷新模板列表"_s));
    m_refreshControl->setFlat(true);
    m_refreshControl->setProperty("qxRole", u"plain"_s);
    // The list keeps its scroll position in the static state through this pointer, so the position
    // is still there when the screen is made again.
    m_tableViewCloudLabel = new KsLabelListView(&state().scrollOffset, area);
    m_tableViewCloudLabel->setObjectName(u"tableViewCloudLabel"_s);
    m_tableViewCloudLabel->setAccessibleName(text(u"云目录"_s));
    // Read at the time of asking, not now: deleting needs the library mode, a signed-in session
    // and a login kind that may change the cloud, and each of these can change while the list
    // exists.
    m_tableViewCloudLabel->setCanDelete([this] {
        return mode() == quint64(Ks::LabelListMode::Library) && KsLoginHelper::hasLogined()
            && Ks::canChangeCloud(KsConfigHelper::loginType());
    });
    m_tableViewCloudLabel->setEmptyText(
        text(u"云目录中还没有标签。\n点击“刷新模板列表”同步，或在本地标签上点击上传。"_s));
    listColumn->addWidget(m_refreshControl);
    listColumn->addWidget(m_tableViewCloudLabel, 1);
    row->addLayout(listColumn, 1);

    connect(m_labelGroupTitle, &QPushButton::clicked, this, &KsLabelCloudViewController::hideGroup);
    connect(m_buttonLeft, &QPushButton::clicked, this, &KsLabelCloudViewController::hideGroup);
    connect(m_buttonRight, &QPushButton::clicked, this, &KsLabelCloudViewController::showGroup);
    connect(m_refreshControl, &QPushButton::clicked, this, &KsLabelCloudViewController::refreshData);
    // The list hands over an item, while selectUserRow works with row numbers that match m_group.
    connect(m_tableViewGroup, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { selectUserRow(m_tableViewGroup->row(item)); });
}

void KsLabelCloudViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    // Registered even when no server is set; clean() removes it again.
    addNotificationCenter(kRefreshUserNotification, &KsLabelCloudViewController::handleRefreshUserNotification);
    if (!hasServer()) {
        m_viewServer->setText(text(u"未设置云服务器：请在 settings.ini 的 [cloud] 中设置 rootUrl"_s));
        m_pages->setCurrentWidget(m_viewServer);
        // Without a server nothing below runs. The queued page changes check hasServer() too, so a
        // later login or logout notification cannot bring up another page over the note.
        return;
    }
    m_pages->setCurrentWidget(m_viewLabel);
    // Both calls only queue their page change, so the label page set above stays current until the
    // event loop runs them.
    if (hasStoredLogin())
        showLabelView();
    else
        showLoginView();
    resetLabel();
    showLabelGroup(KsConfigHelper::isShowLabelGroups());
}

void KsLabelCloudViewController::viewWillAppear()
{
    KsBaseViewController::viewWillAppear();
    // Runs at each appearance, so a typed password does not survive leaving the tab and coming
    // back.
    resetView();
}

void KsLabelCloudViewController::viewWillDisappear()
{
    KsBaseViewController::viewWillDisappear();
    // The same cleanup as when the labels screen hides only this tab, so it has to tolerate being
    // called twice.
    tabWillHide();
}

void KsLabelCloudViewController::tabWillHide()
{
    lostFirstResponder();
    // Skipped when no refresh is under way, since stopRefreshControl would otherwise start a timer
    // for nothing.
    if (m_isRefreshing)
        stopRefreshControl();
}

void KsLabelCloudViewController::networkDidChanged()
{
    KsBaseViewController::networkDidChanged();
    resetLabel();
}

void KsLabelCloudViewController::clean()
{
    removeNotificationCenter(kRefreshUserNotification);
    KsBaseViewController::clean();
}

void KsLabelCloudViewController::handleLoginNotification(const QVariant &)
{
    // Must come before showLabelView, whose queued work goes on to load the new account's list.
    state().scrollOffset = 0;
    showLabelView();
}

void KsLabelCloudViewController::handleLogoutNotification(const QVariant &)
{
    // Only the password is emptied; the user name stays for the next sign-in.
    m_textFieldPassword->clear();
    showLoginView();
}

void KsLabelCloudViewController::handleRefreshCloudLabelNotification(const QVariant &)
{
    resetLabel();
}

void KsLabelCloudViewController::handleDidUploadedLabelNotification(const QVariant &)
{
    // An upload changes the catalogue on the server, so it is synced again. There is nothing to do
    // afterwards, hence the empty completion.
    loadNewCloudTemplate({});
}

void KsLabelCloudViewController::handleRefreshUserNotification(const QVariant &)
{
    loadUser();
}

void KsLabelCloudViewController::resetView()
{
    m_textFieldFactoryName->setText(state().factoryText);
    m_textFieldPassword->clear();
    // The company survives only while the server has asked for one.
    if (m_textFieldFactoryName->isHidden())
        m_textFieldFactoryName->clear();
    // A name typed at an earlier sign-in wins over the guess from the printer below.
    if (!KsConfigHelper::lastKeyinName().isEmpty()) {
        m_textFieldUsername->setText(KsConfigHelper::lastKeyinName());
        return;
    }
    QString printerName;
    // A Bluetooth printer goes before a Wi-Fi one, and only the first of each list counts. With
    // neither, the name stays empty and so does the model looked up below.
    if (const QList<QxPrinter> ble = KsConfigHelper::connectedBLEPrinterArray(); !ble.isEmpty())
        printerName = ble.first().name();
    else if (const QList<QxPrinter> wifi = KsConfigHelper::connectedWiFiPrinterArray(); !wifi.isEmpty())
        printerName = wifi.first().name();
    QString company = KsConfigHelper::printerConFactoryDictionary().value(modelOfPrinterName(printerName)).toString();
    // Reached when the model is not in the dictionary or its entry is empty.
    if (company.isEmpty())
        company = KsBaseHelper::myDefaultFactoryName();
    m_textFieldUsername->setText(company);
}

void KsLabelCloudViewController::lostFirstResponder()
{
    if (QWidget *focused = focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

void KsLabelCloudViewController::clickBackground()
{
    lostFirstResponder();
}

void KsLabelCloudViewController::showLabelView()
{
    QPointer<KsLabelCloudViewController> self(this);
    // The server is checked when the work runs, not when it was queued. The label files are
    // reloaded before loadUser, so the local state is fresh before anything is fetched.
    later(this, [self] {
        if (!self || !hasServer())
            return;
        self->m_pages->setCurrentWidget(self->m_viewLabel);
        KsLabelHelper::reloadCloudLabelFiles();
        self->loadUser();
    });
}

void KsLabelCloudViewController::showLoginView()
{
    QPointer<KsLabelCloudViewController> self(this);
    later(this, [self] {
        if (self && hasServer())
            self->m_pages->setCurrentWidget(self->m_viewLogin);
    });
}

void KsLabelCloudViewController::nextFieldOrLogin(QLineEdit *next)
{
    // From the password field Return always signs in: an open login has none.
    QList<QLineEdit *> after;
    // From the company field both later fields are checked in order. If resetView has already
    // filled in the user name and the password is empty, Return jumps over the name straight to
    // the password.
    if (next == m_textFieldUsername)
        after = { m_textFieldUsername, m_textFieldPassword };
    else if (next)
        after = { next };
    for (QLineEdit *field : after) {
        if (field->text().isEmpty()) {
            field->setFocus();
            return;
        }
    }
    login();
}

void KsLabelCloudViewController::applyGroupVisibility(bool show)
{
    // The second test catches a list whose hidden state does not match the flag. Comparing the
    // flag alone would skip the slide when the flag already holds the wanted value but the widget
    // does not.
    const bool changed = m_isShowGroup != show || m_viewGroup->isHidden() == show;
    m_isShowGroup = show;
    // The arrows and the compact cells are set even when the list does not move, because the login
    // kind or the width of the screen may have changed since the last call.
    m_buttonLeft->setVisible(show);
    m_buttonRight->setVisible(!show && Ks::hasUserList(KsConfigHelper::loginType()));
    // A tenth of the screen's width but at least 24: a width of 800 gives 80, a width of 200 gives
    // 24.
    m_buttonRight->setFixedWidth(std::max(24, width() / 10));
    m_tableViewCloudLabel->cell()->setCompact(show);
    if (!changed)
        return;
    // The list slides in or out from the left edge.
    const int from = m_viewGroup->isHidden() ? 0 : m_viewGroup->width();
    const int to = show ? groupWidth : 0;
    m_viewGroup->setFixedWidth(from);
    // Shown before the slide in both directions: when closing, the list must stay visible while it
    // shrinks, and only the final callback hides it.
    m_viewGroup->show();
    QPointer<QWidget> group(m_viewGroup);
    // Halfway through opening, the width is 0 + int(155 * 0.5) = 77; halfway through closing it is
    // 155 + int(-77.5) = 78, since int cuts towards zero. The callbacks hold a QPointer to the
    // list widget.
    m_groupSlide->start(
        slideMsecs, [group, from, to](double progress) { group->setFixedWidth(from + int((to - from) * progress)); },
        [group, show] { group->setVisible(show); });
}

void KsLabelCloudViewController::showLabelGroup(bool show)
{
    // For a login kind without a user list the stored setting is left as it is, so the choice is
    // still there after signing in with a kind that has one.
    if (!Ks::hasUserList(KsConfigHelper::loginType()))
        return;
    KsConfigHelper::setIsShowLabelGroups(show);
    applyGroupVisibility(show);
    // Needed after the flag has changed, because resetLabel turns the cells' action on or off by
    // it.
    resetLabel();
}

void KsLabelCloudViewController::hideGroup()
{
    showLabelGroup(false);
}

void KsLabelCloudViewController::showGroup()
{
    showLabelGroup(true);
}

void KsLabelCloudViewController::loadUser()
{
    // Closes the side list at once, without a slide, and without touching the stored setting.
    if (!Ks::hasUserList(KsConfigHelper::loginType())) {
        m_isShowGroup = false;
        // A slide still running would go on setting the width after it is put to 0 below.
        m_groupSlide->stop();
        m_viewGroup->setFixedWidth(0);
        m_viewGroup->hide();
        m_buttonLeft->hide();
        m_buttonRight->hide();
        m_tableViewCloudLabel->cell()->setCompact(false);
        loadNewCloudTemplate({});
        return;
    }
    showLabelGroup(KsConfigHelper::isShowLabelGroups());
    QPointer<KsLabelCloudViewController> self(this);
    // The stored users are listed first, so the list has rows while the fetch runs; loadNewUser
    // then fills it a second time. The label sync waits for both.
    loadUserCache([self] {
        if (!self)
            return;
        self->loadNewUser([self] {
            if (self)
                self->loadNewCloudTemplate({});
        });
    });
}

std::pair<QStringList, int> KsLabelCloudViewController::userRows(qint64 loginType)
{
    QStringList rows;
    int selected = 0;
    const QString username = KsConfigHelper::username();
    const QList<KsUser> users = KsConfigHelper::userArray();
    // The company itself is put in front of its users, so each user's row is one more than the
    // index in the user list. With users a and b and company F, the rows are F, a, b, and user b
    // has index 1 and row 2. A name that is not among the users leaves row 0, the company,
    // selected.
    if (loginType == 1 || loginType == 2) {
        for (const KsUser &user : users)
            rows.append(user.username());
        if (!username.isEmpty() && rows.contains(username))
            selected = int(rows.indexOf(username)) + 1;
        rows.prepend(KsConfigHelper::factoryName());
    } else if (loginType == 6) {
        for (const KsUser &user : users) {
            if (user.allowOpenAccess())
                rows.append(user.username());
        }
        // A stored name outside the open list selects no row, so every row can still be tapped.
        selected = int(rows.indexOf(username));
    }
    return { rows, selected };
}

void KsLabelCloudViewController::loadUserCache(Block completion)
{
    const auto [rows, selected] = userRows(KsConfigHelper::loginType());
    // The rows and the selected row are replaced right away, while the widget is rebuilt in the
    // queued call. The completion runs after that rebuild, so it can count on the list being
    // filled.
    m_group = rows;
    state().selectedUserRow = selected;
    QPointer<KsLabelCloudViewController> self(this);
    later(this, [self, completion = std::move(completion)] {
        if (!self)
            return;
        self->reloadGroupRows();
        if (completion)
            completion();
    });
}

void KsLabelCloudViewController::reloadGroupRows()
{
    m_tableViewGroup->clear();
    for (int row = 0; row < m_group.size(); ++row) {
        auto *item = new QListWidgetItem(m_group[row], m_tableViewGroup);
        // The mark is kept as item data for the delegate and is separate from the list widget's
        // own selection, so a click alone does not move it.
        item->setData(KsLabelGroupTableViewCell::SelectedRole, row == state().selectedUserRow);
        item->setData(Qt::AccessibleTextRole, m_group[row]);
    }
}

void KsLabelCloudViewController::loadNewUser(Block completion)
{
    QPointer<KsLabelCloudViewController> self(this);
    // The lambda is mutable so that it can move the completion on to loadUserCache. Only its first
    // run is sure to carry the completion.
    KsUserHelper::loadUsers([self, completion = std::move(completion)]() mutable {
        if (self)
            self->loadUserCache(std::move(completion));
    });
}

void KsLabelCloudViewController::loadNewCloudTemplate(Block completion)
{
    // Signed out there is nothing to fetch, but the completion still runs, at once; otherwise
    // refreshData would leave its button disabled.
    if (!KsLoginHelper::hasLogined()) {
        if (completion)
            completion();
        return;
    }
    QPointer<KsLabelCloudViewController> self(this);
    // The files are reloaded even if the screen is gone by then, as they do not belong to it; only
    // the completion depends on the screen. The list is not refilled here.
    KsLabelHelper::loadCloudLabels([self, completion = std::move(completion)] {
        KsLabelHelper::reloadCloudLabelFiles();
        if (self && completion)
            completion();
    });
}

void KsLabelCloudViewController::resetLabel()
{
    QPointer<KsLabelCloudViewController> self(this);
    // The mode, the group flag and the labels are read when the queued call runs, so several calls
    // in a row all show the latest state.
    later(this, [self] {
        if (!self)
            return;
        // Options go in before the labels, so the rows are filled with the right mode and action
        // setting.
        self->m_tableViewCloudLabel->labelModel()->setOptions(
            { .mode = Ks::LabelListMode(self->mode()), .showAction = !self->m_isShowGroup, .showSign = false });
        self->m_tableViewCloudLabel->resetLabel(KsLabelHelper::cloudLabels());
    });
}

void KsLabelCloudViewController::login()
{
    // All three are stored before the network check, so resetView can bring the typed values back
    // even if the sign-in is never tried.
    state().factoryText = m_textFieldFactoryName->text();
    KsConfigHelper::setLastLoginName(m_textFieldUsername->text());
    KsConfigHelper::setLastKeyinName(m_textFieldUsername->text());
    QPointer<KsLabelCloudViewController> self(this);
    KsBaseHelper::checkNetworkInViewController(this, [self](bool granted) {
        if (!self || !granted)
            return;
        self->lostFirstResponder();
        QxProgress::showState(text(u"正在登录云目录……"_s));
        // The first callback brings up the company field and puts the cursor there; the user then
        // signs in again with it filled in.
        KsLoginHelper::loginWithUsername(self->m_textFieldUsername->text(), self->m_textFieldFactoryName->text(),
            self->m_textFieldPassword->text(),
            [self] {
                if (!self)
                    return;
                self->m_textFieldFactoryName->show();
                self->m_textFieldFactoryName->setFocus();
            },
            {});
    });
}

void KsLabelCloudViewController::selectUserRow(int row)
{
    // A click on the row already marked does nothing, so no second sign-in starts for the same
    // user. When the marked row is -1, each valid row passes.
    if (row < 0 || row >= m_group.size() || row == state().selectedUserRow)
        return;
    const qint64 loginType = KsConfigHelper::loginType();
    const QString username = m_group[row];
    const QString factoryName
        = (loginType == 1 || loginType == 2) && row == 0 ? QString() : KsConfigHelper::factoryName();
    QPointer<KsLabelCloudViewController> self(this);
    // Shared by the two paths below: one calls it directly, the other after the password lookup,
    // when the screen may be gone.
    const auto signIn = [self, username, factoryName, row](const QString &password) {
        if (!self)
            return;
        QxProgress::showLoad();
        KsLoginHelper::loginWithUsername(username, factoryName, password, {}, [self, row] {
            // The mark moves only in this callback, so until it runs the former user stays marked.
            // The row goes into the static state even if the screen is gone, while the redraw
            // needs the screen.
            state().selectedUserRow = row;
            if (self)
                self->reloadGroupRows();
        });
    };
    // This kind signs in with an empty password, so the lookup is skipped.
    if (loginType == 6) {
        signIn(QString());
        return;
    }
    const QString server = KsBaseHelper::myServerName();
    QxCache::passwordWithUsername(server, server, this, [signIn](const QString &password) {
        if (password.isNull())
            qCInfo(lcCloudTab) << "切换用户：没有保存的密码";
        signIn(password);
    });
}

void KsLabelCloudViewController::refreshData()
{
    m_isRefreshing = true;
    m_refreshControl->setText(text(u"刷新中......"_s));
    // Keeps a second refresh from starting before this one has ended; stopRefreshControl enables
    // the button again.
    m_refreshControl->setEnabled(false);
    QPointer<KsLabelCloudViewController> self(this);
    loadNewCloudTemplate([self] {
        if (!self)
            return;
        // Stays readable for the half second that stopRefreshControl waits. If the tab was hidden
        // during the load, this text still appears late and the stop that follows resets it again.
        self->m_refreshControl->setText(text(u"完成"_s));
        self->stopRefreshControl();
    });
}

void KsLabelCloudViewController::stopRefreshControl()
{
    QPointer<KsLabelCloudViewController> self(this);
    QxTimer::singleShot(500, this, [self] {
        if (!self)
            return;
        // Cleared together with the button's text, so m_isRefreshing stays true during the wait as
        // well.
        self->m_isRefreshing = false;
        self->m_refreshControl->setText(text(u"刷新模板列表"_s));
        self->m_refreshControl->setEnabled(true);
    });
}
