#include "library/screens/KsCreateUserViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/QxNavigationItem.h"
#include "library/screens/UserFieldPrompt.h"
#include "library/services/KsUserHelper.h"
#include "services/KsConfigHelper.h"

#include <QAction>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

bool companyAllowsOpenAccess()
{
    return (KsConfigHelper::factoryFlag() & 1) != 0;
}

} // namespace

KsCreateUserViewController::KsCreateUserViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"createUserScreen"_s);
}

KsCreateUserViewController::~KsCreateUserViewController() = default;

void KsCreateUserViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    user.userPassword = QxSettings::string(QxSettings::Key::CloudNewUserPassword);
    user.openAccess = companyAllowsOpenAccess();
    navigationItem()->setTitle(text(u"新建用户"_s));
}

void KsCreateUserViewController::viewWillAppear()
{
    KsBaseDetailViewController::viewWillAppear();
    auto *done = new QAction(text(u"完成"_s), this);
    done->setObjectName(u"doneCreateUser"_s);
    connect(done, &QAction::triggered, this, &KsCreateUserViewController::createUser);
    navigationItem()->setRightBarButtonItem(done);
    loadFunctionData();
}

void KsCreateUserViewController::clean()
{
    KsBaseDetailViewController::clean();
    createdBlock = nullptr;
}

void KsCreateUserViewController::loadFunctionData()
{
    using Row = KsCellFunction;
    const QString eol = u"\n"_s;
    treeFunctions.clear();
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(),
        { Row::functionWithTitleValueEditCell(text(u"用户名称"_s), user.username, [this] { editName(); }),
            Row::functionWithTitleValueEditCell(text(u"用户密码"_s), KsUserFields::masked(user.userPassword),
                [this] { editField(&Entries::userPassword, u"修改用户密码"_s, u"请输入新的用户密码"_s, true); }) }));
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(), QVariant(text(u"用户电话可用于登录。"_s) + eol),
        { Row::functionWithTitleValueEditCell(text(u"用户电话"_s), user.userPhone, [this] {
            editField(&Entries::userPhone, u"修改用户电话号码"_s, u"请输入新的电话号码"_s, false, true);
        }) }));
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(),
        QVariant(text(u"用户组中的管理者，用管理密码登录，可以进行标签模板上传和删除等管理工作。"_s) + eol),
        { Row::functionWithTitleValueEditCell(text(u"管理密码"_s), KsUserFields::masked(user.managePassword),
            [this] { editField(&Entries::managePassword, u"修改管理密码"_s, u"请输入新的管理密码"_s, true); }) }));
    if (companyAllowsOpenAccess()) {
        treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(),
            QVariant(
                text(
                    u"此功能需要厂商开启公开访问后才能使用。\n开启后，此用户将出现在厂商的公开用户列表中，如不需要公开此用户的信息，可以关闭该选项。"_s)
                + eol),
            { Row::functionWithTitleSwitchCell(text(u"允许公开访问"_s), user.openAccess, [this](bool isOn) {
                user.openAccess = isOn;
                loadFunctionData();
            }) }));
    }
    reloadData();
}

void KsCreateUserViewController::editName()
{
    KsUserFields::prompt(this, { u"修改用户名称"_s, u"请输入新的用户名称"_s, user.username, QxKeyboardType::Default },
        [self = QPointer(this)](const QString &entry) {
            if (!self)
                return;
            if (entry.isEmpty())
                return QxProgress::showMarkWithDismiss(text(u"用户名称不得为空！"_s));
            if (entry == self->user.username)
                return;
            self->user.username = entry;
            self->loadFunctionData();
        });
}

void KsCreateUserViewController::editField(
    QString Entries::*field, const QString &titleKey, const QString &placeholderKey, bool password, bool phone)
{
    const QxKeyboardType keyboard
        = password ? QxKeyboardType::Password : (phone ? QxKeyboardType::PhonePad : QxKeyboardType::Default);
    KsUserFields::prompt(this, { titleKey, placeholderKey, user.*field, keyboard },
        // The prompt keeps a password as typed; the form's entries, passwords too, are kept trimmed.
        [self = QPointer(this), field](const QString &typed) {
            const QString entry = typed.trimmed();
            if (!self || entry == self->user.*field)
                return;
            self->user.*field = entry;
            self->loadFunctionData();
        });
}

void KsCreateUserViewController::createUser()
{
    KsUserHelper::createUserWithUsername(user.username.trimmed(), user.userPhone, user.userPassword,
        user.managePassword, user.openAccess, [self = QPointer(this)](const QString &userId) {
            if (!self)
                return;
            if (const CreatedBlock block = std::exchange(self->createdBlock, nullptr))
                block(userId);
            self->pop();
        });
}
