/*
 * Connects clients to one simulated printer over a raw TCP stream, over HTTP requests on TCP, or
 * over a fake Bluetooth device, and answers discovery over UDP. Whatever the link, the client's
 * bytes end in KsSimPrinter::receive, and the replies come back through sendReplies. That either
 * collects them for the HTTP response in progress or hands them to the outbox, which calls deliver
 * to write to the link that is up. The printer, outbox and HTTP reader are shared by successive
 * links, so the end of a TCP link resets all three before the next one uses them.
 */
#include "KsPrinterSimulator.h"

#include "KsSimHttpReader.h"
#include "KsSimOutbox.h"

#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcSimulator, "kesto.printersim")

const QByteArray hostPath = QByteArrayLiteral("/ovrin");
// A bit of the printer's softwareFlags. With it set, a Bluetooth write is acknowledged only while
// the printer has flowControlRoom bytes free.
constexpr quint32 flowControlFlag = 0x100;
constexpr int flowControlRoom = 1000;
// Bounds the list of kept request heads: when a 65th is added, the oldest goes.
constexpr qsizetype maxHeadsKept = 64;

bool isHostTarget(const QByteArray &target)
{
    if (target == hostPath)
        return true;
    const QUrl url(QString::fromLatin1(target));
    return url.isValid() && url.scheme() == u"http"_s && url.path() == QString::fromLatin1(hostPath);
}

} // namespace

// The outbox knows no link; it calls deliver for each piece when that piece is due. A piece still
// waiting would thus go to whatever link is up by then, which is why the outbox is cleared when a
// link ends.
KsPrinterSimulator::KsPrinterSimulator(const KsSimPrinterConfig &config, QObject *parent)
    : QObject(parent)
    , m_printer(std::make_unique<KsSimPrinter>(config))
    , m_outbox(std::make_unique<KsSimOutbox>([this](const QByteArray &bytes) { deliver(bytes); }))
    , m_http(std::make_unique<KsSimHttpReader>())
{
    connect(m_printer.get(), &KsSimPrinter::replied, this, &KsPrinterSimulator::sendReplies);
    connect(m_printer.get(), &KsSimPrinter::linkDropRequested, this, &KsPrinterSimulator::dropLink);
}

// Defined here because the header only declares KsSimHttpReader and KsSimOutbox, and a unique_ptr
// needs the full type to delete its object.
KsPrinterSimulator::~KsPrinterSimulator() = default;

// The provisioning object is made once and reused, so a second call changes where it listens
// without losing its state.
bool KsPrinterSimulator::listenForProvisioning(quint16 port, quint16 answerPort, const QHostAddress &address)
{
    if (!m_provisioning)
        m_provisioning = std::make_unique<KsSimProvisioning>(m_printer->config().mac);
    return m_provisioning->listen(address, port, answerPort);
}

// The role and address are stored first because discovery answers and new links depend on them.
// Requests are handled from the event loop, so none is answered before this function returns and
// the link port is known.
bool KsPrinterSimulator::listen(Role role, quint16 discoveryPort, quint16 linkPort, const QHostAddress &address)
{
    m_role = role;
    m_address = address;
    m_discovery = new QUdpSocket(this);
    // Exclusive: a second simulator on the same port would otherwise take the requests silently.
    if (!m_discovery->bind(address, discoveryPort, QUdpSocket::DontShareAddress)) {
        qCWarning(lcSimulator).noquote() << "cannot listen for discovery on port" << discoveryPort
                                         << m_discovery->errorString();
        return false;
    }
    connect(m_discovery, &QUdpSocket::readyRead, this, &KsPrinterSimulator::answerDiscovery);
    m_server = new QTcpServer(this);
    if (!m_server->listen(address, linkPort)) {
        qCWarning(lcSimulator).noquote() << "cannot listen for links on port" << linkPort << m_server->errorString();
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &KsPrinterSimulator::acceptLink);
    // Reads the ports back from the sockets, so the log shows the real numbers when 0 was asked
    // for.
    qCInfo(lcSimulator).noquote() << (role == Role::Printer ? "printer" : "PC host") << m_printer->config().name << "on"
                                  << address.toString() << "discovery" << this->discoveryPort() << "link"
                                  << this->linkPort();
    return true;
}

// The signals and the gate are set up before start, so they are in place by the time a client can
// find the device.
bool KsPrinterSimulator::startBlueZ(const QString &busAddress, const KsSimBlueZ::Options &options)
{
    m_blueZ = std::make_unique<KsSimBlueZ>(m_printer->config().name, options);
    connect(m_blueZ.get(), &KsSimBlueZ::written, this, &KsPrinterSimulator::receiveBluetooth);
    // The printer is reset before the signal goes out, so a listener that acts on linkOpened meets
    // a printer with fresh link state.
    connect(m_blueZ.get(), &KsSimBlueZ::linkOpened, this, [this] {
        m_printer->resetLink();
        Q_EMIT linkOpened();
    });
    connect(m_blueZ.get(), &KsSimBlueZ::linkClosed, this, [this] {
        m_outbox->clear();
        m_printer->resetLink();
        Q_EMIT linkClosed();
    });
    // A printer with hardware flow control acknowledges a write once the largest batch fits again.
    m_blueZ->setAcknowledgeGate([this] {
        // Without the flag the gate is always open. With it, 999 free bytes hold the
        // acknowledgement back and 1000 let it go.
        return !(m_printer->config().softwareFlags & flowControlFlag) || m_printer->freeBytes() >= flowControlRoom;
    });
    return m_blueZ->start(busAddress);
}

// A write longer than the link carries would be cut by a real controller; the printer takes it but says so.
void KsPrinterSimulator::receiveBluetooth(const QByteArray &bytes)
{
    // An ATT write spends three bytes of the MTU on its opcode and handle, so an MTU of 23 carries
    // 20 bytes of data.
    const int most = int(m_blueZ->options().mtu) - 3;
    if (bytes.size() > most)
        m_printer->complain(
            u"a Bluetooth write of %1 bytes, above the %2 that the MTU carries"_s.arg(bytes.size()).arg(most));
    m_printer->receive(bytes);
}

// A TCP link takes precedence over Bluetooth when both are there. With neither, the bytes are
// dropped.
void KsPrinterSimulator::deliver(const QByteArray &bytes)
{
    if (m_link)
        m_link->write(bytes);
    else if (m_blueZ && m_blueZ->isConnected())
        m_blueZ->notify(bytes);
}

// Gives 0 until listen has made the socket; linkPort does the same.
quint16 KsPrinterSimulator::discoveryPort() const
{
    return m_discovery ? m_discovery->localPort() : 0;
}

quint16 KsPrinterSimulator::linkPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

void KsPrinterSimulator::splitReplies(const QList<int> &positions, int pauseMs)
{
    m_outbox->setSplit(positions, pauseMs);
}

bool KsPrinterSimulator::isLinkUp() const
{
    // The state is checked too, because m_link still points to a socket that is closing.
    return (m_link && m_link->state() == QAbstractSocket::ConnectedState) || (m_blueZ && m_blueZ->isConnected());
}

void KsPrinterSimulator::answerDiscovery()
{
    // QUdpSocket does not signal again while an old datagram waits, so all of them are read here;
    // leaving one behind would stall discovery.
    while (m_discovery->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_discovery->receiveDatagram();
        const auto request = KsSim::readDiscoveryRequest(datagram.data());
        if (!request) {
            m_printer->complain(u"a datagram that is no discovery request: %1"_s.arg(
                QString::fromLatin1(datagram.data().left(32).toHex(' '))));
            continue;
        }
        ++m_discoveryRequests;
        const QHostAddress address = announcedAddress();
        const QByteArray answer = m_role == Role::Printer
            ? KsSim::printerAnswer(m_printer->config(), address, linkPort(), m_discoveryForm)
            : KsSim::pcHostAnswer(m_printer->config(), address, linkPort(), m_discoveryForm);
        // Only ever to the sender: the address inside the request is the client's word, not where it is.
        const quint16 port = request->replyPort ? request->replyPort : quint16(datagram.senderPort());
        // A reply port of 0 in the request means the answer goes to the port that the datagram
        // came from.
        m_discovery->writeDatagram(answer, datagram.senderAddress(), port);
    }
}

// Gives an address a client can connect to: the IPv4 address listened on, or loopback when that is
// the IPv4 wildcard or not an IPv4 address.
QHostAddress KsPrinterSimulator::announcedAddress() const
{
    if (m_address.protocol() == QAbstractSocket::IPv4Protocol && m_address != QHostAddress::AnyIPv4)
        return m_address;
    return QHostAddress::LocalHost;
}

void KsPrinterSimulator::acceptLink()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        if (m_link && m_link->state() == QAbstractSocket::ConnectedState) {
            qCWarning(lcSimulator) << "refusing a second link while one is open";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The old socket is no longer connected but its end has not been handled yet. Ending it
        // now makes its linkClosed come before the linkOpened of the new one.
        if (m_link)
            endLink();
        m_link = socket;
        // The pieces of a split reply leave at once, each in a segment of its own, rather than waiting for
        // the client's delayed acknowledgement of the piece before (some 40 ms a piece).
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_printer->resetLink();
        // The role picks the reader when the link is accepted, and that reader stays for the life
        // of the link.
        connect(socket, &QTcpSocket::readyRead, this,
            m_role == Role::Printer ? &KsPrinterSimulator::readLink : &KsPrinterSimulator::readHttp);
        connect(socket, &QTcpSocket::disconnected, this, &KsPrinterSimulator::endLink);
        qCInfo(lcSimulator).noquote() << "link from" << socket->peerAddress().toString() << socket->peerPort();
        Q_EMIT linkOpened();
    }
}

void KsPrinterSimulator::readLink()
{
    if (m_link)
        m_printer->receive(m_link->readAll());
}

// A read can bring part of a request or several at once, so the bytes go into the reader first and
// the loop takes out whole requests until none is left.
void KsPrinterSimulator::readHttp()
{
    if (!m_link)
        return;
    m_http->append(m_link->readAll());
    // Tested on each pass because receive can make the printer drop the link, and endLink then
    // clears m_link.
    while (m_link) {
        const KsSimHttpReader::Result result = m_http->next();
        if (!result.error.isEmpty()) {
            m_printer->complain(result.error);
            respondHttp(400, "Bad Request", {});
            // After a malformed request the start of the next one is unknown, so the link is
            // closed. Unlike abort, disconnectFromHost first lets data already written to the
            // socket go out.
            m_link->disconnectFromHost();
            return;
        }
        if (!result.request)
            return;
        const KsSimHttpReader::Request &request = *result.request;
        m_httpHeads.append(request.head);
        if (m_httpHeads.size() > maxHeadsKept)
            m_httpHeads.removeFirst();
        if (request.method != "POST" || !isHostTarget(request.target)) {
            m_printer->complain(u"a request for %1 %2"_s.arg(
                QString::fromLatin1(request.method), QString::fromLatin1(request.target.left(80))));
            respondHttp(404, "Not Found", {});
            continue;
        }
        // An empty value, not an absent one: from here sendReplies appends to it instead of using
        // the outbox.
        m_response = QByteArray();
        m_printer->receive(request.body);
        // Takes the collected replies and leaves m_response absent, so that later replies go to
        // the outbox again.
        const QByteArray body = *std::exchange(m_response, std::nullopt);
        // The link may have gone during receive. A silent printer sends no response at all, not
        // even an empty one, so the client is left waiting.
        if (m_link && !m_printer->isSilent())
            respondHttp(200, "OK", body);
    }
}

// Content-Length counts the bytes of the body, 0 for an empty one, so a client on a link that
// stays open knows where the response ends. Head and body go out in one send, so split positions
// count from the first byte of the head.
void KsPrinterSimulator::respondHttp(int code, const QByteArray &reason, const QByteArray &body)
{
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason
        + "\r\nContent-Type: application/x-www-form-urlencoded;charset=UTF-8\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n";
    m_outbox->send(head + body);
}

void KsPrinterSimulator::sendReplies(const QByteArray &replies)
{
    if (m_response)
        m_response->append(replies);
    else
        m_outbox->send(replies);
}

void KsPrinterSimulator::dropLink()
{
    if (m_blueZ && m_blueZ->isConnected())
        m_blueZ->dropLink();
    if (!m_link)
        return;
    qCInfo(lcSimulator) << "dropping the link";
    // Abort emits disconnected, which would run endLink from inside the abort; cutting the
    // connection first leaves that to the call below.
    m_link->disconnect(this);
    m_link->abort();
    endLink();
}

// Does nothing without a link, so each link is reported closed once, whichever of dropLink,
// acceptLink or the socket's own signal gets here first.
void KsPrinterSimulator::endLink()
{
    if (!m_link)
        return;
    m_link->disconnect(this);
    // Deleted later, not now, because this can run inside a signal of that very socket.
    m_link->deleteLater();
    m_link = nullptr;
    // Pieces of a reply still waiting, or half a request already read, would otherwise run into
    // the next client's data.
    m_outbox->clear();
    m_http->reset();
    m_printer->resetLink();
    qCInfo(lcSimulator) << "link closed";
    Q_EMIT linkClosed();
}
