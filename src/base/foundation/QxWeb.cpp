/*
 * Sends JSON requests and file downloads through one shared network manager and reports their end
 * through completions. A public call first checks for a route, then moves the work to the GUI
 * thread, where the reply's signals drive it. A request delivers its bytes when the reply
 * finishes, whereas a download passes through a Download object that the reply's connections keep
 * alive. Completions of started exchanges are queued, so they run outside the reply's signal
 * handlers. The time-outs are shared by all calls and apply to exchanges set up after a change.
 */
#include "base/foundation/QxWeb.h"

#include "base/foundation/Json.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxSettings.h"
#include "base/platform/QxReachability.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QUrl>

#include <atomic>

Q_LOGGING_CATEGORY(lcWeb, "kesto.web")

using namespace Qt::StringLiterals;

namespace {

const QString noNetworkText = u"当前没有网络连接！"_s;
const QString failureText = u"连接服务器失败，请稍后再试！"_s;

constexpr int defaultRequestTimeoutMsecs = 30'000;
// Atomic because connectURL() reads it on the calling thread while another thread may set it.
std::atomic_int requestTimeoutMsecs = defaultRequestTimeoutMsecs;
// Downloads may be large; like the request time-out this limits only a silence between two pieces.
constexpr int defaultDownloadTimeoutMsecs = 60'000;
std::atomic_int downloadTimeoutMsecs = defaultDownloadTimeoutMsecs;

// Without a route the completion runs at once, on the calling thread, and nothing is sent.
bool completedWithoutRoute(const WebCompletionBlock &completion)
{
    // Either kind of connection counts as a route; only when both are absent is the call completed
    // here.
    if (QxWeb::isEnableWIFI() || QxWeb::isEnableGPRS())
        return false;
    if (completion)
        completion({}, noNetworkText);
    return true;
}

// The one manager lives on the GUI thread, where every exchange runs.
QNetworkAccessManager &manager()
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    static QPointer<QNetworkAccessManager> shared;
    // The application owns the manager and deletes it; the QPointer then reads null, so no
    // dangling pointer is handed out.
    if (!shared) {
        shared = new QNetworkAccessManager(QCoreApplication::instance());
        // Its pooled TLS connections must close while Qt's TLS backend is still there.
        qAddPostRoutine([] {
            if (shared)
                shared->clearConnectionCache();
        });
    }
    return *shared;
}

// Called on the GUI thread, this runs the work at once; from another thread it is queued there.
void onGuiThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work));
}

// The connection is queued even on the GUI thread, so a completion may start new requests without
// re-entering the handler that reported the end.
void deliver(const WebCompletionBlock &completion, const QByteArray &data, const QString &error)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [completion, data, error] {
            if (completion)
                completion(data, error);
        },
        Qt::QueuedConnection);
}

// The system's authorities and the administrator's one; the peer is always verified.
QSslConfiguration tlsConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString authorityPath = QxSettings::string(QxSettings::Key::CloudCaCertificate);
    // Without a configured path the system's authorities alone apply.
    if (authorityPath.isEmpty())
        return configuration;
    const QList<QSslCertificate> authorities = QSslCertificate::fromPath(authorityPath);
    if (authorities.isEmpty())
        qCWarning(lcWeb).noquote() << "读取证书失败，原因：" << authorityPath;
    // This adds to the default authorities and replaces none. When no certificate could be read,
    // the list is empty and verification goes on with the system's authorities.
    configuration.addCaCertificates(authorities);
    return configuration;
}

QUrl encodedUrl(const QString &text)
{
    // Tolerant parsing escapes spaces and non-ASCII characters as UTF-8 and keeps the reserved ones.
    return QUrl(text, QUrl::TolerantMode);
}

// Qt reports an HTTP error status as a reply error too; the server did answer then, with a body.
bool serverAnswered(const QNetworkReply &reply)
{
    // Without a response the attribute is invalid and reads 0. A 404 has a status of at least 400
    // and an error code above UnknownNetworkError, so it counts as answered; a refused connection
    // has status 0 and does not.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto error = reply.error();
    return status >= 400 && error > QNetworkReply::UnknownNetworkError && error != QNetworkReply::ProtocolFailure;
}

bool exchangeFailed(const QNetworkReply &reply)
{
    return reply.error() != QNetworkReply::NoError && !serverAnswered(reply);
}

void logExchangeError(const QString &description)
{
    qCWarning(lcWeb).noquote() << u"网络服务请求出错，原因：%1"_s.arg(description);
}

void startRequest(const QNetworkRequest &request, const QByteArray &verb, const std::optional<QByteArray> &body,
    const WebCompletionBlock &completion)
{
    // An absent body and an empty one differ here: only a present body, even of zero bytes, is
    // handed to the manager as data.
    QNetworkReply *reply
        = body ? manager().sendCustomRequest(request, verb, *body) : manager().sendCustomRequest(request, verb);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, completion] {
        // The reply is still emitting its signal, so it may only be deleted later, from the event
        // loop.
        reply->deleteLater();
        // An aborted reply, such as one that timed out, is closed and has nothing more to read.
        const QByteArray data = reply->isOpen() ? reply->readAll() : QByteArray();
        if (exchangeFailed(*reply)) {
            logExchangeError(reply->errorString());
            // Bytes that arrived before the failure are passed on together with the error text.
            deliver(completion, data, failureText);
        } else {
            deliver(completion, data, {});
        }
    });
}

// One download, from the response to the completion. The body goes to a file beside the target, which
// replaces the target only when the whole body has arrived.
class Download
{
public:
    // Only the path is set here; no file is created until respond() opens it.
    Download(const QString &path, WebProgressBlock progress, WebCompletionBlock completion)
        : path(path)
        , progress(std::move(progress))
        , completion(std::move(completion))
        , file(path)
    { }

    void respond(QNetworkReply *reply)
    {
        // Both metaDataChanged and the first receive() lead here, and only the first call may
        // judge the status and open the file.
        if (responded || done)
            return;
        responded = true;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The status is checked before the file is opened, so the body of an error page is never
        // written.
        if (status >= 400) {
            const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            return fail(reply, u"网络服务请求出错，原因：HTTP %1 %2"_s.arg(status).arg(reason));
        }
        if (!file.open(QIODevice::WriteOnly))
            return fail(reply, u"写入文件失败，原因：%1 %2"_s.arg(path, file.errorString()));
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        // Without an announced length the total stays -1, which the progress block receives as it
        // is.
        totalLength = announced.isValid() ? announced.toLongLong() : -1;
        currentLength = 0;
        // The first report has 0 bytes received, so progress can be shown before the body starts.
        report();
    }

    void receive(QNetworkReply *reply)
    {
        // Data may be the first sign of the response, so the file is opened here if that has not
        // happened yet.
        respond(reply);
        if (done)
            return;
        const QByteArray piece = reply->readAll();
        if (piece.isEmpty())
            return;
        if (file.write(piece) != piece.size())
            return fail(reply, u"写入文件失败，原因：%1 %2"_s.arg(path, file.errorString()));
        currentLength += piece.size();
        report();
    }

    void finish(QNetworkReply *reply)
    {
        if (done)
            return;
        // An HTTP error status is not a failed exchange; it goes on to receive(), where respond()
        // turns it into a failure.
        if (exchangeFailed(*reply)) {
            logExchangeError(reply->errorString());
            return complete(failureText);
        }
        // This takes the bytes that no readyRead has delivered. For an empty body it still opens
        // the file, so that commit() leaves an empty file at the path.
        receive(reply);
        if (done)
            return;
        if (!file.commit()) {
            qCWarning(lcWeb).noquote() << u"写入文件失败，原因：%1 %2"_s.arg(path, file.errorString());
            return complete(failureText);
        }
        complete({});
    }

private:
    void fail(QNetworkReply *reply, const QString &logLine)
    {
        qCWarning(lcWeb).noquote() << logLine;
        // The order matters: abort() makes the reply emit finished, and finish() must find done
        // already set, or the completion would be delivered twice.
        complete(failureText);
        reply->abort();
    }

    void complete(const QString &error)
    {
        done = true;
        // After a commit() the file is closed and needs no cancelling. In the other cases the
        // partial file is given up and the target keeps its old content.
        if (file.isOpen())
            file.cancelWriting();
        deliver(completion, {}, error);
    }

    void report()
    {
        if (progress)
            progress(currentLength, totalLength, path);
    }

    const QString path;
    const WebProgressBlock progress;
    const WebCompletionBlock completion;
    QSaveFile file;
    qint64 currentLength = 0;
    qint64 totalLength = -1;
    bool responded = false;
    bool done = false;
};

void startDownload(const QString &url, const std::shared_ptr<Download> &download)
{
    QNetworkRequest request(encodedUrl(url));
    request.setTransferTimeout(downloadTimeoutMsecs);
    request.setSslConfiguration(tlsConfiguration());
    // Each of the three connections holds a share of the download; they end with the reply, and
    // the download goes with them.
    QNetworkReply *reply = manager().get(request);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, download] {
        // A redirect that Qt follows is not yet the response.
        if (!reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
            download->respond(reply);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, download] { download->receive(reply); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, download] {
        reply->deleteLater();
        download->finish(reply);
    });
}

} // namespace

void QxWeb::connectURL(
    const QString &url, const std::optional<QVariantMap> &body, const QString &method, WebCompletionBlock completion)
{
    // A missing dictionary becomes a null text and sends no body, while an empty dictionary
    // becomes "{}" and sends two bytes.
    connectURL(url, JSONFromDictionary(body), method, std::move(completion));
}

void QxWeb::connectURL(
    const QString &url, const QString &bodyString, const QString &method, WebCompletionBlock completion)
{
    if (completedWithoutRoute(completion))
        return;
    QNetworkRequest request(encodedUrl(url));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(requestTimeoutMsecs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    request.setRawHeader("Accept", "application/json");
    request.setSslConfiguration(tlsConfiguration());
    std::optional<QByteArray> body;
    // The test is for null, not for empty: "" sends a body of zero bytes with Content-Length 0.
    if (!bodyString.isNull()) {
        body = bodyString.toUtf8();
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    }
    onGuiThread([request, verb = method.toLatin1(), body, completion = std::move(completion)] {
        startRequest(request, verb, body, completion);
    });
}

void QxWeb::downloadFromURL(
    const QString &url, const QString &toFilePath, WebProgressBlock progress, WebCompletionBlock completion)
{
    if (completedWithoutRoute(completion))
        return;
    // The Download is made inside the queued work, so its QSaveFile, a QObject, belongs to the GUI
    // thread that uses it.
    onGuiThread([url, toFilePath, progress = std::move(progress), completion = std::move(completion)] {
        startDownload(url, std::make_shared<Download>(toFilePath, progress, completion));
    });
}

void QxWeb::setRequestTimeout(int msecs)
{
    // Negative values restore the default as zero does.
    requestTimeoutMsecs = msecs > 0 ? msecs : defaultRequestTimeoutMsecs;
}

void QxWeb::setDownloadTimeout(int msecs)
{
    downloadTimeoutMsecs = msecs > 0 ? msecs : defaultDownloadTimeoutMsecs;
}

QString QxWeb::JSONFromDictionary(const std::optional<QVariantMap> &dictionary)
{
    if (!dictionary)
        return {};
    // The conversion to a JSON object reports no failure, so unsuitable values have to be found
    // beforehand.
    if (const QString problem = Qx::jsonProblem(*dictionary); !problem.isEmpty()) {
        qCWarning(lcWeb).noquote() << u"NSDictionary 转换 Json 失败，原因：\n%1"_s.arg(problem);
        return {};
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(*dictionary)).toJson(QJsonDocument::Compact));
}

void QxWeb::registerNetworkChangedNotification()
{
    static QPointer<QxReachability> monitor;
    // Deleting the earlier monitor also drops its connection, so one change is not posted twice.
    // On the first call the pointer is null and the deletion does nothing.
    delete monitor;
    monitor = new QxReachability(QCoreApplication::instance());
    QObject::connect(monitor, &QxReachability::reachabilityChanged, monitor, &handleReachabilityChangedNotification);
    monitor->startNotifier();
}

void QxWeb::handleReachabilityChangedNotification()
{
    QxNotificationCenter::defaultCenter().post(kChangedNetworkNotification);
}

// Together with isEnableGPRS() this decides whether a call is sent at all; when both are false,
// completedWithoutRoute() ends it.
bool QxWeb::isEnableWIFI()
{
    return QxReachability::currentStatus() == QxReachability::Status::ReachableViaWiFi;
}

bool QxWeb::isEnableGPRS()
{
    return QxReachability::currentStatus() == QxReachability::Status::ReachableViaWWAN;
}
