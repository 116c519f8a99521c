/*
 * Carries JSON calls and file downloads to the server through QxWeb and turns each outcome into
 * one queued completion. The JSON methods differ only in base URL, verb and body: send() checks
 * that sending is allowed, shows a message when the exchange fails, and passes a good reply to
 * parseData(), which unwraps its envelope. downloadAsync() uses the same check and messages but
 * has no envelope to read.
 */
#include "services/KsWeb.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxWeb.h"
#include "printer/wifi/QxSocket.h"
#include "printer/wifi/WiFiPrinterName.h"
#include "services/KsBaseHelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcCloud, "kesto.cloud")

using namespace Qt::StringLiterals;

namespace {

// Compared with the error text that QxWeb reports, so it must match that text exactly. If the two
// drifted apart, a missing network would be shown as a failed connection and end in kUnreadable
// instead of kNoData.
const QString noNetworkText = u"当前没有网络连接！"_s;

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// The client's reason in the user's language.
QString shownError(const QString &error)
{
    return error == noNetworkText ? text(u"当前没有网络连接！"_s) : text(u"连接服务器失败，请稍后再试！"_s);
}

// Every completion runs in a later turn of the GUI thread, so that a caller's code after the call has run
// first, whatever the path.
void later(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

// The completion is copied into the queued work, so it outlives the caller; an empty one is
// accepted and skipped.
void completeLater(const KsWebCompletion &completion, int statusCode, const QVariant &result = {})
{
    later([completion, statusCode, result] {
        if (completion)
            completion(statusCode, result);
    });
}

// A computer joined to a printer's own access point has no way to the server.
bool isOnPrinterWiFi()
{
    const QString wifiName = QxSocket::currentWifiName();
    // An unknown network name counts as no printer network, so requests still go out when the name
    // can't be read.
    if (wifiName.isEmpty() || !Qx::isMyWiFiPrinterName(wifiName))
        return false;
    qCInfo(lcCloud).noquote() << u"当前连接的是打印机的Wi-Fi：%1，不访问服务器"_s.arg(wifiName);
    return true;
}

// Whether anything may be sent to this base: there is a server, and a way to it.
bool maySendTo(const QString &base)
{
    // The cheap test comes first: with no base URL the Wi-Fi name is not looked up.
    return !base.isEmpty() && !isOnPrinterWiFi();
}

void send(const QString &base, const QString &path, const std::optional<QVariantMap> &body, const QString &method,
    KsWebCompletion completion)
{
    // This refusal shows the user no message; the caller learns of it only through the status
    // code.
    if (!maySendTo(base))
        return completeLater(completion, KsWebStatus::kNoData);
    QxWeb().connectURL(
        base + path, body, method, [completion = std::move(completion)](const QByteArray &data, const QString &error) {
            if (!error.isEmpty()) {
                QxProgress::showMark(shownError(error));
                // A failed exchange may have left part of a body; it is no reply.
                return completeLater(
                    completion, error == noNetworkText ? KsWebStatus::kNoData : KsWebStatus::kUnreadable);
            }
            KsWeb().parseData(data, completion);
        });
}

// Gives a log text for whatever JSON type the server put in the reply: a string as it is, an
// object or array as compact JSON, a number as its digits, an absent value as an empty text.
QString describe(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return value.isUndefined() ? QString() : value.toVariant().toString();
}

QString nameWithoutExtension(const QString &path)
{
    // Cuts only the last suffix and the folders: "a/b.v2.dat" gives "b.v2".
    return QFileInfo(path).completeBaseName();
}

} // namespace

void KsWeb::getAsync(const QString &path, KsWebCompletion completion)
{
    send(KsBaseHelper::myHttpHostAPI(), path, std::nullopt, u"GET"_s, std::move(completion));
}

void KsWeb::postAsync(const QString &path, const QVariantMap &body, KsWebCompletion completion)
{
    send(KsBaseHelper::myHttpHostAPI(), path, body, u"POST"_s, std::move(completion));
}

void KsWeb::putAsync(const QString &path, const QVariantMap &body, KsWebCompletion completion)
{
    send(KsBaseHelper::myHttpHostAPI(), path, body, u"PUT"_s, std::move(completion));
}

void KsWeb::deleteAsync(const QString &path, KsWebCompletion completion)
{
    send(KsBaseHelper::myHttpHostAPI(), path, std::nullopt, u"DELETE"_s, std::move(completion));
}

void KsWeb::postQXAsync(const QString &path, const QVariantMap &body, KsWebCompletion completion)
{
    send(KsBaseHelper::myHttpHostCrash(), path, body, u"POST"_s, std::move(completion));
}

void KsWeb::downloadAsync(const QString &path, const QString &toFilePath, const QVariant &object,
    KsWebProgress progress, KsWebDownloadCompletion completion)
{
    const QString name = nameWithoutExtension(toFilePath);
    // Bundles the name and the caller's object once, so that the refused, failed and finished
    // paths all report alike.
    const auto complete = [completion = std::move(completion), name, object] {
        if (completion)
            completion(name, object);
    };
    const QString base = KsBaseHelper::myHttpHost();
    if (!maySendTo(base))
        return later(complete);
    QxWeb().downloadFromURL(
        base + path, toFilePath,
        [progress = std::move(progress), name](qint64 received, qint64 expected, const QString &) {
            // Progress is passed straight on from the client's callback, not queued as completions
            // are.
            if (progress)
                progress(received, expected, name);
        },
        [complete](const QByteArray &, const QString &error) {
            if (!error.isEmpty())
                QxProgress::showMark(shownError(error));
            // Runs after a failure too and passes no error on, which is why the receiver has to
            // look at the file.
            later(complete);
        });
}

// For example, {"statusCode":0,"resultInfo":[1]} completes with 0 and a one-item list,
// {"statusCode":7,"resultInfo":"x"} with 7 and a null result, and a bare [] with kUnreadable.
void KsWeb::parseData(const QByteArray &data, const KsWebCompletion &completion)
{
    // Null and empty differ here: null data means no reply, while an empty but non-null body goes
    // on to the parser, fails there and ends in kUnreadable.
    if (data.isNull())
        return completeLater(completion, KsWebStatus::kNoData);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcCloud).noquote() << u"服务器返回的数据无法读取"_s;
        return completeLater(completion, KsWebStatus::kUnreadable);
    }
    const QJsonObject envelope = document.object();
    const QJsonValue code = envelope.value(u"statusCode"_s);
    // A missing code is success; one that is no number cannot be trusted either way.
    if (!code.isUndefined() && !code.isDouble()) {
        qCWarning(lcCloud).noquote() << u"服务器返回的数据无法读取"_s;
        return completeLater(completion, KsWebStatus::kUnreadable);
    }
    const int statusCode = code.toInt(0);
    const QJsonValue result = envelope.value(u"resultInfo"_s);
    if (statusCode != 0) {
        // The server's reason goes to the log only; the completion gets the bare code.
        qCWarning(lcCloud).noquote() << u"服务器返回错误，代码：%1，原因：%2"_s.arg(statusCode).arg(describe(result));
        return completeLater(completion, statusCode);
    }
    // Success may come without a result, so a receiver must check the result as well as the code.
    completeLater(completion, 0, result.isUndefined() ? QVariant() : result.toVariant());
}

QString KsWeb::query(const QList<std::pair<QString, QString>> &items)
{
    QStringList pairs;
    pairs.reserve(items.size());
    // Only values are escaped, names go in as given: ("ids", "1,2") and ("q", "a b&c") give
    // "ids=1,2&q=a%20b%26c". Escaping a value beforehand would turn its "%" into "%25".
    for (const auto &[name, value] : items)
        pairs << name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value, ","));
    return pairs.join(u'&');
}
