#pragma once

#include "KsSimProvisioningDecoder.h"

#include <QHostAddress>
#include <QList>
#include <QObject>

#include <array>

class QUdpSocket;

// The printer's side of being given Wi-Fi credentials: listens for the broadcast datagrams, recovers the
// network's name and password from their lengths alone, and answers the sender with its total length, the
// printer's hardware address and its IPv4 address. Owned by KsPrinterSimulator.
class KsSimProvisioning : public QObject
{
    Q_OBJECT

public:
    struct Received
    {
        KsSimProvisioningDecoder::Credentials credentials;
        // Where the datagrams came from.
        QHostAddress datagramSender;
    };

    KsSimProvisioning(const std::array<quint8, 6> &mac, QObject *parent = nullptr);

    // Port 0 picks a free one.
    [[nodiscard]] bool listen(const QHostAddress &address, quint16 port, quint16 answerPort);
    quint16 port() const;
    // A printer that hears but never answers.
    void setAnswering(bool answering) { m_answering = answering; }

    // Every set of credentials recovered, in order.
    const QList<Received> &received() const { return m_received; }
    int datagrams() const { return m_datagrams; }
    int rejected() const { return m_decoder.rejected(); }

Q_SIGNALS:
    void credentialsReceived();

private:
    void read();
    void answer(const Received &received);

    std::array<quint8, 6> m_mac;
    QHostAddress m_address;
    QUdpSocket *m_socket = nullptr;
    quint16 m_answerPort = 18266;
    bool m_answering = true;
    KsSimProvisioningDecoder m_decoder;
    QList<Received> m_received;
    int m_datagrams = 0;
};
