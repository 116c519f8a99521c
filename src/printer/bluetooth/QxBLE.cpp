#include "printer/bluetooth/QxBLE.h"

#include "printer/bluetooth/BlueZDevice.h"
#include "printer/bluetooth/QxBLELink.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcBle, "kesto.printer.bluetooth")

struct LinkHandlers
{
    QxBLE::PeripheralBlock success;
    QxBLE::Block failed;
    QxBLE::Block disconnect;
};

// The central's state. A child of the application object, so that Qt Bluetooth's objects go before the
// application does.
struct Central : QObject
{
    using QObject::QObject;

    std::unique_ptr<QBluetoothLocalDevice> localDevice;
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> agent;
    QxBLE::Availability availability = QxBLE::Availability::Unknown;
    bool creationQueued = false;
    QHash<QString, QBluetoothDeviceInfo> peripherals;
    QList<QBluetoothDeviceInfo> scanned;
    std::optional<QBluetoothDeviceInfo> selected;
    // Owned as a child; a link that ended is deleted later, as it may be the one reporting.
    QPointer<QxBLELink> link;
    LinkHandlers linkHandlers;
    QxBLE::Block disconnectRequest;
    QxBLE::Block poweredOn;
    QxBLE::Block poweredOff;
    QxBLE::RSSIBlock discovered;
    std::function<void(const QByteArray &)> noticedData;
    std::function<void(const QString &)> noticedText;
    QxBLE::RSSIBlock rssi;
};

Central &central()
{
    static QPointer<Central> instance;
    if (!instance)
        instance = new Central(QCoreApplication::instance());
    return *instance;
}

template<typename Handler, typename... Arguments> void runOnce(Handler &handler, Arguments &&...arguments)
{
    if (auto taken = std::exchange(handler, nullptr))
        taken(std::forward<Arguments>(arguments)...);
}

void updatePower(QBluetoothLocalDevice::HostMode mode)
{
    Central &state = central();
    const auto now = mode == QBluetoothLocalDevice::HostPoweredOff ? QxBLE::Availability::PoweredOff
                                                                   : QxBLE::Availability::PoweredOn;
    if (now == state.availability)
        return;
    state.availability = now;
    qCInfo(lcBle).noquote() << (now == QxBLE::Availability::PoweredOn ? u"蓝牙已打开"_s : u"蓝牙已关闭"_s);
    // A copy: the handler may replace itself.
    const QxBLE::Block handler = now == QxBLE::Availability::PoweredOn ? state.poweredOn : state.poweredOff;
    if (handler)
        handler();
}

void didDiscover(const QBluetoothDeviceInfo &peripheral)
{
    Central &state = central();
    const QString identifier = QxBLE::identifier(peripheral);
    state.peripherals.insert(identifier, peripheral);
    const bool listed = std::any_of(state.scanned.cbegin(), state.scanned.cend(),
        [&](const QBluetoothDeviceInfo &seen) { return QxBLE::identifier(seen) == identifier; });
    if (listed)
        return;
    state.scanned.append(peripheral);
    if (const QxBLE::RSSIBlock handler = state.discovered)
        handler(peripheral, peripheral.rssi());
}

void createCentral()
{
    Central &state = central();
    state.creationQueued = false;
    state.agent.reset();
    state.localDevice = std::make_unique<QBluetoothLocalDevice>();
    if (!state.localDevice->isValid()) {
        state.localDevice.reset();
        state.availability = QxBLE::Availability::Unavailable;
        qCWarning(lcBle).noquote() << u"此电脑没有可用的蓝牙适配器或蓝牙服务"_s;
        return;
    }
    QObject::connect(state.localDevice.get(), &QBluetoothLocalDevice::hostModeStateChanged, &state, updatePower);
    state.agent = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
    state.agent->setLowEnergyDiscoveryTimeout(0);
    QObject::connect(state.agent.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, &state, didDiscover);
    QObject::connect(state.agent.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, &state,
        [agent = state.agent.get()] { qCWarning(lcBle).noquote() << u"扫描蓝牙设备失败："_s << agent->errorString(); });
    updatePower(state.localDevice->hostMode());
}

void retireLink()
{
    Central &state = central();
    if (!state.link)
        return;
    state.link->disconnect(&state);
    state.link->close();
    state.link->deleteLater();
    state.link = nullptr;
}

void didFail(QxBLELink *link)
{
    Central &state = central();
    if (link != state.link)
        return;
    state.link->deleteLater();
    state.link = nullptr;
    state.selected.reset();
    if (const QxBLE::Block failed = state.linkHandlers.failed)
        failed();
}

void didEnd(QxBLELink *link)
{
    Central &state = central();
    if (link != state.link)
        return;
    state.link->deleteLater();
    state.link = nullptr;
    // Copies: either handler may connect again, which installs a new link's handlers.
    const QxBLE::Block disconnect = state.linkHandlers.disconnect;
    const QxBLE::Block request = std::exchange(state.disconnectRequest, nullptr);
    if (disconnect)
        disconnect();
    if (request)
        request();
}

void didGetReady(QxBLELink *link)
{
    Central &state = central();
    if (link != state.link)
        return;
    state.linkHandlers.failed = nullptr;
    if (const QxBLE::PeripheralBlock success = state.linkHandlers.success)
        success(link->peripheral());
}

QxBLELink *makeLink(const QBluetoothDeviceInfo &peripheral)
{
    Central &state = central();
    auto *link = new QxBLELink(peripheral, &state);
    QObject::connect(link, &QxBLELink::ready, &state, [link] { didGetReady(link); });
    QObject::connect(link, &QxBLELink::failed, &state, [link] { didFail(link); });
    QObject::connect(link, &QxBLELink::ended, &state, [link] { didEnd(link); });
    QObject::connect(link, &QxBLELink::notified, &state, [](const QByteArray &value) {
        if (const auto handler = central().noticedData)
            handler(value);
    });
    QObject::connect(link, &QxBLELink::modelNumberRead, &state, [](const QString &text) {
        if (const auto handler = central().noticedText)
            handler(text);
    });
    return link;
}

QxBLELink *readyLink()
{
    QxBLELink *link = central().link;
    return link && link->isReady() ? link : nullptr;
}

} // namespace

void QxBLE::clean()
{
    Central &state = central();
    state.linkHandlers = {};
    state.disconnectRequest = nullptr;
    state.poweredOn = nullptr;
    state.poweredOff = nullptr;
    state.discovered = nullptr;
    state.noticedData = nullptr;
    state.noticedText = nullptr;
    state.rssi = nullptr;
}

void QxBLE::didPoweredOnBLEHandler(Block handler)
{
    central().poweredOn = std::move(handler);
}

void QxBLE::didPoweredOffBLEHandler(Block handler)
{
    central().poweredOff = std::move(handler);
}

void QxBLE::didDiscoveredPeripheralHandler(RSSIBlock handler)
{
    central().discovered = std::move(handler);
}

void QxBLE::didNoticedDataHandler(std::function<void(const QByteArray &)> handler)
{
    central().noticedData = std::move(handler);
}

void QxBLE::didNoticedTextHandler(std::function<void(const QString &)> handler)
{
    central().noticedText = std::move(handler);
}

void QxBLE::initBLE()
{
    Central &state = central();
    if (state.localDevice || state.creationQueued)
        return;
    qCInfo(lcBle).noquote() << u"开始初始化蓝牙广播中心......"_s;
    state.creationQueued = true;
    QMetaObject::invokeMethod(&state, createCentral, Qt::QueuedConnection);
}

QxBLE::Availability QxBLE::availability()
{
    return central().availability;
}

bool QxBLE::isPowerOn()
{
    return central().availability == Availability::PoweredOn;
}

void QxBLE::startScanPeripherals()
{
    if (!isPowerOn()) {
        initBLE();
        return;
    }
    Central &state = central();
    state.agent->stop();
    state.scanned.clear();
    state.agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QxBLE::stopScanPeripherals()
{
    if (!isPowerOn())
        return;
    qCInfo(lcBle).noquote() << u"停止扫描蓝牙设备"_s;
    central().agent->stop();
}

void QxBLE::connectPeripheral(
    const QBluetoothDeviceInfo &peripheral, PeripheralBlock success, Block failed, Block disconnect)
{
    Central &state = central();
    // A block waiting for the end of the old link would otherwise run at the end of the new one.
    state.disconnectRequest = nullptr;
    retireLink();
    state.selected = peripheral;
    state.linkHandlers = { std::move(success), std::move(failed), std::move(disconnect) };
    connect();
}

void QxBLE::connect()
{
    if (!isPowerOn()) {
        initBLE();
        return;
    }
    Central &state = central();
    if (!state.selected || state.link)
        return;
    state.link = makeLink(*state.selected);
    QMetaObject::invokeMethod(state.link, &QxBLELink::open, Qt::QueuedConnection);
}

void QxBLE::reconnectPeripheral()
{
    connect();
}

void QxBLE::disconnectPeripheral(Block block)
{
    Central &state = central();
    state.disconnectRequest = std::move(block);
    if (state.link) {
        state.link->close();
        return;
    }
    QMetaObject::invokeMethod(
        &state, [] { runOnce(central().disconnectRequest); }, Qt::QueuedConnection);
}

void QxBLE::disconnectPeripheral()
{
    if (QxBLELink *link = central().link)
        link->close();
}

void QxBLE::refreshRSSI(RSSIBlock block)
{
    Central &state = central();
    if (!state.selected)
        return;
    state.rssi = std::move(block);
    const QBluetoothDeviceInfo peripheral = *state.selected;
    Qx::readBlueZDevice(peripheral.address(), {}, &state, [peripheral](const Qx::BlueZDeviceFacts &facts) {
        runOnce(central().rssi, peripheral, facts.rssi.value_or(peripheral.rssi()));
    });
}

void QxBLE::sendData(const QByteArray &data)
{
    if (QxBLELink *link = readyLink())
        link->write(data);
}

void QxBLE::sendData(const QByteArray &data, std::function<void(const QByteArray &)> completion)
{
    if (QxBLELink *link = readyLink())
        link->writeConfirmed(data, std::move(completion));
}

int QxBLE::writeLength()
{
    const QxBLELink *link = central().link;
    return link ? link->writeLength() : QxBLELink::leastWriteLength;
}

std::optional<QBluetoothDeviceInfo> QxBLE::selectedPeripheral()
{
    return central().selected;
}

bool QxBLE::isConnected()
{
    const QxBLELink *link = central().link;
    return link && link->isConnected();
}

QList<QBluetoothDeviceInfo> QxBLE::scanedPeripherals()
{
    return central().scanned;
}

QHash<QString, QBluetoothDeviceInfo> QxBLE::scanedPeripheralDt()
{
    return central().peripherals;
}

void QxBLE::readModelNumber()
{
    if (QxBLELink *link = readyLink())
        link->readModelNumber();
}

QString QxBLE::identifier(const QBluetoothDeviceInfo &peripheral)
{
    return peripheral.address().toString();
}
