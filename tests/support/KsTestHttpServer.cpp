/*
 * Accepts connections on the loopback, cuts complete requests out of each socket's byte stream,
 * records them and writes back what the responder function returns. Plain and TLS servers differ
 * only in how they are set up; both feed accept(), which leads to serve() and from there to
 * answer(). Bytes of an unfinished request wait in a property of their socket, so connections do
 * not mix. All of this runs from signals, so the test's event loop has to turn for a request to be
 * answered.
 */
#include "support/KsTestHttpServer.h"

#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace {

const char *const socketBufferProperty = "ksRequestBuffer";

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// The request at the start of the buffer, removed from it; nothing while it is incomplete.
std::optional<KsTestHttpServer::Request> takeRequest(QByteArray &buffer)
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return on the lines, which trimmed() takes off
    // the request line and the header values.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() < 2)
        return std::nullopt;
    KsTestHttpServer::Request request;
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const qsizetype colon = lines.at(index).indexOf(':');
        if (colon > 0)
            request.headers.append({ lines.at(index).left(colon).trimmed(), lines.at(index).mid(colon + 1).trimmed() });
    }
    // Without a Content-Length the value is empty and converts to 0, so the request ends with its
    // head.
    const qsizetype bodyLength = request.header("Content-Length").toLongLong();
    const qsizetype bodyStart = headEnd + 4;
    // With the blank line found at 50 and a Content-Length of 10, the body starts at 54 and the
    // buffer must hold 64 bytes. Until then it is left untouched, and the next call parses it
    // again from the start.
    if (buffer.size() < bodyStart + bodyLength)
        return std::nullopt;
    request.body = buffer.mid(bodyStart, bodyLength);
    // What stays in the buffer is the beginning of the next request on the same connection.
    buffer.remove(0, bodyStart + bodyLength);
    return request;
}

// Frames the body in at most three chunks, so that a client has to join them: 10 bytes give a
// piece of 10 / 3 + 1 = 4 and chunks of 4, 4 and 2. Sizes are written in hexadecimal, as the
// protocol wants. An empty body gives just the closing zero chunk.
QByteArray chunked(const QByteArray &body)
{
    QByteArray framed;
    const qsizetype piece = std::max<qsizetype>(1, body.size() / 3 + 1);
    for (qsizetype start = 0; start < body.size(); start += piece) {
        const QByteArray part = body.mid(start, piece);
        framed += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return framed + "0\r\n\r\n";
}

} // namespace

bool KsTestHttpServer::Request::hasHeader(const QByteArray &name) const
{
    return std::any_of(headers.cbegin(), headers.cend(),
        [&](const auto &header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QByteArray KsTestHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

KsTestHttpServer::KsTestHttpServer(QObject *parent)
    : QObject(parent)
{
    // Installs a plain 200 answer, since calling an empty std::function in serve() would throw.
    respond(Response {});
}

KsTestHttpServer::~KsTestHttpServer() = default;

bool KsTestHttpServer::listen()
{
    server = std::make_unique<QTcpServer>();
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this, &KsTestHttpServer::accept);
    return server->listen(QHostAddress::LocalHost);
}

bool KsTestHttpServer::listenTls(const QSslCertificate &certificate, const QSslKey &key)
{
    // Held by its own type until it is configured, because QTcpServer, the type of the member, has
    // no TLS settings.
    auto tlsServer = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // Clients are not asked for a certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    tlsServer->setSslConfiguration(configuration);
    server = std::move(tlsServer);
    tls = true;
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this, &KsTestHttpServer::accept);
    return server->listen(QHostAddress::LocalHost);
}

// Needs a server made by listen() or listenTls(); the port is the one the system picked there.
QString KsTestHttpServer::url(const QString &path) const
{
    return u"%1://127.0.0.1:%2%3"_s.arg(tls ? u"https"_s : u"http"_s).arg(server->serverPort()).arg(path);
}

void KsTestHttpServer::respond(const Response &response)
{
    // The response is captured by value, so the caller's object may go away before a request
    // comes.
    respondWith([response](const Request &) { return response; });
}

void KsTestHttpServer::respondWith(std::function<Response(const Request &)> function)
{
    responder = std::move(function);
}

QList<KsTestHttpServer::Request> KsTestHttpServer::requests() const
{
    return received;
}

void KsTestHttpServer::accept()
{
    while (server->hasPendingConnections()) {
        QTcpSocket *socket = server->nextPendingConnection();
        socket->setParent(this);
        // Each later arrival of data resumes the request kept for this socket.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Data may have arrived before readyRead was connected, and no further signal would
        // announce it.
        serve(socket);
    }
}

void KsTestHttpServer::serve(QTcpSocket *socket)
{
    QByteArray buffer = socket->property(socketBufferProperty).toByteArray() + socket->readAll();
    // Several requests may have come in one read. Once an answer has begun to close the
    // connection, the state is no longer connected and the rest go unanswered.
    while (socket->state() == QAbstractSocket::ConnectedState) {
        std::optional<Request> request = takeRequest(buffer);
        if (!request)
            break;
        received.append(*request);
        answer(socket, responder(*request));
    }
    socket->setProperty(socketBufferProperty, buffer);
}

void KsTestHttpServer::answer(QTcpSocket *socket, const Response &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonOf(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    QByteArray body = response.body;
    switch (response.framing) {
    case Framing::ContentLength:
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        break;
    case Framing::Chunked:
        head += "Transfer-Encoding: chunked\r\n";
        body = chunked(body);
        break;
    case Framing::UntilClose:
        head += "Connection: close\r\n";
        break;
    }
    // A cut answer must close the connection, or the client would wait for the rest. The head
    // still announces the full length: a body of 100 bytes with cutAfter 10 says 100 and sends 10.
    const bool closes = response.framing == Framing::UntilClose || response.cutAfter >= 0;
    socket->write(head + "\r\n" + (response.cutAfter >= 0 ? body.left(response.cutAfter) : body));
    // Qt writes out the pending bytes before it closes the socket.
    if (closes)
        socket->disconnectFromHost();
}
