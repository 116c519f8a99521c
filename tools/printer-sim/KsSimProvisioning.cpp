#include "KsSimProvisioning.h"

#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {

Q_LOGGING_CATEGORY(lcProvisioning, "kesto.printersim.provisioning")

} // namespace

KsSimProvisioning::KsSimProvisioning(const std::array<quint8, 6> &mac, QObject *parent)
    : QObject(parent)
    , m_mac(mac)
{ }

bool KsSimProvisioning::listen(const QHostAddress &address, quint16 port, quint16 answerPort)
{
    delete m_socket;
    m_socket = new QUdpSocket(this);
    m_address = address;
    m_answerPort = answerPort;
    if (!m_socket->bind(address, port)) {
        qCWarning(lcProvisioning) << "cannot listen for credentials on port" << port << m_socket->errorString();
        return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &KsSimProvisioning::read);
    return true;
}

quint16 KsSimProvisioning::port() const
{
    return m_socket ? m_socket->localPort() : 0;
}

void KsSimProvisioning::read()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        ++m_datagrams;
        const auto credentials = m_decoder.feed(int(datagram.data().size()));
        if (!credentials)
            continue;
        const Received received { *credentials, datagram.senderAddress() };
        m_received.append(received);
        qCInfo(lcProvisioning).noquote() << "credentials for network" << QString::fromUtf8(credentials->ssid) << "from"
                                         << credentials->sender.toString();
        if (m_answering)
            answer(received);
        Q_EMIT credentialsReceived();
    }
}

// The answer goes to the address the sender put among the data, as a printer on a fresh network knows no other.
void KsSimProvisioning::answer(const Received &received)
{
    QByteArray datagram;
    datagram.append(char(received.credentials.totalLength));
    datagram.append(reinterpret_cast<const char *>(m_mac.data()), int(m_mac.size()));
    const quint32 own = m_address.toIPv4Address();
    for (int shift = 24; shift >= 0; shift -= 8)
        datagram.append(char((own >> shift) & 0xFF));
    QUdpSocket reply;
    if (reply.writeDatagram(datagram, received.credentials.sender, m_answerPort) != datagram.size())
        qCWarning(lcProvisioning) << "the answer did not go out:" << reply.errorString();
}
