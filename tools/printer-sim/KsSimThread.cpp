#include "KsSimThread.h"

KsSimThread::KsSimThread(const KsSimPrinterConfig &config)
{
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_context, [this, config] { m_simulator = new KsPrinterSimulator(config, m_context); },
        Qt::BlockingQueuedConnection);
}

KsSimThread::~KsSimThread()
{
    QMetaObject::invokeMethod(
        m_context, [this] { delete m_context; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void KsSimThread::run(const std::function<void(KsPrinterSimulator &)> &work)
{
    QMetaObject::invokeMethod(
        m_context, [this, &work] { work(*m_simulator); }, Qt::BlockingQueuedConnection);
}
