#pragma once

#include "printer/wifi/EspTouchCode.h"
#include "printer/wifi/QxEspTouchResult.h"

#include <QHostAddress>
#include <QList>
#include <QMutex>

#include <atomic>
#include <optional>

class QxEspTouchTask;

// Told of each printer that answers a running task, on the task's thread.
class QxEspTouchDelegate
{
public:
    virtual void onEsptouchResultAdded(const QxEspTouchTask &task, const QxEspTouchResult &result) = 0;

protected:
    ~QxEspTouchDelegate() = default;
};

// One provisioning attempt: sends the credentials as datagram lengths (guide lengths, then data lengths, in
// turn) and listens for the printer's answer. run() blocks its thread until a printer answers, the time is up
// or interrupt() is called, so it belongs on a worker. Made and owned by QxEspTouch; interrupt() and
// setDelegate() may be called from any thread.
class QxEspTouchTask
{
public:
    // The protocol's figures; tests shorten them.
    struct Timing
    {
        int intervalMsecs = 8;
        int guideMsecs = 2000;
        int dataMsecs = 4000;
        int sendMsecs = 45000;
        // Listening goes on this long after the last datagram.
        int listenMsecs = 15000;
        quint16 targetPort = 7001;
        quint16 answerPort = 18266;
    };

    QxEspTouchTask(
        const Qx::EspTouchCredentials &credentials, const QList<QHostAddress> &targets, const Timing &timing);

    void setDelegate(QxEspTouchDelegate *delegate);
    // Ends run() within one interval; a later run() returns at once.
    void interrupt();
    bool isInterrupted() const;

    // The answers, or one failure when no printer answered (or the credentials do not fit, or the answer
    // port is taken).
    QList<QxEspTouchResult> run();

    // The printer's answer to these credentials; nothing for any other datagram.
    static std::optional<QxEspTouchResult> readAnswer(const QByteArray &datagram, quint8 totalLength);

private:
    void addResult(const QxEspTouchResult &result);

    Qx::EspTouchCredentials credentials;
    QList<QHostAddress> targets;
    Timing timing;
    std::atomic<bool> interrupted = false;
    QMutex delegateMutex;
    QxEspTouchDelegate *delegate = nullptr;
    QList<QxEspTouchResult> results;
};
