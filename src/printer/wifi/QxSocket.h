#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QUdpSocket;

// The app's one network transport to printers: one TCP link to a Wi-Fi printer or to the computer that
// shares a PC printer, and two UDP sockets for discovery (one on the network, one on the hotspot address).
// It knows nothing of printers; the Wi-Fi printer helper installs the handlers, connects, sends and
// broadcasts. It also answers what the printer links ask about this computer's network (QxNetworkFacts).
//
// Process-wide state behind static functions, over one shared instance that lives on the GUI thread and
// is parented to the application. Every handler runs on the GUI thread, in a later turn of its event loop
// than the call that caused it, but for the block of a disconnect with nothing to disconnect. Each connection attempt
// ends exactly once: with connect-failed when it never came up, else with disconnect.
class QxSocket : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    using DataHandler = std::function<void(const QByteArray &data)>;
    using UDPDataHandler = std::function<void(const QString &host, quint16 port, const QByteArray &data)>;

    // Releases every handler.
    static void clean();
    // A TCP write has left completely.
    static void didSentSocketDataHandler(Handler handler);
    // Bytes arrived on the TCP link.
    static void didReadSocketDataHandler(DataHandler handler);
    // A datagram arrived on either UDP socket; the host is dotted IPv4.
    static void didReadUDPSocketDataHandler(UDPDataHandler handler);
    static void didClosedUDPSocketHandler(Handler handler);

    // See QxNetworkFacts.
    static QString localIP();
    static QString localMAC();
    static QString hotIP();
    static QString currentWifiIP();
    static QString currentWifiMac();
    static QString currentWifiName();

    static QxSocket &shared();

    // Makes the two UDP sockets anew: the public one on the given port of every address (of 127.0.0.1 only
    // with [network] loopbackOnly), the private one on the hotspot address. A bind that fails leaves that
    // socket unbound. Port 0 takes a free port. The TCP link, if any, is left as it is.
    static void initSocketWithPublicSocketPort(quint16 publicPort, quint16 privatePort);
    // The port the public UDP socket is bound to; 0 when it is not.
    static quint16 publicSocketPort();

    // Opens the TCP link, within 10 s. With an empty host nothing happens; while a link is open or being
    // opened the attempt is only logged. Otherwise exactly one of `failed` or `disconnect` runs later, and
    // `success` before `disconnect`.
    static void connectSocketWithHost(
        const QString &host, quint16 port, Handler success, Handler failed, Handler disconnect);
    // Closes the link, or ends the attempt asked for before this call, once its queued writes are out; then
    // runs the block once, after the attempt's own handler. A later call replaces a block not yet run. With
    // no link and no attempt, on the GUI thread, the block runs before the call returns, and the attempts
    // asked for after it are not touched.
    static void disconnectSocket(Handler block);
    static void disconnectSocket();
    static bool isConnected();
    // Writes the bytes when the link is up, else drops them. Bytes that stay unsent for 6 s end the link.
    static void sendData(const QByteArray &data);

    // The public socket while the network is up (QxWeb::isEnableWIFI()), else the private one.
    static QUdpSocket *asyncUdpSocket();
    // Sends the datagram from asyncUdpSocket() to 255.255.255.255 and to the broadcast address of each
    // interface that is up (only to 127.0.0.1 with [network] loopbackOnly). GUI thread.
    static void startUDPBroadcastWithData(const QByteArray &data, quint16 port);
    static void closeUDPBroadcast();

    ~QxSocket() override;

private:
    QxSocket();

    struct Private;
    std::unique_ptr<Private> d;
};
