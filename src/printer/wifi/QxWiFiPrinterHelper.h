#pragma once

#include "printer/engine/QxBasePrinterHelper.h"

#include <functional>
#include <memory>

// The print engine over the network: finds printers by a UDP broadcast every 3 s, keeps the printers that
// answer for themselves and those that computers share (PC printers), connects one over TCP, reconnects by
// itself to the last printer when it announces itself while nothing is connected, wraps every command to a
// PC printer in an HTTP request, asks an idle link for its free buffer every 30 s, and drops the link when
// the network changes. Over QxSocket, whose handlers it installs. The facade makes the one instance; GUI
// thread only.
//
// A PC printer's connection is confirmed by the first successful (2xx) response to the name query, and
// every successful response's body is read as printer replies.
class QxWiFiPrinterHelper : public QxBasePrinterHelper
{
    Q_OBJECT

public:
    struct Ports
    {
        // Where the discovery request goes.
        quint16 discovery = 15216;
        // Where the printers answer: the public UDP socket; 0 takes a free port.
        quint16 answer = 22225;
        // The UDP socket on the hotspot address.
        quint16 hotspot = 9527;
    };

    // Opens the sockets and starts discovering quietly.
    explicit QxWiFiPrinterHelper(QObject *parent = nullptr);
    explicit QxWiFiPrinterHelper(const Ports &ports, QObject *parent = nullptr);
    ~QxWiFiPrinterHelper() override;

    void sendDidScanedWiFiPrinterNotification(const QxPrinter &printer);
    void sendDidRefreshWiFiPrinterNotification(const QxPrinter &printer);
    // The printers, and the PC printers, that answered the current 3 s cycle.
    QList<QxPrinter> scanedPrinters() const override;
    QList<QxPrinter> scanedPCPrinters() const;

    // Makes the sockets anew and discovers; for the start and the return from a suspend.
    void initSocket();
    void handleChangedNetworkNotification();
    // Discovers, and says so when there is no network to discover on.
    void startScanPrinters() override;
    // One discovery cycle: the lists start empty and the request goes out.
    void scanPrinters();
    void stopScanPrinters() override;

    // Connects the record's printer, first ending the link to another one; nothing when it is the current
    // printer (same name and address).
    void connectPrinter(const QxPrinter &printer) override;
    void connectSocketWithHost(const QString &host, quint16 port, const QString &name);
    void disconnectPrinter() override;
    // Ends the link and forgets the last printer; the block runs once, after the link has ended.
    void disconnectSocket(std::function<void()> block = {});
    using QxBasePrinterHelper::sendData;
    void sendData(const QByteArray &data) override;

    // Whether a printer announcing the last printer's name is connected by itself; off while a printer's
    // Wi-Fi is being set up.
    bool autoConnect() const;
    void setAutoConnect(bool autoConnect);

    // Gives a printer that is not yet on a network this network's credentials: shows the HUD, keeps the helper
    // from connecting by itself meanwhile, and calls the completion once, with true at the printer's first
    // answer or false after 40 s. A new attempt replaces the completion of the running one, which is then
    // never called. The HUD stays for the caller to replace.
    void beginConfigureWithPassword(const QString &password, std::function<void(bool success)> completion);
    void startConfigEspTimeout();
    void configEspTimeout();
    void stopConfigEspTimeout();

    void connectPrinterTimeout() override;
    void connectPrinterSuccess() override;
    void connectPrinterFailed() override;
    void didDisconnectedPeripheral() override;

    void startKeepConnectingTimer();
    void keepConnecting();
    void stopKeepConnectingTimer();

private:
    void startDiscovery();
    void didReadUDPSocketData(const QString &host, quint16 port, const QByteArray &datagram);
    void didAnnouncePrinter(const QxPrinter &printer);
    void didAnnouncePCPrinter(const QxPrinter &printer);
    void didConnectLink(const QString &host, quint16 port, const QString &name);
    void didReadSocketData(const QByteArray &data);
    void didReadPCPrinterResponses(const QByteArray &data);
    void didConfigureEsp(int attempt);

    struct Private;
    std::unique_ptr<Private> d;
};
