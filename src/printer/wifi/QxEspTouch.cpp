#include "printer/wifi/QxEspTouch.h"

#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "printer/protocol/QxPrinterMessage.h"
#include "printer/wifi/QxNetworkFacts.h"
#include "printer/wifi/QxSocket.h"

#include <QLoggingCategory>
#include <QMutex>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcEspTouch, "kesto.printer.esptouch")

const QxPrinterMessage noNetworkNameMessage { u"没有连接无线局域网，无法配置打印机",
    u"沒有連接無線區域網路，無法組態印表機",
    u"This computer is not on a Wi-Fi network, so the printer cannot be set up" };

struct State
{
    QMutex mutex;
    std::shared_ptr<QxEspTouchTask> task;
    std::function<void(bool)> completion;
    QxEspTouchTask::Timing timing;
};

State &state()
{
    static State shared;
    return shared;
}

// Detaches and interrupts the running task, and makes the given one the running one. Under the state's lock.
void replaceTask(std::shared_ptr<QxEspTouchTask> task)
{
    if (state().task) {
        state().task->setDelegate(nullptr);
        state().task->interrupt();
    }
    state().task = std::move(task);
}

Qx::EspTouchCredentials credentialsOf(const QxEspTouch::Parameters &parameters)
{
    Qx::EspTouchCredentials credentials;
    credentials.ssid = parameters.ssid.toUtf8();
    credentials.password = parameters.password.toUtf8();
    credentials.bssid = Qx::espTouchBssidFromText(parameters.bssid);
    credentials.senderAddress = QHostAddress(QxSocket::localIP()).toIPv4Address();
    return credentials;
}

} // namespace

QxEspTouch &QxEspTouch::shared()
{
    static QxEspTouch instance;
    return instance;
}

QThreadPool &QxEspTouch::espQueue()
{
    static QThreadPool *queue = [] {
        auto *made = new QThreadPool;
        made->setObjectName(u"Esp"_s);
        made->setMaxThreadCount(1);
        return made;
    }();
    return *queue;
}

std::optional<QxEspTouch::Parameters> QxEspTouch::taskParameters(QxReachability::Status status, const QString &password)
{
    switch (status) {
    case QxReachability::Status::ReachableViaWiFi:
        return Parameters { QxSocket::currentWifiName(), QxSocket::currentWifiMac(), password };
    case QxReachability::Status::ReachableViaWWAN:
        return Parameters { QxSettings::string(QxSettings::Key::PrinterHotspotSsid),
            QxSettings::string(QxSettings::Key::PrinterHotspotBssid),
            QxSettings::string(QxSettings::Key::PrinterHotspotPassword) };
    case QxReachability::Status::NotReachable:
        break;
    }
    return std::nullopt;
}

void QxEspTouch::setTiming(const QxEspTouchTask::Timing &timing)
{
    const QMutexLocker lock(&state().mutex);
    state().timing = timing;
}

void QxEspTouch::beginConfigureWithPassword(const QString &password, std::function<void(bool)> completion)
{
    const std::optional<Parameters> parameters = taskParameters(QxReachability::currentStatus(), password);
    const QMutexLocker lock(&state().mutex);
    state().completion = std::move(completion);
    if (!parameters)
        return;
    if (parameters->ssid.isEmpty()) {
        // The printer could join no network by these credentials; the caller's time-out answers.
        qCWarning(lcEspTouch).noquote() << noNetworkNameMessage.simplifiedChinese;
        QxProgress::showMarkWithDismiss(noNetworkNameMessage.text());
        replaceTask(nullptr);
        return;
    }
    auto task = std::make_shared<QxEspTouchTask>(
        credentialsOf(*parameters), QxNetworkFacts::broadcastAddresses(), state().timing);
    task->setDelegate(&shared());
    replaceTask(task);
    QThreadPool::globalInstance()->start([task] {
        (void)task->run();
        const QMutexLocker lock(&state().mutex);
        if (state().task == task)
            state().task.reset();
    });
}

void QxEspTouch::stop()
{
    const QMutexLocker lock(&state().mutex);
    state().completion = nullptr;
    replaceTask(nullptr);
}

void QxEspTouch::onEsptouchResultAdded(const QxEspTouchTask &task, const QxEspTouchResult &result)
{
    qCInfo(lcEspTouch).noquote() << result.description();
    // Under the lock, so that stop() returns only once no completion runs any more; a task already replaced
    // answers nobody.
    const QMutexLocker lock(&state().mutex);
    if (state().task.get() == &task && state().completion)
        state().completion(result.isSuc);
}
