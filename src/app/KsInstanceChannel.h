#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;
class QLocalSocket;

// One Kesto per user and app folder: a second start hands its arguments (and its working directory, for
// relative paths) to the running one over a local socket that only this user can open, and ends. Lives on
// the GUI thread; every step is asynchronous.
class KsInstanceChannel : public QObject
{
    Q_OBJECT

public:
    using ArgumentsHandler = std::function<void(const QStringList &arguments, const QString &workingDirectory)>;

    explicit KsInstanceChannel(QObject *parent = nullptr);
    ~KsInstanceChannel() override;

    // The socket's name: the user's id and a digest of the app folder.
    static QString serverName();

    // Tries to reach a running instance. When one takes the arguments, handed() runs; when there is none,
    // this becomes the listening instance, the arguments go to the handler in a later turn, and first() runs.
    void start(const QStringList &arguments, const QString &workingDirectory, ArgumentsHandler handler,
        std::function<void()> first, std::function<void()> handed);

private:
    void listen();
    void receive(QLocalSocket *socket);

    QLocalServer *server = nullptr;
    ArgumentsHandler argumentsHandler;
};
