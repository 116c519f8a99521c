#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// Status codes that KsWeb makes itself; every other code is the server's (0 is success).
namespace KsWebStatus {
inline constexpr int kNoData = -99; // no reply at all: no network, or nothing was sent
inline constexpr int kUnreadable = 1; // a reply that is no JSON object, or a failed connection
} // namespace KsWebStatus

// (status code, the reply's "resultInfo" when the code is 0, else a null QVariant). Maps and lists arrive as
// QVariantMap and QVariantList, which the receiver may change.
using KsWebCompletion = std::function<void(int statusCode, const QVariant &result)>;
// (bytes so far, bytes expected or -1, the file's name without its extension).
using KsWebProgress = std::function<void(qint64 received, qint64 expected, const QString &name)>;
// (the file's name without its extension, the caller's object); the caller checks the file itself.
using KsWebDownloadCompletion = std::function<void(const QString &name, const QVariant &object)>;

// One request to the cloud server: JSON calls under the API base URL, downloads under the server root. A
// KsWeb holds nothing: make one for each call; the request keeps what it needs until its completion has run.
// Completions and progress run on the GUI thread, each completion exactly once, also when nothing is sent
// because no server is set or this computer is joined to a printer's own Wi-Fi (then kNoData).
// A path carries its query; each value in it must already be escaped once (KsWeb::query).
class KsWeb
{
public:
    void getAsync(const QString &path, KsWebCompletion completion);
    void postAsync(const QString &path, const QVariantMap &body, KsWebCompletion completion);
    void putAsync(const QString &path, const QVariantMap &body, KsWebCompletion completion);
    void deleteAsync(const QString &path, KsWebCompletion completion);
    // A POST under the crash-report base URL.
    void postQXAsync(const QString &path, const QVariantMap &body, KsWebCompletion completion);
    void downloadAsync(const QString &path, const QString &toFilePath, const QVariant &object, KsWebProgress progress,
        KsWebDownloadCompletion completion);
    // Decodes one reply envelope.
    void parseData(const QByteArray &data, const KsWebCompletion &completion);

    // "name=value&name=value" with each value percent-escaped once (UTF-8); commas stay, so that lists
    // of values keep their separators.
    static QString query(const QList<std::pair<QString, QString>> &items);
};
