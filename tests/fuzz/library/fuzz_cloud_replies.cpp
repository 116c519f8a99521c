// Cloud replies of any bytes, served on loopback to the library's own calls: sign-in, the login check, users,
// the template catalogue and its downloads, printer models and their favourites, and the font and logo
// catalogues. The first byte chooses the call; the rest, split at each 0xFF byte (which JSON text never
// holds), gives the bodies of the replies to its requests in turn. Whatever the replies, each completion runs
// at most once, and those that promise it run exactly once.

#include "../FuzzQuiet.h"
#include "base/foundation/QxSettings.h"
#include "base/foundation/QxWeb.h"
#include "library/services/KsFontHelper.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLoginHelper.h"
#include "library/services/KsLogoHelper.h"
#include "library/services/KsUserHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Answers each request on 127.0.0.1 with the next scripted body, or an empty one once they run out.
class ReplyServer : public QObject
{
public:
    ReplyServer()
    {
        if (!server.listen(QHostAddress::LocalHost))
            __builtin_trap();
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    quint16 port() const { return server.serverPort(); }

    void script(QList<QByteArray> bodies)
    {
        replies = std::move(bodies);
        activity = 0;
    }

    // Counts requests answered, so that the caller sees when the app has stopped asking.
    int activity = 0;

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &pending = buffers[socket];
        pending += socket->readAll();
        for (;;) {
            const qsizetype headEnd = pending.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            qsizetype length = 0;
            for (const QByteArray &line : pending.left(headEnd).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            if (pending.size() < headEnd + 4 + length)
                return;
            pending.remove(0, headEnd + 4 + length);
            const QByteArray body = replies.isEmpty() ? QByteArray() : replies.takeFirst();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            ++activity;
        }
    }

    QTcpServer server;
    QList<QByteArray> replies;
    QHash<QTcpSocket *, QByteArray> buffers;
};

struct Call
{
    // Whether the completion must run (else: at most once).
    bool promised;
    std::function<void(std::function<void()> done)> start;
};

ReplyServer &server()
{
    static ReplyServer replies;
    return replies;
}

QString home()
{
    static QTemporaryDir dir;
    return dir.path();
}

// A signed-in company account, as a successful sign-in leaves it.
void signIn()
{
    KsConfigHelper::setLoginInfo({ { u"factoryID"_s, u"F1"_s }, { u"factoryName"_s, u"fuzz"_s },
        { u"userID"_s, u"U1"_s }, { u"username"_s, u"fuzz"_s } });
    KsConfigHelper::setLoginId(u"L1"_s);
    KsConfigHelper::setLoginType(1);
}

const QList<Call> &calls()
{
    static const QList<Call> table {
        { false, [](auto done) { KsLoginHelper::loginWithUsername(u"fuzz"_s, u""_s, u"secret"_s, done, done); } },
        { false, [](auto) { KsLoginHelper::checkLoginId(); } },
        { false, [](auto done) { KsUserHelper::loadUsers(done); } },
        { true, [](auto done) { KsLabelHelper::loadCloudLabels(done); } },
        { true, [](auto done) { KsLabelHelper::loadPrinterModels(done); } },
        { false,
            [](auto done) {
                KsLabelHelper::loadLabelsWithPrinterModel(
                    u"M4"_s, [done](const QString &, const QStringList &) { done(); });
            } },
        { true, [](auto done) { KsFontHelper::loadFonts(done); } },
        { true, [](auto done) { KsLogoHelper::loadLogos(done); } },
    };
    return table;
}

// Runs the event loop until the app has had no reply to read for a while (or a time runs out).
void settle(const std::function<bool()> &finished)
{
    const QDeadlineTimer deadline(5000);
    int quietRounds = 0;
    int seen = -1;
    while (!deadline.hasExpired() && quietRounds < 20) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThreadPool::globalInstance()->waitForDone(5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool quiet = seen == server().activity && finished();
        quietRounds = quiet ? quietRounds + 1 : 0;
        seen = server().activity;
        if (quiet)
            QThread::usleep(200);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    silenceLogs();
    qputenv("KESTO_HOME", home().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    QFile settings(QDir(home()).filePath(u"settings.ini"_s));
    if (!settings.open(QIODevice::WriteOnly)
        || settings.write(
               u"[network]\nloopbackOnly=true\n[cloud]\nrootUrl=http://127.0.0.1:%1/\n"_s.arg(server().port()).toUtf8())
            <= 0)
        __builtin_trap();
    settings.close();
    QxSettings::reload();
    KsBaseHelper::setLaunchValues();
    QxWeb::setRequestTimeout(2000);
    QxWeb::setDownloadTimeout(2000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const Call &call = calls().at(data[0] % calls().size());
    server().script(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)).split('\xFF'));
    KsLoginHelper::clean();
    if (data[0] % calls().size() != 0)
        signIn();

    // Shared, so that a completion that came late still has its count to add to.
    const auto completions = std::make_shared<int>(0);
    call.start([completions] { ++*completions; });
    settle([completions, &call] { return *completions > 0 || !call.promised; });
    if (*completions > 1 || (call.promised && *completions != 1))
        __builtin_trap();
    // What a call left running must not answer into the next input's count.
    settle([] { return true; });
    return 0;
}
