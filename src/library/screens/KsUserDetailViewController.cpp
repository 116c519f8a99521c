/*
 * Shows one user as sections of editable rows and carries each edit to the server through
 * KsUserHelper. The rows are built from shownUser and KsConfigHelper, and each calls one of the
 * edit, switch or remove methods. Accepted changes of name, phone or open access go through
 * keep(), which updates shownUser and the stored list and rebuilds the rows; the password and
 * default-user paths only rebuild them. setUser() has to come before the screen appears. Prompts
 * and replies can outlast the screen, so their callbacks hold it in a QPointer and check it first.
 */
#include "library/screens/KsUserDetailViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"
#include "library/screens/UserFieldPrompt.h"
#include "library/services/KsUserHelper.h"
#include "services/KsConfigHelper.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Login type 1 is the company login; the open-access section depends on it.
bool isCompanyLogin()
{
    return KsConfigHelper::loginType() == 1;
}

// Makes a new record instead of editing one: the id and the manage-password state carry over, the
// other three come from the caller. As the result is a separate object, keep() can assign it to
// shownUser even though it was made from shownUser.
KsUser changedUser(const KsUser &user, const QString &username, const QString &userPhone, qint32 userFlag)
{
    return KsUser::userWithUserId(user.userId(), username, userPhone, userFlag, user.hasManagePassword());
}

} // namespace

KsUserDetailViewController::KsUserDetailViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"userDetailScreen"_s);
}

KsUserDetailViewController::~KsUserDetailViewController() = default;

void KsUserDetailViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"用户详情"_s));
}

// Rebuilt at each appearance, because the login type and the default user live in KsConfigHelper
// and can change while another screen is on top.
void KsUserDetailViewController::viewWillAppear()
{
    KsBaseDetailViewController::viewWillAppear();
    loadFunctionData();
}

void KsUserDetailViewController::loadFunctionData()
{
    using Row = KsCellFunction;
    const QString eol = u"\n"_s;
    // Without this each rebuild would add the sections again below the old ones.
    treeFunctions.clear();
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(),
        { Row::functionWithTitleValueEditCell(text(u"用户名称"_s), shownUser.username(), [this] { editName(); }),
            Row::functionWithTitleValueEditCell(
                text(u"用户电话"_s), shownUser.userPhone(), [this] { editPhone(); }) }));
    // The password rows pass an empty value, so no current password is displayed.
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(),
        { Row::functionWithTitleValueEditCell(text(u"修改管理密码"_s), QString(),
              [this] { editPassword(KsUserHelper::kManagePassword, u"修改管理密码"_s, u"请输入新的管理密码"_s); }),
            Row::functionWithTitleValueEditCell(text(u"修改用户密码"_s), QString(),
                [this] { editPassword(KsUserHelper::kUserPassword, u"修改用户密码"_s, u"请输入新的用户密码"_s); }) }));
    if (isCompanyLogin()) {
        const bool open = shownUser.allowOpenAccess();
        QList<std::shared_ptr<KsCellFunction>> rows { Row::functionWithTitleSwitchCell(
            text(u"允许公开访问"_s), open, [this](bool isOn) { switchOpenAccess(isOn); }) };
        // The default-user switch is offered only while the user is open to public access. The
        // footer gains its matching sentence under the same condition, so the two should change
        // together.
        if (open) {
            rows.append(Row::functionWithTitleSwitchCell(text(u"默认访问用户"_s),
                shownUser.userId() == KsConfigHelper::defaultUserId(), [this](bool isOn) { switchDefaultUser(isOn); }));
        }
        QString footer = text(
            u"此功能需要厂商开启公开访问后才能使用。\n开启后，此用户将出现在厂商的公开用户列表中，如不需要公开此用户的信息，可以关闭该选项。"_s);
        if (open)
            footer += u"\n"_s + text(u"默认用户将作为厂商公开登录时默认展示的用户。"_s);
        treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(), QVariant(footer + eol), rows));
    }
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(),
        { Row::functionWith1ButtonCell(
            text(u"删除该用户"_s), QxTheme::destructive(), QColor(Qt::transparent), true, [this] { removeUser(); }) }));
    reloadData();
}

// userArray() is copied into a local list, so the edited copy has to be written back. A user whose
// id is not in the stored list is not added; then only shownUser changes.
void KsUserDetailViewController::keep(const KsUser &changed)
{
    shownUser = changed;
    QList<KsUser> users = KsConfigHelper::userArray();
    for (KsUser &stored : users) {
        if (stored.userId() == changed.userId())
            stored = changed;
    }
    KsConfigHelper::setUserArray(users);
    loadFunctionData();
}

// An empty name is refused with a message, and an unchanged one ends without a request.
void KsUserDetailViewController::editName()
{
    KsUserFields::prompt(this,
        { u"修改用户名称"_s, u"请输入新的用户名称"_s, shownUser.username(), QxKeyboardType::Default },
        [self = QPointer(this)](const QString &entry) {
            if (!self)
                return;
            if (entry.isEmpty())
                return QxProgress::showMarkWithDismiss(text(u"用户名称不得为空！"_s));
            if (entry == self->shownUser.username())
                return;
            KsUserHelper::modifyUserForId(
                self->shownUser.userId(), entry, u""_s, KsUserHelper::OutcomeBlock([self, entry](bool succeeded) {
                    if (self && succeeded) {
                        // The other fields are read from shownUser when the reply arrives, not
                        // when the request was sent, so a phone change accepted in between is
                        // kept.
                        const KsUser &user = self->shownUser;
                        self->keep(changedUser(user, entry, user.userPhone(), user.userFlag()));
                    }
                }));
        });
}

// Works as editName() does: an unchanged number sends nothing, and a refused change leaves both
// shownUser and the stored list alone.
void KsUserDetailViewController::editPhone()
{
    KsUserFields::prompt(this,
        { u"修改用户电话号码"_s, u"请输入新的电话号码"_s, shownUser.userPhone(), QxKeyboardType::PhonePad },
        [self = QPointer(this)](const QString &entry) {
            if (!self || entry == self->shownUser.userPhone())
                return;
            KsUserHelper::modifyUserForId(
                self->shownUser.userId(), u""_s, entry, KsUserHelper::OutcomeBlock([self, entry](bool succeeded) {
                    if (self && succeeded) {
                        const KsUser &user = self->shownUser;
                        self->keep(changedUser(user, user.username(), entry, user.userFlag()));
                    }
                }));
        });
}

// Serves both password rows; passwordType tells the helper which one is meant. The title and
// placeholder are passed on as keys, not as translated text, and the entry starts empty.
void KsUserDetailViewController::editPassword(int passwordType, const QString &titleKey, const QString &placeholderKey)
{
    KsUserFields::prompt(this, { titleKey, placeholderKey, QString(), QxKeyboardType::Password },
        [self = QPointer(this), passwordType](const QString &entry) {
            if (!self)
                return;
            KsUserHelper::modifyUserForId(
                self->shownUser.userId(), passwordType, u""_s, entry, [self](const QVariant &) {
                    if (self)
                        self->loadFunctionData();
                });
        });
}

// The switch has already moved when this runs, so the outcome must either confirm it or put it
// back. Turning access on sends the pair 0, 1 and turning it off sends 1, 0.
void KsUserDetailViewController::switchOpenAccess(bool isOn)
{
    // Bit 0 set closes the user to open access.
    const KsUserHelper::UserFlags flags { isOn ? 0 : 1, isOn ? 1 : 0 };
    KsUserHelper::modifyUserForId(
        shownUser.userId(), flags, KsUserHelper::OutcomeBlock([self = QPointer(this), isOn](bool succeeded) {
            if (!self)
                return;
            // Rebuilding from the unchanged shownUser returns the switch to its former position.
            if (!succeeded)
                return self->loadFunctionData();
            const KsUser &user = self->shownUser;
            // Does locally what was asked of the server and leaves the other bits alone: a flag of
            // 3 becomes 2 when access is turned on, and 2 becomes 3 when it is turned off.
            const qint32 flag = isOn ? (user.userFlag() & ~1) : (user.userFlag() | 1);
            // The rebuild inside keep() also makes the default-user row appear or disappear.
            self->keep(changedUser(user, user.username(), user.userPhone(), flag));
        }));
}

// The request is addressed to the signed-in user's id; the shown user's id is the value being set.
// The reply rebuilds the rows, so the switch ends up showing whatever default KsConfigHelper then
// holds.
void KsUserDetailViewController::switchDefaultUser(bool isOn)
{
    KsUserHelper::modifyUserForId(
        KsConfigHelper::userId(), isOn ? shownUser.userId() : u""_s, KsUserHelper::Block([self = QPointer(this)] {
            if (self)
                self->loadFunctionData();
        }));
}

// Nothing is sent until the alert is confirmed. The screen closes from the helper's callback, not
// right after the request, and checks again that it still exists.
void KsUserDetailViewController::removeUser()
{
    showAlertViewWithTitle(text(u"删除用户"_s), text(u"请确认是否删除？此操作不可恢复！"_s), text(u"取消"_s), {},
        text(u"确定"_s), [self = QPointer(this)] {
            if (!self)
                return;
            KsUserHelper::removeUser(self->shownUser, [self] {
                if (self)
                    self->pop();
            });
        });
}
