#include "printer/wifi/QxEspTouchTask.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcEspTouch, "kesto.printer.esptouch")

constexpr int answerLength = 11;
// How long one wait for an answer lasts once nothing is sent any more; bounds the time interrupt() takes.
constexpr int listenStepMsecs = 20;

QxEspTouchResult failure(bool cancelled)
{
    QxEspTouchResult result;
    result.isCancelled = cancelled;
    return result;
}

bool allLoopback(const QList<QHostAddress> &targets)
{
    return std::all_of(
        targets.cbegin(), targets.cend(), [](const QHostAddress &target) { return target.isLoopback(); });
}

} // namespace

QxEspTouchTask::QxEspTouchTask(
    const Qx::EspTouchCredentials &credentials, const QList<QHostAddress> &targets, const Timing &timing)
    : credentials(credentials)
    , targets(targets)
    , timing(timing)
{ }

void QxEspTouchTask::setDelegate(QxEspTouchDelegate *newDelegate)
{
    const QMutexLocker lock(&delegateMutex);
    delegate = newDelegate;
}

void QxEspTouchTask::interrupt()
{
    interrupted = true;
}

bool QxEspTouchTask::isInterrupted() const
{
    return interrupted;
}

std::optional<QxEspTouchResult> QxEspTouchTask::readAnswer(const QByteArray &datagram, quint8 totalLength)
{
    if (datagram.size() != answerLength || quint8(datagram.at(0)) != totalLength)
        return std::nullopt;
    QxEspTouchResult result;
    result.isSuc = true;
    result.bssid = QString::fromLatin1(datagram.mid(1, 6).toHex());
    const auto *ip = reinterpret_cast<const uchar *>(datagram.constData()) + 7;
    result.inetAddress = QHostAddress(quint32(ip[0]) << 24 | quint32(ip[1]) << 16 | quint32(ip[2]) << 8 | ip[3]);
    return result;
}

QList<QxEspTouchResult> QxEspTouchTask::run()
{
    const std::optional<QByteArray> bytes = Qx::espTouchDataBytes(credentials);
    if (!bytes) {
        qCWarning(lcEspTouch).noquote() << u"网络名称和密码太长，无法配置"_s;
        return { failure(false) };
    }
    const QList<int> dataLengths = Qx::espTouchDataLengths(credentials);
    const quint8 totalLength = quint8(bytes->at(0));

    QUdpSocket listener;
    // A task that was just interrupted may still hold the port for a moment.
    const QHostAddress listenAddress
        = allLoopback(targets) ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4);
    if (!listener.bind(listenAddress, timing.answerPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        qCWarning(lcEspTouch).noquote() << u"无法接收打印机的回应："_s << listener.errorString();
        return { failure(false) };
    }
    QUdpSocket sender;
    const int cycleMsecs = timing.guideMsecs + timing.dataMsecs;
    qsizetype guideAt = 0;
    qsizetype dataAt = 0;
    qint64 nextSend = 0;
    QElapsedTimer clock;
    clock.start();
    while (!interrupted) {
        const qint64 now = clock.elapsed();
        if (now >= qint64(timing.sendMsecs) + timing.listenMsecs)
            break;
        const bool sending = now < timing.sendMsecs;
        if (sending && now >= nextSend) {
            const bool guide = now % cycleMsecs < timing.guideMsecs;
            const int length = guide ? Qx::espTouchGuideLengths[guideAt++ % Qx::espTouchGuideLengths.size()]
                                     : dataLengths[dataAt++ % dataLengths.size()];
            const QByteArray datagram(length, '1');
            for (const QHostAddress &target : std::as_const(targets))
                sender.writeDatagram(datagram, target, timing.targetPort);
            nextSend = std::max(nextSend + timing.intervalMsecs, now);
        }
        const qint64 wait = sending ? nextSend - clock.elapsed() : listenStepMsecs;
        if (wait > 0 && !listener.waitForReadyRead(int(wait)))
            continue;
        while (listener.hasPendingDatagrams()) {
            if (const auto answer = readAnswer(listener.receiveDatagram().data(), totalLength)) {
                addResult(*answer);
                return results;
            }
        }
    }
    return { failure(interrupted) };
}

void QxEspTouchTask::addResult(const QxEspTouchResult &result)
{
    results.append(result);
    QxEspTouchDelegate *told = nullptr;
    {
        const QMutexLocker lock(&delegateMutex);
        told = delegate;
    }
    // Outside the lock, as the delegate takes locks of its own.
    if (told)
        told->onEsptouchResultAdded(*this, result);
}
