#include "library/screens/KsAccountViewController.h"

#include "base/foundation/QxCache.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxAlert.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"
#include "library/screens/KsPrinterModelViewController.h"
#include "library/screens/KsUserRowView.h"
#include "library/screens/KsUserTableViewCell.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLoginHelper.h"
#include "library/services/KsUserHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcAccount, "kesto.account")

namespace {

// The stored account kinds.
enum LoginType : qint64 { Company = 1, Manager = 2, User = 3, Viewer = 4, OpenCompany = 5, OpenUser = 6 };

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

bool isOneOf(qint64 type, std::initializer_list<qint64> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::shared_ptr<KsCellFunction> valueRow(const QString &key, const QString &value)
{
    return KsCellFunction::functionWithTitleValueCell(text(key), value);
}

std::shared_ptr<KsCellFunction> editRow(const QString &key, const QString &value, KsCellFunction::Block edit)
{
    return KsCellFunction::functionWithTitleValueEditCell(text(key), value, std::move(edit));
}

// Grey titles read as disabled and fade on a dark card: a way on is in the tint, leaving in red.
std::shared_ptr<KsCellFunction> buttonRow(const QString &key, const QColor &color, KsCellFunction::Block tap)
{
    return KsCellFunction::functionWith1ButtonCell(text(key), color, QColor(Qt::transparent), true, std::move(tap));
}

QxAlertAction cancelAction()
{
    return { text(u"取消"_s), QxAlertAction::Style::Cancel, {} };
}

QxAlertTextField passwordField(const QString &placeholderKey)
{
    return { QString(), text(placeholderKey), QxKeyboardType::Password };
}

} // namespace

KsAccountViewController::KsAccountViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"accountScreen"_s);
}

KsAccountViewController::~KsAccountViewController() = default;

void KsAccountViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    const qint64 type = KsConfigHelper::loginType();
    navigationItem()->setTitle(
        isOneOf(type, { OpenCompany, OpenUser }) ? KsConfigHelper::factoryName() : text(u"我的云目录"_s));
    loadUsers();
    loadFunctionData();
    QPointer<KsAccountViewController> screen(this);
    KsUserHelper::loadUsers([screen] {
        if (!screen)
            return;
        screen->loadUsers();
        screen->loadFunctionData();
    });
}

void KsAccountViewController::viewWillAppear()
{
    KsBaseDetailViewController::viewWillAppear();
    loadFunctionData();
    if (KsConfigHelper::loginType() == OpenUser) {
        auto *name = new QAction(KsConfigHelper::username(), navigationItem());
        name->setObjectName(u"accountUserNameButton"_s);
        navigationItem()->setRightBarButtonItem(name);
    }
}

void KsAccountViewController::viewWillDisappear()
{
    KsBaseDetailViewController::viewWillDisappear();
    navigationItem()->setRightBarButtonItems({});
}

void KsAccountViewController::loadUsers()
{
    users.clear();
    for (const KsUser &user : KsConfigHelper::userArray()) {
        if (user.allowOpenAccess())
            users.append(user);
    }
}

void KsAccountViewController::loadFunctionData()
{
    const qint64 type = KsConfigHelper::loginType();
    treeFunctions.clear();
    usersSection = -1;
    const auto group = [this](const QList<std::shared_ptr<KsCellFunction>> &rows, const QString &footerKey = {}) {
        if (!rows.isEmpty())
            treeFunctions.append(KsFunctionTree::treeWithRoot(
                QVariant(), footerKey.isEmpty() ? QVariant() : QVariant(text(footerKey) + u"\n"_s), rows));
    };

    QList<std::shared_ptr<KsCellFunction>> facts;
    if (isOneOf(type, { Company, Viewer, OpenCompany, OpenUser })) {
        facts << valueRow(u"厂商名称"_s, KsConfigHelper::factoryName())
              << valueRow(u"厂商电话"_s, KsConfigHelper::factoryPhone());
    }
    if (type == Manager)
        facts << editRow(u"用户名称"_s, KsConfigHelper::username(), [this] { editUsername(); });
    if (isOneOf(type, { User, Viewer }))
        facts << valueRow(u"用户名称"_s, KsConfigHelper::username());
    if (isOneOf(type, { Manager, User }))
        facts << editRow(u"用户电话"_s, KsConfigHelper::userPhone(), [this] { editUserPhone(); });
    if (type == Viewer)
        facts << valueRow(u"用户电话"_s, KsConfigHelper::userPhone());
    if (isOneOf(type, { Manager, User, Viewer }))
        facts << valueRow(u"管理密码"_s, text(KsConfigHelper::hasManagePassword() ? u"有"_s : u"无"_s));
    group(facts);

    if (type == Company) {
        group({ KsCellFunction::functionWithTitleSwitchCell(text(u"允许公开访问"_s),
                  (KsConfigHelper::factoryFlag() & 1) != 0, [this](bool isOn) { switchPublicAccess(isOn); }) },
            u"开启后，允许所有人以空密码方式公开访问您的用户信息和标签模板信息，并且可以在“用户列表-用户信息”中设置每个用户各自的公开访问权限。"_s);
    }
    if (isOneOf(type, { Company, Manager })) {
        group({ editRow(u"新建用户"_s, u" "_s, [this] { pushUserScreen(u"KsCreateUserViewController"_s); }),
            editRow(u"用户列表"_s, u" "_s, [this] { pushUserScreen(u"KsUserViewController"_s); }) });
    }

    QList<std::shared_ptr<KsCellFunction>> passwords;
    if (isOneOf(type, { Company, Manager }))
        passwords << editRow(u"修改厂商密码"_s, u" "_s, [this] { editFactoryPassword(); });
    if (isOneOf(type, { Manager, User })) {
        passwords << editRow(u"修改管理密码"_s, u" "_s, [this] { editManagePassword(); })
                  << editRow(u"修改用户密码"_s, u" "_s, [this] { editUserPassword(); });
    }
    group(passwords);

    if (isOneOf(type, { OpenCompany, OpenUser })) {
        usersSection = int(treeFunctions.size());
        treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(), {}));
    }
    if (type == Company && KsLoginHelper::hasLogined() && !KsLabelHelper::printerModels().isEmpty()) {
        const auto models = [this](bool isDefaultModel) {
            auto *screen = new KsPrinterModelViewController;
            screen->setMode(KsPrinterModelViewController::AccountMode);
            screen->setIsDefaultModel(isDefaultModel);
            pushViewController(screen);
        };
        group({ editRow(u"管理打印机的默认标签"_s, u" "_s, [models] { models(true); }),
                  editRow(u"管理打印机的常用标签"_s, u" "_s, [models] { models(false); }) },
            u"允许设置指定打印机的默认标签及常用标签。\n当用户连接到指定打印机时，将会自动下载您指定的默认及常用标签。"_s);
    }
    if (type == Manager)
        group({ buttonRow(
            u"返回厂商云目录"_s, QxTheme::tintTextColor(QApplication::palette()), [this] { backToFactory(); }) });
    if (type != OpenCompany && (type != OpenUser || !users.isEmpty()))
        group({ buttonRow(u"退出登录"_s, QxTheme::destructive(), [this] { logout(); }) });
    reloadData();
}

int KsAccountViewController::numberOfRowsInSection(int section)
{
    return section == usersSection && !users.isEmpty() ? int(users.size())
                                                       : KsBaseDetailViewController::numberOfRowsInSection(section);
}

QxBaseTableViewCell *KsAccountViewController::cellForRowAtIndexPath(int section, int row)
{
    if (section != usersSection || row >= users.size())
        return KsBaseDetailViewController::cellForRowAtIndexPath(section, row);
    auto *cell = new KsUserRowView(users[row]);
    cell->setObjectName(u"accountUserRow%1"_s.arg(row));
    cell->refresh();
    return cell;
}

int KsAccountViewController::heightForRowAtIndexPath(int section, int row)
{
    return section == usersSection && !users.isEmpty()
        ? KsUserTableViewCell::rowHeight
        : KsBaseDetailViewController::heightForRowAtIndexPath(section, row);
}

void KsAccountViewController::didSelectRowAtIndexPath(int section, int row)
{
    if (section == usersSection && row < users.size())
        loginUser(users[row]);
}

void KsAccountViewController::switchPublicAccess(bool isOn)
{
    const KsUserHelper::FactoryFlags flags { isOn ? 1 : 0, isOn ? 0 : 1 };
    QPointer<KsAccountViewController> screen(this);
    KsUserHelper::modifyUserForId(KsConfigHelper::userId(), flags, [screen] {
        if (screen)
            screen->loadFunctionData();
    });
}

void KsAccountViewController::editUsername()
{
    const QString stored = KsConfigHelper::username();
    showAlertViewWithTitle(text(u"修改用户名称"_s), QString(), stored, text(u"请输入新的用户名称"_s),
        QxKeyboardType::Default, text(u"取消"_s), text(u"确定"_s), [this, stored](const QString &typed) {
            const QString name = typed.trimmed();
            if (name.isEmpty()) {
                QxProgress::showMarkWithDismiss(text(u"用户名称不得为空！"_s));
                return;
            }
            if (name == stored)
                return;
            QPointer<KsAccountViewController> screen(this);
            KsUserHelper::modifyUserForId(KsConfigHelper::userId(), name, u""_s, [screen] {
                if (screen)
                    screen->loadFunctionData();
            });
        });
}

void KsAccountViewController::editUserPhone()
{
    const QString stored = KsConfigHelper::userPhone();
    showAlertViewWithTitle(text(u"修改用户电话号码"_s), QString(), stored, text(u"请输入新的电话号码"_s),
        QxKeyboardType::PhonePad, text(u"取消"_s), text(u"确定"_s), [this, stored](const QString &typed) {
            const QString phone = typed.trimmed();
            if (phone == stored)
                return;
            QPointer<KsAccountViewController> screen(this);
            KsUserHelper::modifyUserForId(KsConfigHelper::userId(), u""_s, phone, [screen] {
                if (screen)
                    screen->loadFunctionData();
            });
        });
}

void KsAccountViewController::changePassword(int passwordType, const QString &oldPassword, const QString &newPassword)
{
    QPointer<KsAccountViewController> screen(this);
    KsUserHelper::modifyUserForId(
        KsConfigHelper::userId(), passwordType, oldPassword, newPassword, [screen](const QVariant &result) {
            // Only a confirmed change replaces the stored login information.
            if (result.isValid() && !result.isNull())
                KsConfigHelper::setLoginInfo(result.toMap());
            if (screen)
                screen->loadFunctionData();
        });
}

void KsAccountViewController::editFactoryPassword()
{
    QxAlert alert;
    alert.title = text(u"修改厂商密码"_s);
    alert.textFields = { passwordField(u"请输入旧的厂商密码"_s), passwordField(u"请输入新的厂商密码"_s) };
    alert.actions
        = { cancelAction(), { text(u"确定"_s), QxAlertAction::Style::Default, [this](const QStringList &texts) {
                                 changePassword(KsUserHelper::kCompanyPassword, texts.value(0), texts.value(1));
                             } } };
    showAlert(alert);
}

void KsAccountViewController::editManagePassword()
{
    QxAlert alert;
    alert.title = text(u"修改管理密码"_s);
    if (KsConfigHelper::loginType() == Manager) {
        alert.textFields = { passwordField(u"请输入新的管理密码"_s) };
        alert.actions
            = { cancelAction(), { text(u"确定"_s), QxAlertAction::Style::Default, [this](const QStringList &texts) {
                                     changePassword(KsUserHelper::kManagePassword, u""_s, texts.value(0));
                                 } } };
    } else {
        alert.textFields = { passwordField(u"请输入旧的管理密码"_s), passwordField(u"请输入新的管理密码"_s) };
        alert.actions
            = { cancelAction(), { text(u"确定"_s), QxAlertAction::Style::Default, [this](const QStringList &texts) {
                                     changePassword(KsUserHelper::kManagePassword, texts.value(0), texts.value(1));
                                 } } };
    }
    showAlert(alert);
}

void KsAccountViewController::editUserPassword()
{
    QxAlert alert;
    alert.title = text(u"修改用户密码"_s);
    alert.textFields = { passwordField(u"请输入新的用户密码"_s) };
    alert.actions
        = { cancelAction(), { text(u"确定"_s), QxAlertAction::Style::Default, [this](const QStringList &texts) {
                                 changePassword(KsUserHelper::kUserPassword, u""_s, texts.value(0));
                             } } };
    showAlert(alert);
}

void KsAccountViewController::backToFactory()
{
    QxProgress::showState(text(u"正在登录云目录……"_s));
    const QString server = KsBaseHelper::myServerName();
    QPointer<KsAccountViewController> screen(this);
    QxCache::passwordWithUsername(server, server, this, [screen](const QString &password) {
        KsLoginHelper::loginWithUsername(KsConfigHelper::factoryName(), u""_s, password, {}, [screen] {
            if (screen)
                screen->popToLabelViewController();
        });
    });
}

void KsAccountViewController::loginUser(const KsUser &user)
{
    QxProgress::showState(text(u"正在登录云目录……"_s));
    QPointer<KsAccountViewController> screen(this);
    KsLoginHelper::loginWithUsername(user.username(), KsConfigHelper::factoryName(), u""_s, {}, [screen] {
        if (screen)
            screen->popToLabelViewController();
    });
}

void KsAccountViewController::logout()
{
    QPointer<KsAccountViewController> screen(this);
    KsLoginHelper::logout([screen] {
        if (screen)
            screen->pop();
    });
}

void KsAccountViewController::popToLabelViewController()
{
    if (QxNavigationController *stack = navigationController())
        stack->popToViewControllerOfClass("KsLabelViewController");
}

void KsAccountViewController::setUserScreenFactory(UserScreenFactory factory)
{
    userScreenFactory() = std::move(factory);
}

KsAccountViewController::UserScreenFactory &KsAccountViewController::userScreenFactory()
{
    static UserScreenFactory factory;
    return factory;
}

void KsAccountViewController::pushUserScreen(const QString &identifier)
{
    QxBaseViewController *screen = userScreenFactory() ? userScreenFactory()(identifier) : nullptr;
    if (!screen) {
        qCInfo(lcAccount).noquote() << u"界面不可用："_s << identifier;
        return;
    }
    pushViewController(screen);
}
