#include "printer/wifi/QxWiFiPrinterHelper.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxWeb.h"
#include "printer/engine/PrinterMessages.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/protocol/DataPackage.h"
#include "printer/protocol/QxPrinterMessage.h"
#include "printer/wifi/PcPrinterRequest.h"
#include "printer/wifi/QxEspTouch.h"
#include "printer/wifi/QxHttpResponseReader.h"
#include "printer/wifi/QxSocket.h"
#include "printer/wifi/WiFiDiscovery.h"
#include "printer/wifi/WiFiPrinterName.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcWiFi, "kesto.printer.wifi")

constexpr int discoveryMsecs = 3000;
constexpr int keepAliveMsecs = 30000;
constexpr quint8 nameCommand = 0x79;
constexpr quint8 freeBufferCommand = 0x77;
constexpr int configEspTimeoutMsecs = 40000;

const QxPrinterMessage configuringMessage { u"配置中……", u"組態中……", u"In configuration......" };

const QxPrinterMessage noNetworkMessage { u"当前没有网络，无法查找Wi-Fi打印机", u"當前沒有網路，無法查找Wi-Fi印表機",
    u"There is no network to look for Wi-Fi printers on" };

bool isSameLink(const QxPrinter &one, const QxPrinter &other)
{
    return one.name() == other.name() && one.socketAddress() == other.socketAddress()
        && one.socketPort() == other.socketPort();
}

} // namespace

struct QxWiFiPrinterHelper::Private
{
    Ports ports;
    QList<QxPrinter> printers;
    QList<QxPrinter> pcPrinters;
    bool isScanning = false;
    bool autoConnect = true;
    // The record last asked to connect; what a new link takes its PC-printer fields from.
    std::optional<QxPrinter> connecting;
    QxTimer discoveryTimer;
    QxTimer keepAliveTimer;
    QxHttpResponseReader responses;
    std::function<void(bool)> espCompletion;
    QxTimer espTimer;
    // Counts the provisioning attempts, so that the answer of a replaced one is not taken for the current's.
    int espAttempt = 0;
};

QxWiFiPrinterHelper::QxWiFiPrinterHelper(QObject *parent)
    : QxWiFiPrinterHelper(Ports {}, parent)
{ }

QxWiFiPrinterHelper::QxWiFiPrinterHelper(const Ports &ports, QObject *parent)
    : QxBasePrinterHelper(parent)
    , d(std::make_unique<Private>())
{
    d->ports = ports;
    setUsingSocket(true);
    d->discoveryTimer.setInterval(discoveryMsecs);
    connect(&d->discoveryTimer, &QxTimer::timeout, this, &QxWiFiPrinterHelper::scanPrinters);
    d->keepAliveTimer.setSingleShot(true);
    d->espTimer.setSingleShot(true);
    d->espTimer.setInterval(configEspTimeoutMsecs);
    connect(&d->espTimer, &QxTimer::timeout, this, &QxWiFiPrinterHelper::configEspTimeout);
    connect(&d->keepAliveTimer, &QxTimer::timeout, this, &QxWiFiPrinterHelper::keepConnecting);
    QxNotificationCenter::defaultCenter().observe(
        kChangedNetworkNotification, this, [this](const QVariant &) { handleChangedNetworkNotification(); });

    const QPointer<QxWiFiPrinterHelper> self(this);
    QxSocket::didSentSocketDataHandler(nullptr);
    QxSocket::didReadSocketDataHandler([self](const QByteArray &data) {
        if (self)
            self->didReadSocketData(data);
    });
    QxSocket::didReadUDPSocketDataHandler([self](const QString &host, quint16 port, const QByteArray &datagram) {
        if (self)
            self->didReadUDPSocketData(host, port, datagram);
    });
    initSocket();
}

// The link goes with its helper, so that a new helper finds the transport free.
QxWiFiPrinterHelper::~QxWiFiPrinterHelper()
{
    // After this no provisioning answer reaches the helper.
    QxEspTouch::stop();
    QxSocket::disconnectSocket();
}

void QxWiFiPrinterHelper::sendDidScanedWiFiPrinterNotification(const QxPrinter &printer)
{
    QxNotificationCenter::defaultCenter().postQueued(kDidScanedWiFiPrinterNotification, QVariant::fromValue(printer));
}

void QxWiFiPrinterHelper::sendDidRefreshWiFiPrinterNotification(const QxPrinter &printer)
{
    QxNotificationCenter::defaultCenter().postQueued(kDidRefreshWiFiPrinterNotification, QVariant::fromValue(printer));
}

QList<QxPrinter> QxWiFiPrinterHelper::scanedPrinters() const
{
    return d->printers;
}

QList<QxPrinter> QxWiFiPrinterHelper::scanedPCPrinters() const
{
    return d->pcPrinters;
}

void QxWiFiPrinterHelper::initSocket()
{
    QxSocket::didClosedUDPSocketHandler([] {});
    QxSocket::initSocketWithPublicSocketPort(d->ports.answer, d->ports.hotspot);
    startDiscovery();
}

// A network change always ends the link and forgets the last printer.
void QxWiFiPrinterHelper::handleChangedNetworkNotification()
{
    disconnectSocket();
}

void QxWiFiPrinterHelper::startScanPrinters()
{
    if (!QxWeb::isEnableWIFI()) {
        qCWarning(lcWiFi).noquote() << noNetworkMessage.simplifiedChinese;
        QxProgress::showMarkWithDismiss(noNetworkMessage.text());
    }
    startDiscovery();
}

void QxWiFiPrinterHelper::startDiscovery()
{
    d->isScanning = true;
    d->printers.clear();
    d->pcPrinters.clear();
    scanPrinters();
    if (!d->discoveryTimer.isActive())
        d->discoveryTimer.start();
}

// Each list holds the answers of the current cycle only.
void QxWiFiPrinterHelper::scanPrinters()
{
    if (!d->isScanning)
        return;
    d->printers.clear();
    d->pcPrinters.clear();
    if (!QxWeb::isEnableWIFI())
        return;
    const quint16 answerPort = QxSocket::publicSocketPort();
    const QByteArray request = Qx::wifiDiscoveryRequest(
        QHostAddress(QxSocket::localIP()).toIPv4Address(), answerPort ? answerPort : d->ports.answer);
    QxSocket::startUDPBroadcastWithData(request, d->ports.discovery);
}

void QxWiFiPrinterHelper::stopScanPrinters()
{
    d->isScanning = false;
}

void QxWiFiPrinterHelper::didReadUDPSocketData(const QString &host, quint16 port, const QByteArray &datagram)
{
    const std::optional<Qx::WiFiDiscoveryReply> reply = Qx::readWiFiDiscoveryReply(datagram, host, port);
    if (!reply)
        return;
    for (const QxPrinter &printer : reply->printers) {
        if (reply->kind == Qx::WiFiDiscoveryReply::Kind::Printer)
            didAnnouncePrinter(printer);
        else
            didAnnouncePCPrinter(printer);
    }
}

void QxWiFiPrinterHelper::didAnnouncePrinter(const QxPrinter &printer)
{
    const QxPrinter *current = currentConnectingPrinter();
    // The connected printer is not listed again.
    if (current && isSameLink(*current, printer))
        return;
    if (!Qx::isMyWiFiPrinterName(printer.name()))
        return;
    const bool listed = std::any_of(d->printers.cbegin(), d->printers.cend(),
        [&](const QxPrinter &other) { return other.name() == printer.name(); });
    if (listed) {
        sendDidRefreshWiFiPrinterNotification(printer);
    } else {
        d->printers.append(printer);
        sendDidScanedWiFiPrinterNotification(printer);
    }
    // Only an idle helper connects by itself, so that a healthy or starting link is never dropped for it.
    if (d->autoConnect && !lastConnectedPrinterName().isEmpty() && printer.name() == lastConnectedPrinterName()
        && !current && connectionState() == ConnectionState::Idle) {
        d->connecting = printer;
        connectSocketWithHost(printer.socketAddress(), printer.socketPort(), printer.name());
    }
}

void QxWiFiPrinterHelper::didAnnouncePCPrinter(const QxPrinter &printer)
{
    const bool listed = std::any_of(d->pcPrinters.cbegin(), d->pcPrinters.cend(),
        [&](const QxPrinter &other) { return isSameLink(other, printer); });
    if (listed) {
        sendDidRefreshWiFiPrinterNotification(printer);
    } else {
        d->pcPrinters.append(printer);
        sendDidScanedWiFiPrinterNotification(printer);
    }
}

void QxWiFiPrinterHelper::connectPrinter(const QxPrinter &printer)
{
    const QxPrinter *current = currentConnectingPrinter();
    if (current && current->name() == printer.name() && current->socketAddress() == printer.socketAddress())
        return;
    const QPointer<QxWiFiPrinterHelper> self(this);
    const auto connectIt = [self, printer] {
        if (!self)
            return;
        QxProgress::showState(connectingMessage.text());
        self->d->connecting = printer;
        self->connectSocketWithHost(printer.socketAddress(), printer.socketPort(), printer.name());
    };
    if (current || connectionState() != ConnectionState::Idle)
        disconnectSocket(connectIt);
    else
        connectIt();
}

void QxWiFiPrinterHelper::connectSocketWithHost(const QString &host, quint16 port, const QString &name)
{
    sendDidStartConnectPrinterNotification(name);
    startConnectPrinterTimeout();
    d->responses.reset();
    const QPointer<QxWiFiPrinterHelper> self(this);
    QxSocket::connectSocketWithHost(
        host, port,
        [self, host, port, name] {
            if (self)
                self->didConnectLink(host, port, name);
        },
        [self] {
            if (self)
                self->didConnectedPeripheralFailed();
        },
        [self] {
            if (self)
                self->didDisconnectedPeripheral();
        });
}

void QxWiFiPrinterHelper::didConnectLink(const QString &host, quint16 port, const QString &name)
{
    // The attempt was given up (timed out) while the link came up; its end is on the way.
    if (connectionState() != ConnectionState::Connecting)
        return;
    QxPrinter printer = QxPrinter::printerWithName(name, u""_s, QxClock::now());
    printer.setSocketAddress(host);
    printer.setSocketPort(port);
    if (d->connecting) {
        printer.setAddiInfo(d->connecting->addiInfo());
        printer.setIsPCPrinter(d->connecting->isPCPrinter());
    }
    setCurrentConnectingPrinter(printer);
    if (!printer.isPCPrinter()) {
        didConnectedPeripheralSucess();
        return;
    }
    sendByte(DataPackage::shortPacket(nameCommand));
}

void QxWiFiPrinterHelper::didReadSocketData(const QByteArray &data)
{
    const QxPrinter *current = currentConnectingPrinter();
    if (!current)
        return;
    if (current->isPCPrinter())
        didReadPCPrinterResponses(data);
    else
        printerDataParser().parseData(data);
}

void QxWiFiPrinterHelper::didReadPCPrinterResponses(const QByteArray &data)
{
    const QList<QxHttpResponseReader::Response> responses = d->responses.append(data);
    if (d->responses.hadGarbage())
        qCWarning(lcWiFi).noquote() << u"PC打印机的回应无法读取"_s;
    for (const QxHttpResponseReader::Response &response : responses) {
        if (!response.isSuccess()) {
            qCWarning(lcWiFi).noquote() << u"PC打印机回应"_s << response.statusCode;
            continue;
        }
        printerDataParser().parseData(response.body);
        if (connectionState() == ConnectionState::Connecting && currentConnectingPrinter())
            connectPrinterSuccess();
    }
}

void QxWiFiPrinterHelper::disconnectPrinter()
{
    if (currentConnectingPrinter())
        QxProgress::showState(disconnectingMessage.text());
    setCurrentConnectingPrinter(std::nullopt);
    disconnectSocket();
}

void QxWiFiPrinterHelper::disconnectSocket(std::function<void()> block)
{
    setPrinterName({});
    const QPointer<QxWiFiPrinterHelper> self(this);
    QxSocket::disconnectSocket([self, block = std::move(block)] {
        if (self)
            self->didDisconnectedPeripheral();
        if (block)
            block();
    });
}

void QxWiFiPrinterHelper::sendData(const QByteArray &data)
{
    const QxPrinter *current = currentConnectingPrinter();
    if (!current)
        return;
    startKeepConnectingTimer();
    if (current->isPCPrinter())
        QxSocket::sendData(Qx::pcPrinterRequest(current->socketAddress(), current->socketPort(), data));
    else
        QxSocket::sendData(data);
}

bool QxWiFiPrinterHelper::autoConnect() const
{
    return d->autoConnect;
}

void QxWiFiPrinterHelper::setAutoConnect(bool autoConnect)
{
    d->autoConnect = autoConnect;
}

void QxWiFiPrinterHelper::beginConfigureWithPassword(const QString &password, std::function<void(bool)> completion)
{
    d->espCompletion = std::move(completion);
    d->autoConnect = false;
    QxProgress::showState(configuringMessage.text());
    startConfigEspTimeout();
    const int attempt = ++d->espAttempt;
    // Called on the task's thread, never after the destructor has stopped the provisioning.
    QxEspTouch::beginConfigureWithPassword(password, [this, attempt](bool success) {
        if (success)
            QMetaObject::invokeMethod(
                this, [this, attempt] { didConfigureEsp(attempt); }, Qt::QueuedConnection);
    });
}

// A failed answer decides nothing: a later answer or the time-out does. A success after the time-out is still
// logged, but its caller has had the answer already.
void QxWiFiPrinterHelper::didConfigureEsp(int attempt)
{
    if (attempt != d->espAttempt)
        return;
    qCInfo(lcWiFi).noquote() << u"配置成功"_s;
    stopConfigEspTimeout();
    d->autoConnect = true;
    if (d->espCompletion)
        std::exchange(d->espCompletion, nullptr)(true);
}

void QxWiFiPrinterHelper::startConfigEspTimeout()
{
    d->espTimer.start();
}

void QxWiFiPrinterHelper::configEspTimeout()
{
    qCWarning(lcWiFi).noquote() << u"打印机 Esp 配置超时"_s;
    d->autoConnect = true;
    if (d->espCompletion)
        std::exchange(d->espCompletion, nullptr)(false);
}

void QxWiFiPrinterHelper::stopConfigEspTimeout()
{
    d->espTimer.stop();
}

void QxWiFiPrinterHelper::connectPrinterTimeout()
{
    setCurrentConnectingPrinter(std::nullopt);
    disconnectSocket();
    stopKeepConnectingTimer();
    QxBasePrinterHelper::connectPrinterTimeout();
}

void QxWiFiPrinterHelper::connectPrinterSuccess()
{
    QxBasePrinterHelper::connectPrinterSuccess();
    if (const QxPrinter *current = currentConnectingPrinter())
        setPrinterName(current->name());
}

void QxWiFiPrinterHelper::connectPrinterFailed()
{
    QxBasePrinterHelper::connectPrinterFailed();
    stopKeepConnectingTimer();
}

void QxWiFiPrinterHelper::didDisconnectedPeripheral()
{
    QxBasePrinterHelper::didDisconnectedPeripheral();
    stopKeepConnectingTimer();
}

void QxWiFiPrinterHelper::startKeepConnectingTimer()
{
    d->keepAliveTimer.start(keepAliveMsecs);
}

// A PC printer's link is not kept alive: its computer answers for it.
void QxWiFiPrinterHelper::keepConnecting()
{
    const QxPrinter *current = currentConnectingPrinter();
    if (current && !current->isPCPrinter())
        sendByte(DataPackage::shortPacket(freeBufferCommand));
}

void QxWiFiPrinterHelper::stopKeepConnectingTimer()
{
    d->keepAliveTimer.stop();
}
