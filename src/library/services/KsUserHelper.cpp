#include "library/services/KsUserHelper.h"

#include "base/foundation/QxCache.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "library/services/KsLoginHelper.h"
#include "library/services/UsernameRule.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsNotificationHelper.h"
#include "services/KsWeb.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUsers, "kesto.users")

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

void toast(const QString &shown)
{
    QxProgress::showMarkWithDismiss(shown);
}

// The text for the server's code among those that the request maps, else the request's own.
QString errorText(int statusCode, const QList<std::pair<int, QString>> &table, const QString &fallback)
{
    for (const auto &[code, shown] : table) {
        if (code == statusCode)
            return shown;
    }
    return fallback;
}

QString userPath(const QString &userId = QString())
{
    QList<std::pair<QString, QString>> items { { u"loginID"_s, KsConfigHelper::loginId() } };
    if (!userId.isNull())
        items.append({ u"userID"_s, userId });
    return u"user?"_s + KsWeb::query(items);
}

void run(const KsUserHelper::Block &block)
{
    if (block)
        block();
}

void run(const KsUserHelper::OutcomeBlock &block, bool succeeded)
{
    if (block)
        block(succeeded);
}

KsUserHelper::OutcomeBlock ignoringOutcome(KsUserHelper::Block completion)
{
    return [completion = std::move(completion)](bool) { run(completion); };
}

// A success whose result is no login information is a reply that cannot be read.
int checkedStatus(int statusCode, const QVariant &result)
{
    if (statusCode != 0 || KsLoginHelper::isLoginInfo(result))
        return statusCode;
    qCWarning(lcUsers).noquote() << u"用户请求的回复无法读取"_s;
    return KsWebStatus::kUnreadable;
}

// Takes the account's login information into the store when the change was to the signed-in account.
void storeLoginInfo(const QString &userId, const QVariant &result)
{
    if (userId == KsConfigHelper::userId())
        KsConfigHelper::setLoginInfo(result.toMap());
}

qint32 toInt32(const QVariant &value)
{
    return qint32(value.toLongLong());
}

QList<KsUser> usersFrom(const QVariant &items)
{
    QList<KsUser> users;
    if (items.typeId() != QMetaType::QVariantList)
        return users;
    for (const QVariant &item : items.toList()) {
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap user = item.toMap();
        users.append(KsUser::userWithUserId(user.value(u"userID"_s).toString(), user.value(u"username"_s).toString(),
            user.value(u"userPhone"_s).toString(), toInt32(user.value(u"userFlag"_s)),
            user.value(u"hasManagePassword"_s).toBool()));
    }
    return users;
}

void answerList(int statusCode, const QVariant &result, const KsUserHelper::Block &completion)
{
    const QVariant version = result.toMap().value(u"version"_s);
    if (statusCode == 0 && (result.typeId() != QMetaType::QVariantMap || version.typeId() != QMetaType::QString)) {
        qCWarning(lcUsers).noquote() << u"用户列表的版本无法读取"_s;
        statusCode = KsWebStatus::kUnreadable;
    }
    if (statusCode != 0) {
        toast(errorText(statusCode, { { 20, text(u"MyError20"_s) } }, text(u"获取用户列表失败！"_s)));
        return run(completion);
    }
    if (version.toString() != KsConfigHelper::userVersion())
        KsConfigHelper::setUserVersion(version.toString(), usersFrom(result.toMap().value(u"items"_s)));
    run(completion);
}

void put(const QString &userId, const QVariantMap &body, KsWebCompletion completion)
{
    KsWeb().putAsync(userPath(userId), body, std::move(completion));
}

// The plain changes answer with the account's login information and share their failure texts.
void answerChange(int statusCode, const QVariant &result, const QString &userId, const KsUserHelper::Block &completion)
{
    statusCode = checkedStatus(statusCode, result);
    if (statusCode != 0)
        toast(errorText(statusCode, { { 20, text(u"MyError20"_s) } }, text(u"修改用户信息失败！"_s)));
    else
        storeLoginInfo(userId, result);
    run(completion);
}

void signInAgainAsCompany(KsUserHelper::Block completion)
{
    QxProgress::showState(text(u"正在登录云目录……"_s));
    const QString server = KsBaseHelper::myServerName();
    QxCache::passwordWithUsername(
        server, server, QCoreApplication::instance(), [completion = std::move(completion)](const QString &password) {
            KsLoginHelper::loginWithUsername(KsConfigHelper::factoryName(), u""_s, password, {}, [completion] {
                toast(text(u"删除用户成功！"_s));
                run(completion);
            });
        });
}

} // namespace

void KsUserHelper::loadUsers(Block completion)
{
    KsWeb().getAsync(userPath(), [completion = std::move(completion)](int statusCode, const QVariant &result) {
        answerList(statusCode, result, completion);
    });
}

void KsUserHelper::createUserWithUsername(const QString &username, const QString &userPhone,
    const QString &userPassword, const QString &managePassword, bool open, CreatedBlock completion)
{
    if (username.isEmpty())
        return toast(text(u"用户名称不得为空！"_s));
    if (userPassword.isEmpty())
        return toast(text(u"用户密码不得为空！"_s));
    if (!Qx::isUsername(username))
        return;

    QxProgress::showLoad();
    const QVariantMap body {
        { u"username"_s, username },
        { u"userPhone"_s, userPhone.isNull() ? u""_s : userPhone },
        { u"userPassword"_s, KsLoginHelper::passwordDigest(userPassword) },
        { u"managePassword"_s, KsLoginHelper::passwordDigest(managePassword) },
        { u"userFlag"_s, open ? 0 : 1 },
    };
    KsWeb().postAsync(userPath(), body, [completion = std::move(completion)](int statusCode, const QVariant &result) {
        const QVariant userId = result.toMap().value(u"userID"_s);
        if (statusCode == 0 && userId.typeId() != QMetaType::QString) {
            qCWarning(lcUsers).noquote() << u"新用户的编号无法读取"_s;
            statusCode = KsWebStatus::kUnreadable;
        }
        if (statusCode != 0) {
            return toast(errorText(statusCode,
                { { 20, text(u"MyError20"_s) }, { 30, text(u"MyError30"_s) }, { 31, text(u"MyError31"_s) },
                    { 32, text(u"MyError32"_s) } },
                text(u"创建用户失败！"_s)));
        }
        KsNotificationHelper::sendRefreshUserNotification();
        toast(text(u"创建用户成功！"_s));
        if (completion)
            completion(userId.toString());
    });
}

void KsUserHelper::modifyUserForId(
    const QString &userId, const QString &username, const QString &userPhone, Block completion)
{
    modifyUserForId(userId, username, userPhone, ignoringOutcome(std::move(completion)));
}

void KsUserHelper::modifyUserForId(
    const QString &userId, const QString &username, const QString &userPhone, OutcomeBlock completion)
{
    if (!Qx::isUsername(username))
        return;
    QxProgress::showLoad();
    const QVariantMap body { { u"username"_s, username.isNull() ? u""_s : username },
        { u"userPhone"_s, userPhone.isNull() ? u""_s : userPhone } };
    put(userId, body, [userId, completion = std::move(completion)](int statusCode, const QVariant &result) {
        statusCode = checkedStatus(statusCode, result);
        if (statusCode != 0) {
            toast(errorText(statusCode,
                { { 20, text(u"MyError20"_s) }, { 10, text(u"MyError10"_s) }, { 30, text(u"MyError30"_s) } },
                text(u"修改用户信息失败！"_s)));
            return run(completion, false);
        }
        storeLoginInfo(userId, result);
        KsNotificationHelper::sendRefreshUserNotification();
        QxProgress::dismiss();
        run(completion, true);
    });
}

void KsUserHelper::modifyUserForId(const QString &userId, int passwordType, const QString &oldPassword,
    const QString &newPassword, PasswordBlock completion)
{
    if (passwordType != kManagePassword && newPassword.isEmpty())
        return toast(text(u"新密码不得为空！"_s));
    QxProgress::showLoad();
    const QVariantMap body { { u"passwordType"_s, passwordType },
        { u"oldPassword"_s, KsLoginHelper::passwordDigest(oldPassword) },
        { u"newPassword"_s, KsLoginHelper::passwordDigest(newPassword) } };
    put(userId, body, [completion = std::move(completion)](int statusCode, const QVariant &result) {
        statusCode = checkedStatus(statusCode, result);
        toast(errorText(statusCode,
            { { 0, text(u"修改密码成功！"_s) }, { 10, text(u"MyError10"_s) }, { 20, text(u"MyError20"_s) },
                { 31, text(u"MyError31"_s) }, { 32, text(u"MyError32"_s) } },
            text(u"修改密码失败！"_s)));
        if (completion)
            completion(statusCode == 0 ? result : QVariant());
    });
}

void KsUserHelper::modifyUserForId(const QString &userId, FactoryFlags flags, Block completion)
{
    const QVariantMap body { { u"addFactoryFlag"_s, flags.addFactoryFlag },
        { u"delFactoryFlag"_s, flags.delFactoryFlag } };
    put(userId, body, [userId, completion = std::move(completion)](int statusCode, const QVariant &result) {
        answerChange(statusCode, result, userId, completion);
    });
}

void KsUserHelper::modifyUserForId(const QString &userId, UserFlags flags, Block completion)
{
    modifyUserForId(userId, flags, ignoringOutcome(std::move(completion)));
}

void KsUserHelper::modifyUserForId(const QString &userId, UserFlags flags, OutcomeBlock completion)
{
    const QVariantMap body { { u"addUserFlag"_s, flags.addUserFlag }, { u"delUserFlag"_s, flags.delUserFlag } };
    put(userId, body, [userId, flags, completion = std::move(completion)](int statusCode, const QVariant &result) {
        statusCode = checkedStatus(statusCode, result);
        if (statusCode != 0) {
            toast(errorText(statusCode, { { 20, text(u"MyError20"_s) } }, text(u"修改用户信息失败！"_s)));
            return run(completion, false);
        }
        storeLoginInfo(userId, result);
        // Without open access the user can no longer be the company's default user. The flag is taken
        // whatever becomes of that.
        if (userId == KsConfigHelper::defaultUserId() && flags.delUserFlag == 0)
            return modifyUserForId(userId, u""_s, Block([completion] { run(completion, true); }));
        run(completion, true);
    });
}

void KsUserHelper::modifyUserForId(const QString &userId, const QString &defaultUserId, Block completion)
{
    const QVariantMap body { { u"defaultUser"_s, defaultUserId.isNull() ? u""_s : defaultUserId } };
    put(userId, body, [userId, completion = std::move(completion)](int statusCode, const QVariant &result) {
        statusCode = checkedStatus(statusCode, result);
        if (statusCode != 0) {
            toast(errorText(statusCode, { { 20, text(u"MyError20"_s) } }, text(u"修改用户信息失败！"_s)));
            return run(completion);
        }
        if (userId == KsConfigHelper::userId() || userId == KsConfigHelper::defaultUserId())
            KsConfigHelper::setLoginInfo(result.toMap());
        run(completion);
    });
}

void KsUserHelper::removeUser(const std::optional<KsUser> &user, Block completion)
{
    if (!user)
        return toast(text(u"未选择要删除的用户！"_s));
    QxProgress::showLoad();
    const QString userId = user->userId();
    KsWeb().deleteAsync(
        userPath(userId), [userId, completion = std::move(completion)](int statusCode, const QVariant &) {
            if (statusCode != 0) {
                toast(errorText(statusCode, { { 20, text(u"MyError20"_s) } }, text(u"删除用户失败！"_s)));
                return run(completion);
            }
            if (userId == KsConfigHelper::userId())
                return signInAgainAsCompany(completion);
            toast(text(u"删除用户成功！"_s));
            KsNotificationHelper::sendRefreshUserNotification();
            run(completion);
        });
}
