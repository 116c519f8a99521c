#pragma once

#include "KsSimBlueZ.h"
#include "KsSimPrinter.h"
#include "KsSimPrinterConfig.h"
#include "KsSimProvisioning.h"
#include "SimDiscovery.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>

#include <memory>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;
class KsSimHttpReader;
class KsSimOutbox;

// A label printer on this machine for the app and its tests to talk to: it answers discovery over UDP, takes
// one link at a time over TCP (as the printer itself, or as a computer that hosts it and wants every command
// as an HTTP POST), or poses as a Bluetooth LE device of a fake BlueZ on a private D-Bus. Behind every link
// sits one KsSimPrinter. Made by a test or by the kesto-printer-sim program, which owns it.
class KsPrinterSimulator : public QObject
{
    Q_OBJECT

public:
    enum class Role { Printer, PcHost };

    explicit KsPrinterSimulator(const KsSimPrinterConfig &config = {}, QObject *parent = nullptr);
    ~KsPrinterSimulator() override;

    KsSimPrinter &printer() { return *m_printer; }

    // Discovery on the UDP port, the link on the TCP port; 0 picks a free one. Loopback unless told otherwise.
    [[nodiscard]] bool listen(
        Role role, quint16 discoveryPort, quint16 linkPort, const QHostAddress &address = QHostAddress::LocalHost);
    quint16 discoveryPort() const;
    quint16 linkPort() const;
    Role role() const { return m_role; }
    void setDiscoveryForm(const KsSim::DiscoveryForm &form) { m_discoveryForm = form; }
    int discoveryRequests() const { return m_discoveryRequests; }
    // The request lines and headers of the last HTTP requests on the PC-host link, exactly as they came.
    const QList<QByteArray> &httpHeads() const { return m_httpHeads; }

    // Listens for Wi-Fi credentials sent as datagram lengths and answers at the sender's answer port; port 0
    // picks a free one. Called again, it listens anew and keeps what it received.
    [[nodiscard]] bool listenForProvisioning(
        quint16 port = 7001, quint16 answerPort = 18266, const QHostAddress &address = QHostAddress::LocalHost);
    KsSimProvisioning *provisioning() const { return m_provisioning.get(); }

    // Publishes the printer as a Bluetooth LE device of a fake BlueZ on the bus at that address.
    [[nodiscard]] bool startBlueZ(const QString &busAddress, const KsSimBlueZ::Options &options = {});
    KsSimBlueZ *blueZ() const { return m_blueZ.get(); }

    // Every write to the client is cut at these byte positions, the pieces a pause apart.
    void splitReplies(const QList<int> &positions, int pauseMs = 30);
    bool isLinkUp() const;
    // Ends the current link at once, as a printer switched off would.
    void dropLink();

Q_SIGNALS:
    void linkOpened();
    void linkClosed();

private:
    void answerDiscovery();
    void acceptLink();
    void readLink();
    void readHttp();
    void respondHttp(int code, const QByteArray &reason, const QByteArray &body);
    void endLink();
    void sendReplies(const QByteArray &replies);
    void deliver(const QByteArray &bytes);
    void receiveBluetooth(const QByteArray &bytes);
    QHostAddress announcedAddress() const;

    std::unique_ptr<KsSimPrinter> m_printer;
    Role m_role = Role::Printer;
    QHostAddress m_address;
    QUdpSocket *m_discovery = nullptr;
    QTcpServer *m_server = nullptr;
    QPointer<QTcpSocket> m_link;
    std::unique_ptr<KsSimOutbox> m_outbox;
    std::unique_ptr<KsSimHttpReader> m_http;
    std::unique_ptr<KsSimBlueZ> m_blueZ;
    std::unique_ptr<KsSimProvisioning> m_provisioning;
    KsSim::DiscoveryForm m_discoveryForm;
    int m_discoveryRequests = 0;
    QList<QByteArray> m_httpHeads;
    // While a request of the PC-host link is read, the replies go into its response.
    std::optional<QByteArray> m_response;
};
