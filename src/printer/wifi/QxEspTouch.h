#pragma once

#include "base/platform/QxReachability.h"
#include "printer/wifi/QxEspTouchTask.h"

#include <QString>
#include <QThreadPool>

#include <functional>
#include <optional>

// Gives a printer that is not yet on a network the credentials of the network this computer is on: one
// provisioning task at a time, run to its end on a worker of the global thread pool. A new attempt interrupts
// the running one. The shared instance is the task's delegate and hands each answer to the stored completion,
// on the task's thread. Process-wide state; the operations may be called from any thread.
class QxEspTouch : public QxEspTouchDelegate
{
public:
    // What a task is given.
    struct Parameters
    {
        QString ssid;
        QString bssid;
        QString password;
    };

    static QxEspTouch &shared();
    // A serial queue named "Esp"; the provisioning itself runs on the global pool.
    static QThreadPool &espQueue();

    // Stores the completion, replacing an earlier one, and starts a task with the joined network's name and
    // hardware address, or on cellular data with the hotspot settings (the given password then goes unused).
    // With no network, or no network name to send, nothing starts.
    static void beginConfigureWithPassword(const QString &password, std::function<void(bool success)> completion);
    // Interrupts the running task and drops the completion, so that nothing is called any more.
    static void stop();

    // The task's credentials for a network of that kind; nothing when there is no network.
    static std::optional<Parameters> taskParameters(QxReachability::Status status, const QString &password);
    // For tests: shorter periods and ports of their own.
    static void setTiming(const QxEspTouchTask::Timing &timing);

    void onEsptouchResultAdded(const QxEspTouchTask &task, const QxEspTouchResult &result) override;

private:
    QxEspTouch() = default;
};
