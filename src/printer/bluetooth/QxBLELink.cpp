#include "printer/bluetooth/QxBLELink.h"

#include "printer/bluetooth/BlueZDevice.h"

#include <QLoggingCategory>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QMetaEnum>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcLink, "kesto.printer.bluetooth")

// The most bytes of one attribute value.
constexpr int longestWrite = 512;
// An attribute write takes 3 bytes of the link's MTU.
constexpr int writeHeader = 3;

// The services that carry a printer's data, by preference.
const QStringList preferredDataServices { u"49535343-FE7D-4AE5-8FA9-9FAFD205E455"_s, u"FFE0"_s };
// Services that are never the data service.
const QStringList servicesNotForData { u"18F0"_s, u"180A"_s, u"E7810A71-73AE-499D-8C15-FAA9AEF0C3F2"_s };
// Service FFE0 writes only through FFE1.
const QString serviceFfe0 = u"FFE0"_s;
const QString writeFfe1 = u"FFE1"_s;
const QString deviceInformation = u"180A"_s;
const QString modelNumber = u"2A24"_s;

// UUIDs as Bluetooth writes them: four hex digits for the assigned numbers, else in full, upper case.
QString uuidText(const QBluetoothUuid &uuid)
{
    bool isShort = false;
    const quint16 shortForm = uuid.toUInt16(&isShort);
    if (isShort)
        return QString::number(shortForm, 16).toUpper().rightJustified(4, u'0');
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

QString errorName(QLowEnergyService::ServiceError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QLowEnergyService::ServiceError>().valueToKey(error));
}

} // namespace

QxBLELink::QxBLELink(const QBluetoothDeviceInfo &peripheral, QObject *parent)
    : QObject(parent)
    , m_peripheral(peripheral)
{ }

QxBLELink::~QxBLELink()
{
    // What the controller reports while it goes is of no interest any more.
    for (QObject *source : { static_cast<QObject *>(m_controller.get()), static_cast<QObject *>(m_dataService.get()),
             static_cast<QObject *>(m_informationService.get()) }) {
        if (source)
            source->disconnect(this);
    }
    if (m_controller && m_controller->state() != QLowEnergyController::UnconnectedState)
        m_controller->disconnectFromDevice();
}

void QxBLELink::open()
{
    if (m_controller || m_finished || m_closing)
        return;
    qCInfo(lcLink).noquote() << u"开始连接蓝牙设备......"_s;
    m_controller.reset(QLowEnergyController::createCentral(m_peripheral));
    connect(m_controller.get(), &QLowEnergyController::connected, this, &QxBLELink::linkUp);
    connect(m_controller.get(), &QLowEnergyController::discoveryFinished, this, &QxBLELink::chooseService);
    connect(m_controller.get(), &QLowEnergyController::stateChanged, this, [this](auto state) {
        if (state == QLowEnergyController::UnconnectedState)
            linkDown();
    });
    connect(m_controller.get(), &QLowEnergyController::errorOccurred, this, [this] {
        // Closing an attempt reports an error too; the end that follows is what counts.
        if (m_closing)
            return;
        const QString reason = m_controller->errorString();
        if (!m_up)
            fail(u"连接蓝牙设备失败，原因："_s + reason);
        else if (!m_reported)
            fail(u"查询蓝牙设备服务错误，原因："_s + reason);
    });
    m_controller->connectToDevice();
}

void QxBLELink::close()
{
    m_closing = true;
    if (m_controller && m_controller->state() != QLowEnergyController::UnconnectedState)
        m_controller->disconnectFromDevice();
    else
        QMetaObject::invokeMethod(this, &QxBLELink::linkDown, Qt::QueuedConnection);
}

bool QxBLELink::isConnected() const
{
    return m_up && !m_finished;
}

void QxBLELink::linkUp()
{
    qCInfo(lcLink).noquote() << u"已连接蓝牙设备"_s;
    m_up = true;
    m_writeCharacteristic = {};
    if (m_closing) {
        m_controller->disconnectFromDevice();
        return;
    }
    m_controller->discoverServices();
}

void QxBLELink::linkDown()
{
    if (m_finished)
        return;
    if (!m_up && !m_closing) {
        fail(u"连接蓝牙设备失败，原因："_s + (m_controller ? m_controller->errorString() : QString()));
        return;
    }
    m_finished = true;
    m_outgoing.clear();
    qCInfo(lcLink).noquote() << u"已断开蓝牙设备连接"_s;
    Q_EMIT ended();
}

// A failure before the link was ready ends it: the attempt is over, and nothing else is reported.
void QxBLELink::fail(const QString &reason)
{
    if (m_finished)
        return;
    m_finished = true;
    m_outgoing.clear();
    qCWarning(lcLink).noquote() << reason;
    if (m_controller && m_controller->state() != QLowEnergyController::UnconnectedState)
        m_controller->disconnectFromDevice();
    Q_EMIT failed(reason);
}

void QxBLELink::chooseService()
{
    if (m_finished || m_dataService)
        return;
    const QList<QBluetoothUuid> services = m_controller->services();
    auto chosen = std::find_if(services.cbegin(), services.cend(),
        [](const QBluetoothUuid &uuid) { return preferredDataServices.contains(uuidText(uuid)); });
    if (chosen == services.cend()) {
        for (const QBluetoothUuid &uuid : services)
            qCInfo(lcLink).noquote() << uuidText(uuid);
        chosen = std::find_if(services.cbegin(), services.cend(),
            [](const QBluetoothUuid &uuid) { return !servicesNotForData.contains(uuidText(uuid)); });
    }
    // Without a data service the link stays up and is never reported ready; the caller's time-out ends it.
    if (chosen == services.cend())
        return;
    m_dataService.reset(m_controller->createServiceObject(*chosen));
    if (!m_dataService)
        return;
    connect(m_dataService.get(), &QLowEnergyService::stateChanged, this, [this](auto state) {
        if (state == QLowEnergyService::RemoteServiceDiscovered)
            chooseCharacteristics();
    });
    connect(m_dataService.get(), &QLowEnergyService::characteristicChanged, this,
        [this](const QLowEnergyCharacteristic &, const QByteArray &value) { Q_EMIT notified(value); });
    connect(m_dataService.get(), &QLowEnergyService::characteristicRead, this,
        [this](const QLowEnergyCharacteristic &, const QByteArray &value) { Q_EMIT notified(value); });
    connect(m_dataService.get(), &QLowEnergyService::characteristicWritten, this,
        [this](const QLowEnergyCharacteristic &, const QByteArray &value) { acknowledged(value); });
    connect(m_dataService.get(), &QLowEnergyService::descriptorWritten, this, [this] {
        --m_pendingSubscriptions;
        reportWhenReady();
    });
    connect(m_dataService.get(), &QLowEnergyService::errorOccurred, this, [this](auto error) {
        if (error == QLowEnergyService::CharacteristicWriteError) {
            writeFailed();
        } else if (error == QLowEnergyService::DescriptorWriteError) {
            qCWarning(lcLink).noquote() << u"订阅蓝牙设备通知失败"_s;
            --m_pendingSubscriptions;
            reportWhenReady();
        } else if (error == QLowEnergyService::CharacteristicReadError) {
            qCWarning(lcLink).noquote() << u"接收到蓝牙设备发送来的数据失败，原因："_s + errorName(error);
        } else if (!m_reported) {
            fail(u"查询蓝牙设备特征值错误，原因："_s + errorName(error));
        }
    });
    m_dataService->discoverDetails();
}

void QxBLELink::chooseCharacteristics()
{
    if (m_finished || m_reported)
        return;
    const bool isFfe0 = uuidText(m_dataService->serviceUuid()) == serviceFfe0;
    for (const QLowEnergyCharacteristic &characteristic : m_dataService->characteristics()) {
        const auto properties = characteristic.properties();
        if ((properties & QLowEnergyCharacteristic::Notify) && !(properties & QLowEnergyCharacteristic::Indicate))
            subscribe(characteristic);
        const bool writable
            = properties & (QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::WriteNoResponse);
        if (!m_writeCharacteristic.isValid() && writable && (!isFfe0 || uuidText(characteristic.uuid()) == writeFfe1))
            m_writeCharacteristic = characteristic;
    }
    learnWriteLength();
}

void QxBLELink::subscribe(const QLowEnergyCharacteristic &characteristic)
{
    const QLowEnergyDescriptor configuration = characteristic.clientCharacteristicConfiguration();
    if (!configuration.isValid())
        return;
    ++m_pendingSubscriptions;
    m_dataService->writeDescriptor(configuration, QLowEnergyCharacteristic::CCCDEnableNotification);
}

// Qt Bluetooth does not tell the MTU on this platform; BlueZ keeps it with each characteristic.
void QxBLELink::learnWriteLength()
{
    if (!m_writeCharacteristic.isValid()) {
        m_writeLengthKnown = true;
        reportWhenReady();
        return;
    }
    Qx::readBlueZDevice(m_peripheral.address(), m_writeCharacteristic.uuid(), this, [this](const auto &facts) {
        if (facts.mtu)
            m_writeLength = std::clamp(*facts.mtu - writeHeader, leastWriteLength, longestWrite);
        else
            qCInfo(lcLink).noquote() << u"蓝牙设备未报告 MTU，每次写入 %1 字节"_s.arg(m_writeLength);
        m_writeLengthKnown = true;
        reportWhenReady();
    });
}

void QxBLELink::reportWhenReady()
{
    if (m_finished || m_closing || m_reported || m_pendingSubscriptions > 0 || !m_writeLengthKnown)
        return;
    m_reported = true;
    Q_EMIT ready();
}

void QxBLELink::write(const QByteArray &bytes)
{
    if (!isReady() || !m_writeCharacteristic.isValid() || bytes.isEmpty())
        return;
    std::deque<Piece> pieces = piecesOf(bytes, false);
    std::move(pieces.begin(), pieces.end(), std::back_inserter(m_outgoing));
    pump();
}

void QxBLELink::writeConfirmed(const QByteArray &bytes, std::function<void(const QByteArray &)> completion)
{
    if (!isReady() || !m_writeCharacteristic.isValid() || bytes.isEmpty())
        return;
    std::deque<Piece> pieces = piecesOf(bytes, true);
    pieces.back().done = std::move(completion);
    std::move(pieces.begin(), pieces.end(), std::back_inserter(m_outgoing));
    pump();
}

std::deque<QxBLELink::Piece> QxBLELink::piecesOf(const QByteArray &bytes, bool confirmed)
{
    const quint64 batch = confirmed ? ++m_batches : 0;
    std::deque<Piece> pieces;
    for (qsizetype at = 0; at < bytes.size(); at += m_writeLength)
        pieces.push_back({ .bytes = bytes.mid(at, m_writeLength), .confirmed = confirmed, .batch = batch });
    return pieces;
}

// A write with response holds back the ones behind it until it is acknowledged, so that acknowledgements
// cannot be mixed up and pieces of a confirmed write go one at a time.
void QxBLELink::pump()
{
    const bool withoutResponse = m_writeCharacteristic.properties() & QLowEnergyCharacteristic::WriteNoResponse;
    while (!m_awaitingAcknowledgement && !m_outgoing.empty() && isReady()) {
        Piece &front = m_outgoing.front();
        if (front.confirmed || !withoutResponse) {
            m_awaitingAcknowledgement = true;
            m_dataService->writeCharacteristic(
                m_writeCharacteristic, front.bytes, QLowEnergyService::WriteWithResponse);
            return;
        }
        const QByteArray bytes = std::move(front.bytes);
        m_outgoing.pop_front();
        m_dataService->writeCharacteristic(m_writeCharacteristic, bytes, QLowEnergyService::WriteWithoutResponse);
    }
}

void QxBLELink::acknowledged(const QByteArray &value)
{
    if (!m_awaitingAcknowledgement || m_outgoing.empty())
        return;
    m_awaitingAcknowledgement = false;
    const std::function<void(const QByteArray &)> done = std::move(m_outgoing.front().done);
    m_outgoing.pop_front();
    if (done)
        done(value);
    pump();
}

void QxBLELink::writeFailed()
{
    qCWarning(lcLink).noquote() << u"发送数据到蓝牙设备失败，原因："_s
            + errorName(QLowEnergyService::CharacteristicWriteError);
    if (!m_awaitingAcknowledgement || m_outgoing.empty())
        return;
    m_awaitingAcknowledgement = false;
    const quint64 batch = m_outgoing.front().batch;
    m_outgoing.pop_front();
    while (batch != 0 && !m_outgoing.empty() && m_outgoing.front().batch == batch)
        m_outgoing.pop_front();
    pump();
}

void QxBLELink::readModelNumber()
{
    if (!isReady())
        return;
    if (m_informationService) {
        discoverModelNumber();
        return;
    }
    const QList<QBluetoothUuid> services = m_controller->services();
    const auto information = std::find_if(services.cbegin(), services.cend(),
        [](const QBluetoothUuid &uuid) { return uuidText(uuid) == deviceInformation; });
    if (information == services.cend())
        return;
    m_informationService.reset(m_controller->createServiceObject(*information));
    if (!m_informationService)
        return;
    connect(m_informationService.get(), &QLowEnergyService::stateChanged, this, [this](auto state) {
        if (state == QLowEnergyService::RemoteServiceDiscovered)
            discoverModelNumber();
    });
    connect(m_informationService.get(), &QLowEnergyService::characteristicRead, this,
        [this](const QLowEnergyCharacteristic &characteristic, const QByteArray &value) {
            if (uuidText(characteristic.uuid()) == modelNumber)
                Q_EMIT modelNumberRead(QString::fromUtf8(value));
        });
    connect(m_informationService.get(), &QLowEnergyService::errorOccurred, this, [](auto error) {
        qCWarning(lcLink).noquote() << u"接收到蓝牙设备发送来的数据失败，原因："_s + errorName(error);
    });
    m_informationService->discoverDetails();
}

void QxBLELink::discoverModelNumber()
{
    if (m_informationService->state() != QLowEnergyService::RemoteServiceDiscovered)
        return;
    for (const QLowEnergyCharacteristic &characteristic : m_informationService->characteristics()) {
        if (uuidText(characteristic.uuid()) == modelNumber)
            m_informationService->readCharacteristic(characteristic);
    }
}
