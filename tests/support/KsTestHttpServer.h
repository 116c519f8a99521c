#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests, plain or over TLS. It answers every request with a
// scripted response and records what it was sent. Requests carry their body by Content-Length; connections
// are kept alive unless the response ends by closing them. Lives on the GUI thread of the test.
class KsTestHttpServer : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    struct Request
    {
        QByteArray method;
        QByteArray target;
        Headers headers;
        QByteArray body;

        bool hasHeader(const QByteArray &name) const;
        // The value of the first header of that name, compared without case; empty when absent.
        QByteArray header(const QByteArray &name) const;
    };

    enum class Framing {
        ContentLength,
        Chunked,
        // No length: the body ends when the server closes the connection.
        UntilClose,
    };

    struct Response
    {
        int status = 200;
        Headers headers {};
        QByteArray body {};
        Framing framing = Framing::ContentLength;
        // Sends only this many bytes after the head (of the framed body), then closes the connection; -1
        // sends all of them.
        qsizetype cutAfter = -1;
    };

    explicit KsTestHttpServer(QObject *parent = nullptr);
    ~KsTestHttpServer() override;

    // Listens on 127.0.0.1 at a free port.
    [[nodiscard]] bool listen();
    [[nodiscard]] bool listenTls(const QSslCertificate &certificate, const QSslKey &key);

    // "http://127.0.0.1:port" or "https://..." followed by the path.
    QString url(const QString &path) const;

    void respond(const Response &response);
    void respondWith(std::function<Response(const Request &)> responder);

    QList<Request> requests() const;

private:
    void accept();
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Response &response);

    std::unique_ptr<QTcpServer> server;
    bool tls = false;
    std::function<Response(const Request &)> responder;
    QList<Request> received;
};
