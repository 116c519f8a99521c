#include "KsCloudSim.h"

#include "KsCloudSimAccounts.h"
#include "KsCloudSimAssets.h"
#include "KsCloudSimAuthority.h"
#include "KsCloudSimFirmware.h"
#include "KsCloudSimHttpReader.h"
#include "KsCloudSimTemplates.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QSslServer>
#include <QSslSocket>
#include <QUrl>

Q_LOGGING_CATEGORY(lcCloudSim, "kesto.cloudsim")

using namespace Qt::StringLiterals;

namespace {

// The simulator's own default: any one character will do, as long as the app's default is the same.
const QString defaultPasswordSuffix = u"#"_s;

struct FaultPlan
{
    KsCloudSim::Fault fault = KsCloudSim::Fault::None;
    int remaining = 0; // < 0: for ever
};

QString routeKey(const QString &method, const QString &path)
{
    return method + u' ' + path;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Another type for each JSON value, so that a reader that trusts the types reads nonsense.
QJsonValue wrongType(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return 7;
    case QJsonValue::Double:
        return u"7"_s;
    case QJsonValue::Bool:
        return u"true"_s;
    case QJsonValue::Array:
        return QJsonObject { { u"0"_s, 7 } };
    case QJsonValue::Object:
        return QJsonArray { 7 };
    default:
        return 7;
    }
}

QJsonValue withWrongTypes(const QJsonValue &result)
{
    if (result.isObject()) {
        QJsonObject object = result.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = wrongType(it.value());
        return object;
    }
    if (result.isArray()) {
        QJsonArray array;
        for (const auto &item : result.toArray())
            array.append(wrongType(item));
        return array;
    }
    return wrongType(result);
}

KsCloudReply htmlError()
{
    return { 500, "text/html; charset=utf-8",
        "<!DOCTYPE html>\n<html><head><title>500 Internal Server Error</title></head>\n"
        "<body><h1>Internal Server Error</h1><p>The server is taking a break.</p></body></html>\n" };
}

KsCloudReply applied(KsCloudSim::Fault fault, KsCloudReply reply)
{
    switch (fault) {
    case KsCloudSim::Fault::HtmlError:
        return htmlError();
    case KsCloudSim::Fault::WrongTypes: {
        QJsonObject envelope = QJsonDocument::fromJson(reply.body).object();
        if (envelope.contains(u"resultInfo"_s))
            envelope[u"resultInfo"_s] = withWrongTypes(envelope.value(u"resultInfo"_s));
        else
            envelope[u"resultInfo"_s] = 7;
        reply.body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
        return reply;
    }
    case KsCloudSim::Fault::NotAnObject: {
        const QJsonDocument document = QJsonDocument::fromJson(reply.body);
        reply.body = QJsonDocument(QJsonArray { document.object() }).toJson(QJsonDocument::Compact);
        return reply;
    }
    default:
        return reply;
    }
}

QByteArray head(const KsCloudReply &reply)
{
    return "HTTP/1.1 " + QByteArray::number(reply.httpStatus) + ' ' + reasonPhrase(reply.httpStatus)
        + "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " + QByteArray::number(reply.body.size())
        + "\r\nConnection: keep-alive\r\n\r\n";
}

} // namespace

KsCloudReply KsCloudReply::envelope(int statusCode, const QJsonValue &result)
{
    QJsonObject object { { u"statusCode"_s, statusCode } };
    if (!result.isUndefined())
        object.insert(u"resultInfo"_s, result);
    return { 200, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact) };
}

KsCloudReply KsCloudReply::file(const QByteArray &bytes)
{
    return { 200, "application/octet-stream", bytes };
}

KsCloudReply KsCloudReply::notFound()
{
    return { 404, "text/plain", "not found\n" };
}

struct KsCloudSim::Private
{
    KsCloudSimAuthority authority;
    QSslServer server;
    quint16 port = 0;
    QHash<QString, KsCloudHandler> apiRoutes;
    QHash<QString, KsCloudHandler> rootRoutes;
    QHash<QString, QByteArray> files;
    QHash<QString, FaultPlan> faults;
    QList<KsCloudRequest> log;
    QString passwordSuffix = defaultPasswordSuffix;
    std::unique_ptr<KsCloudSimAccounts> accounts;
    std::unique_ptr<KsCloudSimAssets> assets;
    std::unique_ptr<KsCloudSimFirmware> firmware;
    std::unique_ptr<KsCloudSimTemplates> templates;

    void accept();
    void serve(QSslSocket *socket);
    void answer(QSslSocket *socket, const KsCloudSimHttpReader::Request &request);
    KsCloudReply route(const KsCloudRequest &request, bool isApi) const;
    Fault takeFault(const QString &key);
};

KsCloudSim::KsCloudSim(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Each area of the interface adds its state and routes here, one line each.
    d->accounts = std::make_unique<KsCloudSimAccounts>(*this);
    d->assets = std::make_unique<KsCloudSimAssets>(*this);
    d->firmware = std::make_unique<KsCloudSimFirmware>(*this);
    d->templates = std::make_unique<KsCloudSimTemplates>(*this);

    QObject::connect(&d->server, &QSslServer::pendingConnectionAvailable, this, [this] { d->accept(); });
    // A client that does not trust the authority ends here, before any request.
    QObject::connect(&d->server, &QSslServer::sslErrors, this,
        [](QSslSocket *, const QList<QSslError> &errors) { qCDebug(lcCloudSim) << "TLS errors:" << errors; });
    QObject::connect(&d->server, &QSslServer::errorOccurred, this,
        [](QSslSocket *, QAbstractSocket::SocketError error) { qCDebug(lcCloudSim) << "connection error" << error; });
}

KsCloudSim::~KsCloudSim() = default;

bool KsCloudSim::start(quint16 port, QString *error)
{
    d->authority = KsCloudSimAuthority::make(error);
    if (!d->authority.isValid())
        return false;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(d->authority.serverCertificate);
    configuration.setPrivateKey(d->authority.serverKey);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    d->server.setSslConfiguration(configuration);
    if (!d->server.listen(QHostAddress::LocalHost, port)) {
        if (error)
            *error = d->server.errorString();
        return false;
    }
    d->port = d->server.serverPort();
    return true;
}

QString KsCloudSim::rootUrl() const
{
    return u"https://127.0.0.1:%1/"_s.arg(d->port);
}

QString KsCloudSim::crashUrl() const
{
    return rootUrl() + u"qx/"_s;
}

QByteArray KsCloudSim::caCertificatePem() const
{
    return d->authority.authorityPem;
}

void KsCloudSim::addRoute(const QString &method, const QString &path, KsCloudHandler handler)
{
    d->apiRoutes.emplace(routeKey(method, path), std::move(handler));
}

void KsCloudSim::addRootRoute(const QString &method, const QString &path, KsCloudHandler handler)
{
    d->rootRoutes.emplace(routeKey(method, path), std::move(handler));
}

void KsCloudSim::addFile(const QString &path, const QByteArray &bytes)
{
    d->files.insert(path, bytes);
}

void KsCloudSim::setFault(const QString &method, const QString &path, Fault fault, int count)
{
    d->faults.insert(routeKey(method, path), { fault, count });
}

QList<KsCloudRequest> KsCloudSim::requests() const
{
    return d->log;
}

QString KsCloudSim::passwordSuffix() const
{
    return d->passwordSuffix;
}

void KsCloudSim::setPasswordSuffix(const QString &suffix)
{
    d->passwordSuffix = suffix;
}

KsCloudSimAccounts &KsCloudSim::accounts()
{
    return *d->accounts;
}

KsCloudSimAssets &KsCloudSim::assets()
{
    return *d->assets;
}

KsCloudSimFirmware &KsCloudSim::firmware()
{
    return *d->firmware;
}

KsCloudSimTemplates &KsCloudSim::templates()
{
    return *d->templates;
}

void KsCloudSim::Private::accept()
{
    while (server.hasPendingConnections()) {
        auto *socket = qobject_cast<QSslSocket *>(server.nextPendingConnection());
        if (socket)
            serve(socket);
    }
}

void KsCloudSim::Private::serve(QSslSocket *socket)
{
    auto reader = std::make_shared<KsCloudSimHttpReader>();
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    const auto readAll = [this, socket, reader] {
        reader->append(socket->readAll());
        for (;;) {
            const KsCloudSimHttpReader::Result result = reader->next();
            if (!result.error.isEmpty()) {
                qCWarning(lcCloudSim).noquote() << "refused a request:" << result.error;
                socket->disconnectFromHost();
                return;
            }
            if (!result.request)
                return;
            answer(socket, *result.request);
        }
    };
    QObject::connect(socket, &QSslSocket::readyRead, socket, readAll);
    readAll();
}

void KsCloudSim::Private::answer(QSslSocket *socket, const KsCloudSimHttpReader::Request &received)
{
    const QUrl url(QString::fromLatin1(received.target), QUrl::StrictMode);
    QString path = url.path(QUrl::FullyDecoded).mid(1);
    const bool isApi = path.startsWith(u"api/"_s);
    if (isApi)
        path = path.mid(4);

    KsCloudRequest request;
    request.method = QString::fromLatin1(received.method);
    request.path = path;
    request.query = QUrlQuery(url.query(QUrl::FullyEncoded));
    request.body = received.body;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(received.body, &parseError);
    if (parseError.error == QJsonParseError::NoError)
        request.json = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    log.append(request);

    const Fault fault = takeFault(routeKey(request.method, path));
    if (fault == Fault::Silence)
        return;
    const KsCloudReply reply = applied(fault, route(request, isApi));
    if (fault == Fault::CutBody) {
        socket->write(head(reply) + reply.body.left(reply.body.size() / 2));
        socket->disconnectFromHost();
        return;
    }
    socket->write(head(reply) + reply.body);
}

KsCloudReply KsCloudSim::Private::route(const KsCloudRequest &request, bool isApi) const
{
    const QHash<QString, KsCloudHandler> &routes = isApi ? apiRoutes : rootRoutes;
    if (const auto handler = routes.constFind(routeKey(request.method, request.path)); handler != routes.cend())
        return (*handler)(request);
    if (!isApi && request.method == u"GET"_s) {
        if (const auto file = files.constFind(request.path); file != files.cend())
            return KsCloudReply::file(*file);
    }
    return KsCloudReply::notFound();
}

KsCloudSim::Fault KsCloudSim::Private::takeFault(const QString &key)
{
    const auto plan = faults.find(key);
    if (plan == faults.end())
        return Fault::None;
    const Fault fault = plan->fault;
    if (plan->remaining > 0 && --plan->remaining == 0)
        faults.erase(plan);
    return fault;
}
