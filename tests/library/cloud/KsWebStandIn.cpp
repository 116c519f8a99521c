// A plain KsWeb for the library's tests while the services layer has none of its own: the JSON calls over
// QxWeb to the configured API base, the envelope read as the interface says (no statusCode = success, no
// object = unreadable). It adds none of the real request's network checks. CMake leaves it out once
// src/services/KsWeb.cpp exists.
#include "base/foundation/QxWeb.h"
#include "services/KsBaseHelper.h"
#include "services/KsWeb.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

void send(const QString &path, const std::optional<QVariantMap> &body, const QString &method,
    const KsWebCompletion &completion)
{
    if (KsBaseHelper::myHttpHostAPI().isEmpty()) {
        completion(KsWebStatus::kNoData, {});
        return;
    }
    QxWeb().connectURL(
        KsBaseHelper::myHttpHostAPI() + path, body, method, [completion](const QByteArray &data, const QString &error) {
            if (!error.isNull() || data.isNull()) {
                completion(KsWebStatus::kUnreadable, {});
                return;
            }
            KsWeb().parseData(data, completion);
        });
}

} // namespace

void KsWeb::getAsync(const QString &path, KsWebCompletion completion)
{
    send(path, std::nullopt, QStringLiteral("GET"), completion);
}

void KsWeb::postAsync(const QString &path, const QVariantMap &body, KsWebCompletion completion)
{
    send(path, body, QStringLiteral("POST"), completion);
}

void KsWeb::putAsync(const QString &path, const QVariantMap &body, KsWebCompletion completion)
{
    send(path, body, QStringLiteral("PUT"), completion);
}

void KsWeb::deleteAsync(const QString &path, KsWebCompletion completion)
{
    send(path, std::nullopt, QStringLiteral("DELETE"), completion);
}

void KsWeb::postQXAsync(const QString &, const QVariantMap &, KsWebCompletion completion)
{
    completion(KsWebStatus::kNoData, {});
}

void KsWeb::downloadAsync(
    const QString &, const QString &, const QVariant &object, KsWebProgress, KsWebDownloadCompletion completion)
{
    completion(QString(), object);
}

void KsWeb::parseData(const QByteArray &data, KsWebCompletion completion)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject()) {
        completion(KsWebStatus::kUnreadable, {});
        return;
    }
    const QJsonObject envelope = document.object();
    const int code = envelope.value(QStringLiteral("statusCode")).toInt(0);
    completion(code, code == 0 ? envelope.value(QStringLiteral("resultInfo")).toVariant() : QVariant());
}

QString KsWeb::query(const QList<std::pair<QString, QString>> &items)
{
    QStringList pairs;
    for (const auto &[name, value] : items)
        pairs.append(name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value, ",")));
    return pairs.join(u'&');
}
