/*
 * Shows the company's users either to open their details or, in pick mode, to choose some and
 * return their ids. The stored list is drawn at once and again when KsUserHelper has loaded it,
 * both times through showStoredUsers(). Picks are kept in selectedUserIds and copied to the model
 * for display. The bar buttons exist only while the screen is visible, so code using them checks
 * for null, and the second one switches between creating a user and confirming.
 */
#include "library/screens/KsUserViewController.h"

#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxNavigationItem.h"
#include "library/screens/KsCreateUserViewController.h"
#include "library/screens/KsUserDetailViewController.h"
#include "library/screens/KsUserListModel.h"
#include "library/screens/KsUserTableViewCell.h"
#include "library/services/KsUserHelper.h"
#include "services/KsConfigHelper.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

QAction *barAction(const QString &name, const QString &title, QObject *parent)
{
    auto *action = new QAction(title, parent);
    action->setObjectName(name);
    return action;
}

} // namespace

KsUserViewController::KsUserViewController(QWidget *parent)
    : KsBaseTableViewController(parent)
{
    setObjectName(u"userScreen"_s);
}

KsUserViewController::~KsUserViewController() = default;

// A maximum of 0 means no limit and the minimum of 1 asks for at least one user. The screen comes
// back without a parent, ready for the caller to push.
KsUserViewController *KsUserViewController::receiverPicker(PickedBlock didSelect)
{
    auto *users = new KsUserViewController;
    users->setMode(kPickMode);
    users->setMaxSelectCount(0);
    users->setMinSelectCount(1);
    users->didSelectedUsersHandler(std::move(didSelect));
    return users;
}

bool KsUserViewController::enableSeparator() const
{
    return false;
}

bool KsUserViewController::isPicking() const
{
    return mode() == kPickMode;
}

void KsUserViewController::viewDidLoad()
{
    KsBaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"用户列表"_s));
    model = new KsUserListModel(this);
    model->setPicking(isPicking());
    QTreeView *list = tableView();
    list->setObjectName(u"tableViewUsers"_s);
    list->setAccessibleName(text(u"用户列表"_s));
    list->setModel(model);
    list->setItemDelegate(new KsUserTableViewCell(list));
    connect(list, &QTreeView::clicked, this, [this](const QModelIndex &index) { didSelectRow(index.row()); });
    // Enter on the focused row does what a click does.
    auto *enter = new QAction(list);
    enter->setObjectName(u"selectUserKey"_s);
    // Return is the main key and Enter the one on the number pad; Qt treats them as different
    // keys.
    enter->setShortcuts({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) });
    // Limits the shortcut to the time when the list itself has the focus, so Enter in another
    // widget is not taken.
    enter->setShortcutContext(Qt::WidgetShortcut);
    connect(enter, &QAction::triggered, this, [this, list] {
        if (list->currentIndex().isValid())
            didSelectRow(list->currentIndex().row());
    });
    list->addAction(enter);
    emptyNote = new QLabel(text(u"还没有用户，点击“新建”添加用户。"_s), this);
    emptyNote->setObjectName(u"labelNoUsers"_s);
    emptyNote->setAccessibleName(emptyNote->text());
    emptyNote->setAlignment(Qt::AlignCenter);
    emptyNote->setWordWrap(true);
    emptyNote->hide();
    contentLayout()->addWidget(emptyNote, 1);
    addNotificationCenter(QString(kLoginNotification), [this](const QVariant &) { loadData(); });
}

// Loading again here also shows what a pushed screen changed, such as an edited name or a newly
// created user with its mark.
void KsUserViewController::viewWillAppear()
{
    KsBaseTableViewController::viewWillAppear();
    makeBarButtons();
    loadData();
}

// With the pointers cleared, a load that ends while the screen is hidden leaves the buttons alone.
// Clearing refreshing lets the new button work at the next appearance.
void KsUserViewController::viewWillDisappear()
{
    KsBaseTableViewController::viewWillDisappear();
    navigationItem()->setRightBarButtonItems({});
    refreshButton = nullptr;
    barButton = nullptr;
    refreshing = false;
}

void KsUserViewController::clean()
{
    KsBaseTableViewController::clean();
    pickedBlock = nullptr;
}

void KsUserViewController::makeBarButtons()
{
    refreshButton = barAction(u"refreshUsers"_s, QString(), this);
    refreshButton->setIcon(QxIcon::tintedIcon(u"refresh"_s));
    refreshButton->setToolTip(text(u"刷新用户列表"_s));
    connect(refreshButton, &QAction::triggered, this, &KsUserViewController::refreshUsers);
    barButton = barAction(u"createUser"_s, text(u"新建"_s), this);
    connect(barButton, &QAction::triggered, this, [this] {
        // The action is decided at the click from the object name, which updateBarButton() changes
        // along with the title. Renaming one of these names means changing it in both places.
        if (barButton && barButton->objectName() == u"confirmUsers"_s)
            confirm();
        else
            createUser();
    });
    navigationItem()->setRightBarButtonItems({ refreshButton, barButton });
    updateBarButton();
}

// Does nothing before viewDidLoad() has made the model. The list and the empty note are shown in
// turn, never together.
void KsUserViewController::showStoredUsers()
{
    if (!model)
        return;
    model->setUsers(KsConfigHelper::userArray());
    model->setPickedIds(selectedUserIds);
    const bool empty = model->rowCount() == 0;
    tableView()->setVisible(!empty);
    emptyNote->setVisible(empty);
    updateBarButton();
}

// The first call fills the screen without waiting; the callback reads the stored list again after
// the load.
void KsUserViewController::loadData()
{
    showStoredUsers();
    QPointer<KsUserViewController> self(this);
    KsUserHelper::loadUsers([self] {
        if (self)
            self->showStoredUsers();
    });
}

// The button goes from busy to done and, after refreshDoneMsecs, back to idle. It stays disabled
// until endRefresh(), and the flag stops a second refresh in the meantime.
void KsUserViewController::refreshUsers()
{
    if (refreshing || !refreshButton)
        return;
    refreshing = true;
    refreshButton->setText(text(u"刷新中......"_s));
    refreshButton->setEnabled(false);
    showBarChanges();
    QPointer<KsUserViewController> self(this);
    KsUserHelper::loadUsers([self] {
        if (!self)
            return;
        self->showStoredUsers();
        if (self->refreshButton)
            self->refreshButton->setText(text(u"完成"_s));
        self->showBarChanges();
        QxTimer::singleShot(refreshDoneMsecs, self, [self] { self->endRefresh(); });
    });
}

void KsUserViewController::endRefresh()
{
    // Cleared before the button is checked, so the flag does not stay set when the button has
    // gone.
    refreshing = false;
    if (!refreshButton)
        return;
    // Idle, the button is its icon, so that the title keeps its room in a narrow window.
    refreshButton->setText(QString());
    refreshButton->setEnabled(true);
    showBarChanges();
}

void KsUserViewController::showBarChanges()
{
    // The bar makes its buttons from the actions when the item changes, not when an action does.
    Q_EMIT navigationItem()->changed();
}

void KsUserViewController::updateBarButton()
{
    if (!barButton || mode() > kPickMode)
        return;
    // With a minimum of 1 the button offers to create a user until the first pick, then to
    // confirm; removing the last pick turns it back. With a minimum of 0 or less it confirms from
    // the start.
    const bool confirms = isPicking() && (!selectedUserIds.isEmpty() || minSelectCount <= 0);
    barButton->setObjectName(confirms ? u"confirmUsers"_s : u"createUser"_s);
    barButton->setText(text(confirms ? u"确定"_s : u"新建"_s));
    showBarChanges();
}

void KsUserViewController::didSelectRow(int row)
{
    if (!model || row < 0 || row >= model->rowCount())
        return;
    // A copy, because the model returns a reference into its list, which the next load replaces.
    const KsUser user = model->user(row);
    if (!isPicking()) {
        auto *detail = new KsUserDetailViewController;
        detail->setUser(user);
        pushViewController(detail);
        return;
    }
    // A tap on a picked user removes it; other taps go through addPickedId() so that the maximum
    // holds.
    if (selectedUserIds.contains(user.userId()))
        selectedUserIds.removeAll(user.userId());
    else
        addPickedId(user.userId());
    model->setPickedIds(selectedUserIds);
    updateBarButton();
}

// At the limit the latest pick gives way: with a maximum of 3 and a, b, c picked, adding d leaves
// a, b, d. A maximum of 1 thus replaces the choice.
void KsUserViewController::addPickedId(const QString &userId)
{
    while (maxSelectCount > 0 && selectedUserIds.size() >= maxSelectCount)
        selectedUserIds.removeLast();
    selectedUserIds.append(userId);
}

void KsUserViewController::createUser()
{
    auto *create = new KsCreateUserViewController;
    // While picking, a new user is picked straight away. The model is not told here; its mark
    // appears when this screen returns and loads its data.
    if (isPicking()) {
        QPointer<KsUserViewController> self(this);
        create->didCreatedUserHandler([self](const QString &userId) {
            if (!self)
                return;
            self->addPickedId(userId);
            self->updateBarButton();
        });
    }
    pushViewController(create);
}

void KsUserViewController::confirm()
{
    if (minSelectCount > 0 && selectedUserIds.isEmpty()) {
        QxProgress::showMarkWithDismiss(text(u"至少选择一位用户"_s));
        return;
    }
    // Taking the block out first means it can run only once and is not lost if closing the screen
    // leads to clean(). The ids are copied for the same reason: after pop() only local values are
    // used.
    const PickedBlock block = std::exchange(pickedBlock, nullptr);
    const QStringList picked = selectedUserIds;
    pop();
    if (block)
        block(picked);
}
