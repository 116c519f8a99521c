#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// (reply bytes, or null when there are none; error text, null on success).
using WebCompletionBlock = std::function<void(const QByteArray &data, const QString &error)>;
// (bytes received so far, bytes expected or -1 when the server announces no length, download path).
using WebProgressBlock = std::function<void(qint64 received, qint64 expected, const QString &path)>;

// Posted on the GUI thread whenever reachability changes; observers ask isEnableWIFI() themselves.
inline const QString kChangedNetworkNotification = QStringLiteral("kChangedNetworkNotification");

// The app's HTTP client: JSON requests whose reply bytes come back to a completion, and downloads streamed
// into a file with progress. A QxWeb holds nothing itself: each call starts a request that keeps what it
// needs alive until it ends, so a temporary QxWeb will do.
//
// Calls may come from any thread. The exchange runs on the GUI thread, and the completion is called there,
// exactly once, in a later turn of its event loop; only without a route to the network is it called at
// once, on the calling thread, before the call returns. TLS peers are always verified, against the system's
// authorities and the one that [cloud] caCertificate names.
class QxWeb
{
public:
    // The dictionary as compact JSON in the body; std::nullopt sends no body.
    void connectURL(const QString &url, const std::optional<QVariantMap> &body, const QString &method,
        WebCompletionBlock completion);
    // The text's UTF-8 bytes in the body; a null text sends no body and no Content-Length. The HTTP status is
    // not examined: a server's error page is delivered as the reply with a null error text.
    void connectURL(
        const QString &url, const QString &bodyString, const QString &method, WebCompletionBlock completion);
    // A GET whose body goes to the file only once all of it has arrived; a failure, an HTTP error status
    // included, leaves what was at the path untouched. The folder must exist.
    void downloadFromURL(
        const QString &url, const QString &toFilePath, WebProgressBlock progress, WebCompletionBlock completion);

    // The time a JSON request may stay silent before it fails; 30 s unless a test shortens it. Zero restores
    // the default.
    static void setRequestTimeout(int msecs);
    // The same for a download, whose pieces may be 60 s apart by default.
    static void setDownloadTimeout(int msecs);

    // Compact UTF-8 JSON of the dictionary; null for std::nullopt and for a value that JSON cannot hold.
    static QString JSONFromDictionary(const std::optional<QVariantMap> &dictionary);

    // Watches for reachability changes for the rest of the process, replacing an earlier watch, and posts
    // kChangedNetworkNotification for each. GUI thread only.
    static void registerNetworkChangedNotification();
    static void handleReachabilityChangedNotification();
    static bool isEnableWIFI();
    static bool isEnableGPRS();
};
