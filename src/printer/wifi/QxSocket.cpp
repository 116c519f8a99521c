#include "printer/wifi/QxSocket.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxSettings.h"
#include "base/foundation/QxWeb.h"
#include "printer/wifi/QxNetworkFacts.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkDatagram>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

#include <atomic>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcSocket, "kesto.printer.socket")

constexpr int connectTimeoutMsecs = 10000;
constexpr int writeTimeoutMsecs = 6000;
// This computer's own address when it is a personal hotspot.
const QHostAddress hotspotAddress(u"172.20.10.1"_s);

bool isLoopbackOnly()
{
    return QxSettings::flag(QxSettings::Key::NetworkLoopbackOnly);
}

template<typename Function> void later(Function function)
{
    QMetaObject::invokeMethod(&QxSocket::shared(), std::move(function), Qt::QueuedConnection);
}

template<typename Function> void onGuiThread(Function function)
{
    if (QThread::currentThread() == QxSocket::shared().thread())
        function();
    else
        later(std::move(function));
}

template<typename Block, typename... Arguments> void call(const Block &block, Arguments &&...arguments)
{
    // A copy: the handler may replace itself.
    if (const Block copy = block)
        copy(std::forward<Arguments>(arguments)...);
}

} // namespace

struct QxSocket::Private
{
    // The handlers of one connection attempt; it reports its end once, through one of them.
    struct Attempt
    {
        Handler success {};
        Handler failed {};
        Handler disconnect {};
        bool isUp = false;
    };

    void makeTcpSocket(QxSocket *owner);
    bool isIdle() const;
    void endLink();
    void closeLink();
    void readDatagrams(QUdpSocket *socket);

    QTcpSocket *tcp = nullptr;
    QPointer<QUdpSocket> publicUdp;
    QPointer<QUdpSocket> privateUdp;
    std::optional<Attempt> attempt;
    // Connection attempts asked for whose turn on the GUI thread has not come yet.
    std::atomic<int> queuedAttempts = 0;
    std::optional<Handler> disconnectRequest;
    Handler didSent;
    DataHandler didRead;
    UDPDataHandler didReadUDP;
    Handler didCloseUDP;
    QxTimer *connectTimer = nullptr;
    QxTimer *writeTimer = nullptr;
};

QxSocket::QxSocket()
    : d(std::make_unique<Private>())
{
    d->connectTimer = new QxTimer(this);
    d->connectTimer->setSingleShot(true);
    d->writeTimer = new QxTimer(this);
    d->writeTimer->setSingleShot(true);
    d->makeTcpSocket(this);
    connect(d->connectTimer, &QxTimer::timeout, this, [this] { d->tcp->abort(); });
    connect(d->writeTimer, &QxTimer::timeout, this, [this] {
        qCWarning(lcSocket).noquote() << u"发送Socket数据超时"_s;
        d->tcp->abort();
    });
    QxNotificationCenter::defaultCenter().observe(
        kChangedNetworkNotification, this, [](const QVariant &) { QxNetworkFacts::refreshWifiNetwork(); });
}

QxSocket::~QxSocket() = default;

void QxSocket::Private::makeTcpSocket(QxSocket *owner)
{
    tcp = new QTcpSocket(owner);
    QObject::connect(tcp, &QTcpSocket::connected, owner, [this] {
        connectTimer->stop();
        // A query is a few bytes whose answer the next write waits for: sent at once, not held back until the
        // printer acknowledges the write before (which it may delay by 40 ms).
        tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        qCInfo(lcSocket).noquote() << u"成功连接Socket，地址:%1，端口:%2"_s.arg(tcp->peerName()).arg(tcp->peerPort());
        if (!attempt)
            return;
        attempt->isUp = true;
        attempt->failed = nullptr;
        call(attempt->success);
    });
    QObject::connect(tcp, &QTcpSocket::readyRead, owner, [this] {
        const QByteArray bytes = tcp->readAll();
        if (!bytes.isEmpty())
            call(didRead, bytes);
    });
    QObject::connect(tcp, &QTcpSocket::bytesWritten, owner, [this] {
        if (tcp->bytesToWrite() > 0) {
            writeTimer->start(writeTimeoutMsecs);
            return;
        }
        writeTimer->stop();
        call(didSent);
    });
    QObject::connect(tcp, &QTcpSocket::errorOccurred, owner,
        [this] { qCWarning(lcSocket).noquote() << u"Socket连接断开，原因:%1"_s.arg(tcp->errorString()); });
    QObject::connect(tcp, &QTcpSocket::stateChanged, owner, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            endLink();
    });
}

// The attempt reports its end first, then whoever asked for the end hears of it.
void QxSocket::Private::endLink()
{
    connectTimer->stop();
    writeTimer->stop();
    qCInfo(lcSocket).noquote() << u"Socket成功断开"_s;
    const std::optional<Attempt> ended = std::exchange(attempt, std::nullopt);
    const std::optional<Handler> request = std::exchange(disconnectRequest, std::nullopt);
    if (ended)
        call(ended->isUp ? ended->disconnect : ended->failed);
    if (request)
        call(*request);
}

bool QxSocket::Private::isIdle() const
{
    return tcp->state() == QAbstractSocket::UnconnectedState && queuedAttempts == 0;
}

void QxSocket::Private::closeLink()
{
    switch (tcp->state()) {
    case QAbstractSocket::UnconnectedState:
        if (const std::optional<Handler> request = std::exchange(disconnectRequest, std::nullopt))
            call(*request);
        break;
    case QAbstractSocket::ConnectedState:
        tcp->disconnectFromHost();
        break;
    case QAbstractSocket::ClosingState:
        break;
    default:
        tcp->abort();
        break;
    }
}

void QxSocket::Private::readDatagrams(QUdpSocket *socket)
{
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (!datagram.isValid())
            continue;
        bool isIPv4 = false;
        const quint32 sender = datagram.senderAddress().toIPv4Address(&isIPv4);
        call(didReadUDP, isIPv4 ? QHostAddress(sender).toString() : datagram.senderAddress().toString(),
            quint16(datagram.senderPort()), datagram.data());
    }
}

QxSocket &QxSocket::shared()
{
    static QMutex mutex;
    static QPointer<QxSocket> instance;
    const QMutexLocker lock(&mutex);
    if (!instance) {
        instance = new QxSocket;
        if (QCoreApplication *app = QCoreApplication::instance()) {
            instance->moveToThread(app->thread());
            instance->setParent(app);
        }
    }
    return *instance;
}

void QxSocket::clean()
{
    Private &state = *shared().d;
    state.didSent = nullptr;
    state.didRead = nullptr;
    state.didReadUDP = nullptr;
    state.didCloseUDP = nullptr;
    state.disconnectRequest.reset();
    if (state.attempt)
        state.attempt = Private::Attempt { {}, {}, {}, state.attempt->isUp };
}

void QxSocket::didSentSocketDataHandler(Handler handler)
{
    shared().d->didSent = std::move(handler);
}

void QxSocket::didReadSocketDataHandler(DataHandler handler)
{
    shared().d->didRead = std::move(handler);
}

void QxSocket::didReadUDPSocketDataHandler(UDPDataHandler handler)
{
    shared().d->didReadUDP = std::move(handler);
}

void QxSocket::didClosedUDPSocketHandler(Handler handler)
{
    shared().d->didCloseUDP = std::move(handler);
}

QString QxSocket::localIP()
{
    return QxNetworkFacts::localIP();
}

QString QxSocket::localMAC()
{
    return QxNetworkFacts::localMAC();
}

QString QxSocket::hotIP()
{
    return QxNetworkFacts::hotIP();
}

QString QxSocket::currentWifiIP()
{
    return QxNetworkFacts::currentWifiIP();
}

QString QxSocket::currentWifiMac()
{
    return QxNetworkFacts::currentWifiMac();
}

QString QxSocket::currentWifiName()
{
    return QxNetworkFacts::currentWifiName();
}

void QxSocket::initSocketWithPublicSocketPort(quint16 publicPort, quint16 privatePort)
{
    QxSocket &owner = shared();
    Private &state = *owner.d;
    for (QUdpSocket *old : { state.publicUdp.data(), state.privateUdp.data() }) {
        if (old) {
            old->disconnect(&owner);
            old->close();
            old->deleteLater();
        }
    }
    const bool loopbackOnly = isLoopbackOnly();
    state.publicUdp = new QUdpSocket(&owner);
    if (!state.publicUdp->bind(
            loopbackOnly ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4), publicPort))
        qCInfo(lcSocket).noquote() << "UDP" << publicPort << state.publicUdp->errorString();
    state.privateUdp = new QUdpSocket(&owner);
    // There is no hotspot on the loopback.
    if (!loopbackOnly && !state.privateUdp->bind(hotspotAddress, privatePort))
        qCDebug(lcSocket).noquote() << "UDP" << privatePort << state.privateUdp->errorString();
    for (QUdpSocket *socket : { state.publicUdp.data(), state.privateUdp.data() })
        connect(socket, &QUdpSocket::readyRead, &owner, [socket, &state] { state.readDatagrams(socket); });
    QxNetworkFacts::refreshWifiNetwork();
}

quint16 QxSocket::publicSocketPort()
{
    const QUdpSocket *socket = shared().d->publicUdp;
    return socket && socket->state() == QAbstractSocket::BoundState ? socket->localPort() : 0;
}

void QxSocket::connectSocketWithHost(
    const QString &host, quint16 port, Handler success, Handler failed, Handler disconnect)
{
    if (host.isEmpty())
        return;
    ++shared().d->queuedAttempts;
    later([host, port, attempt = Private::Attempt { std::move(success), std::move(failed), std::move(disconnect) }] {
        Private &state = *shared().d;
        --state.queuedAttempts;
        if (state.tcp->state() != QAbstractSocket::UnconnectedState) {
            qCWarning(lcSocket).noquote() << u"连接 Socket 失败，原因：%1"_s.arg(u"a link is open already"_s);
            return;
        }
        state.attempt = attempt;
        state.connectTimer->start(connectTimeoutMsecs);
        state.tcp->connectToHost(host, port);
    });
}

// Idle, there is nothing to wait for: a block kept for later would run in the middle of whatever connection
// starts next and be taken for its end.
void QxSocket::disconnectSocket(Handler block)
{
    QxSocket &owner = shared();
    if (QThread::currentThread() == owner.thread() && owner.d->isIdle()) {
        call(block);
        return;
    }
    owner.d->disconnectRequest = std::move(block);
    later([] { shared().d->closeLink(); });
}

void QxSocket::disconnectSocket()
{
    later([] {
        Private &state = *shared().d;
        if (state.tcp->state() != QAbstractSocket::UnconnectedState)
            state.closeLink();
    });
}

bool QxSocket::isConnected()
{
    return shared().d->tcp->state() == QAbstractSocket::ConnectedState;
}

void QxSocket::sendData(const QByteArray &data)
{
    onGuiThread([data] {
        Private &state = *shared().d;
        if (state.tcp->state() != QAbstractSocket::ConnectedState)
            return;
        state.tcp->write(data);
        if (!state.writeTimer->isActive())
            state.writeTimer->start(writeTimeoutMsecs);
    });
}

QUdpSocket *QxSocket::asyncUdpSocket()
{
    Private &state = *shared().d;
    return QxWeb::isEnableWIFI() ? state.publicUdp.data() : state.privateUdp.data();
}

void QxSocket::startUDPBroadcastWithData(const QByteArray &data, quint16 port)
{
    QUdpSocket *socket = asyncUdpSocket();
    if (!socket || socket->state() != QAbstractSocket::BoundState) {
        qCWarning(lcSocket).noquote() << u"UDP广播失败"_s;
        return;
    }
    bool sent = false;
    const QList<QHostAddress> targets = QxNetworkFacts::broadcastAddresses();
    for (const QHostAddress &target : targets) {
        if (socket->writeDatagram(data, target, port) == data.size())
            sent = true;
        else
            qCDebug(lcSocket).noquote() << u"发送数据失败，原因：%1"_s.arg(socket->errorString()) << target.toString();
    }
    if (!sent)
        qCWarning(lcSocket).noquote() << u"UDP广播失败"_s;
}

void QxSocket::closeUDPBroadcast()
{
    later([] {
        QUdpSocket *socket = asyncUdpSocket();
        if (!socket)
            return;
        socket->close();
        qCInfo(lcSocket).noquote() << u"UDP广播成功关闭"_s;
        call(shared().d->didCloseUDP);
    });
}
