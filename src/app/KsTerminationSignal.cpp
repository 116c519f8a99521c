/*
 * Turns SIGTERM and SIGINT into an ordinary call from the event loop. install() makes the socket
 * pair, watches its reading end and only then points the signals at writeSignal(); the byte
 * written there wakes receive(). The sockets are globals because a signal handler is given no
 * object to work with.
 */
#include "app/KsTerminationSignal.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcTermination, "kesto.app")

constexpr std::array endingSignals { SIGTERM, SIGINT };

// [0] is written by the signal handler, [1] read on the GUI thread; -1 while none is installed.
int sockets[2] = { -1, -1 };

extern "C" void writeSignal(int)
{
    const char byte = 1;
    // Nothing else may be done inside a signal handler; a full socket already holds a request to end.
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
}

bool setAction(void (*action)(int))
{
    struct sigaction setting
    {
    };
    setting.sa_handler = action;
    sigemptyset(&setting.sa_mask);
    setting.sa_flags = SA_RESTART;
    bool set = true;
    // The call stands before "&& set" so that a failure on one signal does not skip the next.
    for (const int number : endingSignals)
        set = sigaction(number, &setting, nullptr) == 0 && set;
    return set;
}

} // namespace

KsTerminationSignal::KsTerminationSignal(std::function<void()> handler, QObject *parent)
    : QObject(parent)
    , handler(std::move(handler))
{ }

KsTerminationSignal::~KsTerminationSignal()
{
    // An instance without a notifier never took the sockets, and must leave those and the signal
    // actions of another instance alone.
    if (!notifier)
        return;
    // The default actions come back first, so that no signal writes to a closed descriptor; the
    // notifier goes before the socket it watches.
    static_cast<void>(setAction(SIG_DFL));
    delete notifier;
    ::close(sockets[0]);
    ::close(sockets[1]);
    sockets[0] = sockets[1] = -1;
}

bool KsTerminationSignal::install()
{
    if (notifier || sockets[0] >= 0)
        return false;
    // Neither end blocks: the signal handler cannot hang on a full socket, and the loop in
    // receive() ends once nothing is left to read.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets) != 0) {
        qCWarning(lcTermination).noquote() << "无法接收结束信号";
        sockets[0] = sockets[1] = -1;
        return false;
    }
    notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &KsTerminationSignal::receive);
    if (!setAction(writeSignal)) {
        qCWarning(lcTermination).noquote() << "无法接收结束信号";
        return false;
    }
    return true;
}

void KsTerminationSignal::receive()
{
    char bytes[16];
    // Signals that arrived before this read are drained together and lead to one handler call.
    while (::read(sockets[1], bytes, sizeof bytes) > 0) { }
    if (handler)
        handler();
}
