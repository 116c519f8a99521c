#pragma once

#include "KsPrinterSimulator.h"

#include <QThread>

#include <functional>
#include <memory>

// A simulator on a thread of its own, for tests whose client waits on its calls (Qt Bluetooth reads BlueZ
// properties that way) and so would block a simulator on the same thread. The simulator is made, used and
// destroyed on that thread; the test reaches it only through run().
class KsSimThread
{
public:
    explicit KsSimThread(const KsSimPrinterConfig &config = {});
    ~KsSimThread();
    KsSimThread(const KsSimThread &) = delete;
    KsSimThread &operator=(const KsSimThread &) = delete;

    // Runs the work with the simulator on its thread and returns when it is done.
    void run(const std::function<void(KsPrinterSimulator &)> &work);

private:
    QThread m_thread;
    // Lives on m_thread; its children are the simulator.
    QObject *m_context = nullptr;
    KsPrinterSimulator *m_simulator = nullptr;
};
