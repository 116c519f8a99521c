#include "library/services/KsLoginHelper.h"

#include "base/foundation/QxCache.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "base/foundation/QxWeb.h"
#include "base/foundation/StringFormat.h"
#include "base/platform/QxDeviceHelper.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/UsernameRule.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsNotificationHelper.h"
#include "services/KsWeb.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSysInfo>

Q_LOGGING_CATEGORY(lcLogin, "kesto.login")

using namespace Qt::StringLiterals;

namespace {

struct LoginState
{
    bool isLoginValid = false;
    // A check is on its way: network changes come in bursts, and one answer is enough.
    bool isChecking = false;
};

LoginState &state()
{
    static LoginState shared;
    return shared;
}

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

void toast(const QString &shown)
{
    QxProgress::showMarkWithDismiss(shown);
}

// After the notifications queued before it, so that observers of kLoginNotification have run.
void runLater(const KsLoginHelper::Block &block)
{
    if (block)
        QMetaObject::invokeMethod(QCoreApplication::instance(), block, Qt::QueuedConnection);
}

// The text for the server's code in the table of those that the request maps, else the request's own.
QString errorText(int statusCode, const QList<std::pair<int, QString>> &table, const QString &fallback)
{
    for (const auto &[code, shown] : table) {
        if (code == statusCode)
            return shown;
    }
    return fallback;
}

// The name of the remembered Bluetooth printer that was connected last.
QString printerSerialNo()
{
    const QString lastUUID = KsConfigHelper::lastConnectedPrinterUUID();
    for (const QxPrinter &printer : KsConfigHelper::connectedBLEPrinterArray()) {
        if (Qx::isEqualIgnoreCase(printer.UUID(), lastUUID))
            return printer.name();
    }
    return {};
}

QString appVersion()
{
    // The server tells the app's platforms apart by this prefix; it stays as the protocol has it.
    return u"iOS_"_s + QCoreApplication::applicationVersion();
}

// Loads the company's printer models, then announces the login. Only a login ends the HUD its caller raised;
// the check runs unasked and leaves any HUD another screen shows.
void finishLogin(bool endsHud, KsLoginHelper::Block completion)
{
    KsLabelHelper::loadPrinterModels([endsHud, completion = std::move(completion)] {
        if (endsHud)
            QxProgress::dismiss();
        KsNotificationHelper::sendLoginNotification();
        runLater(completion);
    });
}

void checkFailed(int statusCode)
{
    state().isLoginValid = false;
    toast(errorText(statusCode,
        { { 19, text(u"MyError19"_s) }, { 12, text(u"MyError12"_s) }, { 9, text(u"MyError09"_s) },
            { 20, text(u"MyError20"_s) } },
        text(u"登录信息失效！"_s)));
    KsLoginHelper::logout();
}

void answerCheck(int statusCode, const QVariant &result)
{
    state().isChecking = false;
    // Nothing was sent (no server, no network, a printer's own Wi-Fi): the stored login stays.
    if (statusCode == KsWebStatus::kNoData)
        return;
    if (statusCode != 0)
        return checkFailed(statusCode);
    const QVariant loginId = result.toMap().value(u"loginID"_s);
    if (loginId.isNull() && result.typeId() == QMetaType::QVariantMap) {
        state().isLoginValid = false;
        return;
    }
    if (loginId.typeId() != QMetaType::QString) {
        qCWarning(lcLogin).noquote() << u"登录检查的回复无法读取"_s;
        return checkFailed(KsWebStatus::kUnreadable);
    }
    state().isLoginValid = true;
    KsConfigHelper::setLoginId(loginId.toString());
    finishLogin(false, {});
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

// The answer carries what the store needs, in the types it needs.
bool isLoginAnswer(const QVariant &result)
{
    const QVariantMap answer = result.toMap();
    return KsLoginHelper::isLoginInfo(result) && answer.value(u"loginID"_s).typeId() == QMetaType::QString
        && isNumber(answer.value(u"loginType"_s));
}

void answerLogin(int statusCode, const QVariant &result, const QString &password,
    const KsLoginHelper::Block &needFactoryName, const KsLoginHelper::Block &completion)
{
    if (statusCode == 11) {
        QxProgress::dismiss();
        if (needFactoryName)
            needFactoryName();
        return;
    }
    if (statusCode == 0 && !isLoginAnswer(result)) {
        qCWarning(lcLogin).noquote() << u"登录的回复无法读取"_s;
        statusCode = KsWebStatus::kUnreadable;
    }
    if (statusCode != 0) {
        toast(errorText(statusCode,
            { { 9, text(u"MyError09"_s) }, { 10, text(u"MyError10"_s) }, { 12, text(u"MyError12"_s) } },
            text(u"登录失败！"_s)));
        return;
    }
    const QVariantMap answer = result.toMap();
    KsConfigHelper::setLoginInfo(answer);
    KsConfigHelper::setLoginId(answer.value(u"loginID"_s).toString());
    KsConfigHelper::setLoginType(answer.value(u"loginType"_s).toULongLong());
    const QString server = KsBaseHelper::myServerName();
    QxCache::savePassword(password.isNull() ? u""_s : password, server, server);
    state().isLoginValid = true;
    finishLogin(true, completion);
}

} // namespace

bool KsLoginHelper::hasLogined()
{
    return state().isLoginValid && (QxWeb::isEnableWIFI() || QxWeb::isEnableGPRS());
}

void KsLoginHelper::checkLoginId()
{
    if (state().isLoginValid || state().isChecking)
        return;
    state().isChecking = true;
    const QVariantMap facts = deviceFacts();
    QList<std::pair<QString, QString>> items { { u"loginID"_s, KsConfigHelper::loginId() } };
    for (const QString &key :
        { u"appName"_s, u"appVersion"_s, u"clientID"_s, u"clientType"_s, u"clientOS"_s, u"printerSerialNo"_s })
        items.append({ key, facts.value(key).toString() });
    KsWeb().getAsync(u"login/hello?"_s + KsWeb::query(items), &answerCheck);
}

void KsLoginHelper::loginWithUsername(const QString &username, const QString &factoryName, const QString &password,
    Block needFactoryNameHandler, Block completion)
{
    if (KsLabelHelper::isDownloadCloudLabels())
        return toast(text(u"当前正在同步云目录标签\n请稍后"_s));
    if (username.isEmpty())
        return toast(text(u"用户名称不得为空！"_s));
    if (!Qx::isUsername(username))
        return toast(text(u"用户名称不符合条件！"_s));

    QVariantMap body = deviceFacts();
    body.insert(u"username"_s, username);
    body.insert(u"factoryName"_s, factoryName.isNull() ? u""_s : factoryName);
    body.insert(u"password"_s, passwordDigest(password));
    KsWeb().postAsync(u"login"_s, body,
        [password, needFactoryNameHandler = std::move(needFactoryNameHandler), completion = std::move(completion)](
            int statusCode, const QVariant &result) {
            answerLogin(statusCode, result, password, needFactoryNameHandler, completion);
        });
}

void KsLoginHelper::logout(const Block &completion)
{
    clean();
    KsNotificationHelper::sendLogoutNotification();
    runLater(completion);
}

void KsLoginHelper::clean()
{
    KsConfigHelper::setLoginId(u""_s);
    KsConfigHelper::setLoginInfo({});
    state().isLoginValid = false;
}

void KsLoginHelper::uploadCrash(const QString &crash)
{
    if (crash.isEmpty())
        return;
    const QVariantMap facts = deviceFacts();
    const QString detailInfo
        = QStringList { facts.value(u"clientType"_s).toString(), facts.value(u"clientOS"_s).toString(),
              facts.value(u"appName"_s).toString(), facts.value(u"appVersion"_s).toString(), u""_s, crash }
              .join(u"\r\n"_s);
    const QVariantMap body { { u"clientID"_s, facts.value(u"clientID"_s) },
        { u"printerSerialNo"_s, facts.value(u"printerSerialNo"_s) }, { u"detailInfo"_s, detailInfo },
        { u"flag"_s, u"2"_s } };
    KsWeb().postQXAsync(u"crash?"_s + KsWeb::query({ { u"loginID"_s, KsConfigHelper::loginId() } }), body, {});
}

QString KsLoginHelper::passwordDigest(const QString &password)
{
    return Qx::MD5(password + QxSettings::string(QxSettings::Key::CloudPasswordSuffix));
}

bool KsLoginHelper::isLoginInfo(const QVariant &result)
{
    if (result.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap info = result.toMap();
    const auto is = [&info](const QString &key, const auto &test) {
        const QVariant value = info.value(key);
        // An absent field, or a JSON null, is stored as empty.
        return value.isNull() || test(value);
    };
    const auto isText = [](const QVariant &value) { return value.typeId() == QMetaType::QString; };
    const auto isFlag = [](const QVariant &value) { return value.typeId() == QMetaType::Bool; };
    for (const QString &key : { u"factoryID"_s, u"factoryName"_s, u"factoryPhone"_s, u"defaultUser"_s, u"userID"_s,
             u"username"_s, u"userPhone"_s }) {
        if (!is(key, isText))
            return false;
    }
    return is(u"factoryFlag"_s, isNumber) && is(u"userFlag"_s, isNumber) && is(u"hasManagePassword"_s, isFlag);
}

QVariantMap KsLoginHelper::deviceFacts()
{
    return {
        { u"appName"_s, KsBaseHelper::myAppName() },
        { u"appVersion"_s, appVersion() },
        { u"clientID"_s, QxDeviceHelper::identifierForVendor() },
        { u"clientType"_s, QxDeviceHelper::iPhoneMark() },
        { u"clientOS"_s, QSysInfo::productVersion() },
        { u"printerSerialNo"_s, printerSerialNo() },
    };
}
