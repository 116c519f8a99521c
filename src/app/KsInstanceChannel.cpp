/*
 * Decides at start-up whether this process hands its arguments over or becomes the listener.
 * start() connects to the socket named by serverName(): on success it sends the message and runs
 * handed(), on an error before any connection it calls listen() and runs first(). Later starts
 * then arrive in receive(), which passes their arguments to the same handler that gets this
 * process's own.
 */
#include "app/KsInstanceChannel.h"

#include "base/foundation/QxAppHome.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcInstance, "kesto.app")

// A message longer than this is no message of ours.
constexpr qint64 longestMessage = 1 << 20;

QByteArray message(const QStringList &arguments, const QString &workingDirectory)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // receive() reads the same two values in the same order, and both ends leave the stream
    // version at its default.
    out << workingDirectory << arguments;
    return bytes;
}

} // namespace

KsInstanceChannel::KsInstanceChannel(QObject *parent)
    : QObject(parent)
{ }

KsInstanceChannel::~KsInstanceChannel() = default;

QString KsInstanceChannel::serverName()
{
    const QByteArray home = QCryptographicHash::hash(Qx::appHome().toUtf8(), QCryptographicHash::Sha256).toHex();
    // Keeps 16 of the digest's 64 hex digits, so user 1000 gets "kesto-1000-" followed by 16
    // digits.
    return u"kesto-%1-%2"_s.arg(getuid()).arg(QString::fromLatin1(home.left(16)));
}

void KsInstanceChannel::start(const QStringList &arguments, const QString &workingDirectory, ArgumentsHandler handler,
    std::function<void()> first, std::function<void()> handed)
{
    argumentsHandler = std::move(handler);
    auto *socket = new QLocalSocket(this);
    // Once the running instance answered, no later error of this socket makes a second instance.
    auto reached = std::make_shared<bool>(false);
    connect(socket, &QLocalSocket::connected, this, [socket, reached, bytes = message(arguments, workingDirectory)] {
        *reached = true;
        socket->write(bytes);
        // The socket closes only after the pending bytes are written, and the close marks the end
        // of the message for receive().
        socket->disconnectFromServer();
    });
    connect(socket, &QLocalSocket::disconnected, this, [socket, handed = std::move(handed)] {
        socket->deleteLater();
        if (handed)
            handed();
    });
    connect(socket, &QLocalSocket::errorOccurred, this,
        [this, socket, reached, arguments, workingDirectory, first = std::move(first)](QLocalSocket::LocalSocketError) {
            if (*reached)
                return;
            socket->deleteLater();
            listen();
            // Runs before the arguments are delivered, so the handler can count on what first()
            // set up.
            if (first)
                first();
            if (argumentsHandler && !arguments.isEmpty())
                argumentsHandler(arguments, workingDirectory);
        });
    // Comes after the connections above, so no result of the attempt is missed.
    socket->connectToServer(serverName());
}

void KsInstanceChannel::listen()
{
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // No instance answered, so a name left behind by one that crashed may go.
    QLocalServer::removeServer(serverName());
    if (!server->listen(serverName())) {
        qCWarning(lcInstance).noquote() << u"无法接收其他程序的文件：%1"_s.arg(server->errorString());
        return;
    }
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server->nextPendingConnection())
            receive(socket);
    });
}

void KsInstanceChannel::receive(QLocalSocket *socket)
{
    auto *received = new QByteArray;
    connect(socket, &QLocalSocket::readyRead, socket, [socket, received] {
        received->append(socket->readAll());
        if (received->size() > longestMessage)
            socket->abort();
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
        // The message has no length field, so it is complete only at the close, and the last bytes
        // may still be unread.
        received->append(socket->readAll());
        QDataStream in(*received);
        QString workingDirectory;
        QStringList arguments;
        in >> workingDirectory >> arguments;
        // A message cut short leaves the status at ReadPastEnd and is dropped.
        if (in.status() == QDataStream::Ok && argumentsHandler)
            argumentsHandler(arguments, workingDirectory);
        delete received;
        socket->deleteLater();
    });
}
