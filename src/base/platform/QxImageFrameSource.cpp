#include "base/platform/QxImageFrameSource.h"

QxImageFrameSource::QxImageFrameSource(QList<QImage> frames, int periodMsecs, QObject *parent)
    : m_frames(std::move(frames))
{
    setParent(parent);
    m_timer.setInterval(periodMsecs);
    connect(&m_timer, &QxTimer::timeout, this, &QxImageFrameSource::showNext);
}

void QxImageFrameSource::start()
{
    if (m_frames.isEmpty()) {
        Q_EMIT errorOccurred(QStringLiteral("no pictures"));
        return;
    }
    m_timer.start();
}

void QxImageFrameSource::stop()
{
    m_timer.stop();
}

bool QxImageFrameSource::isActive() const
{
    return m_timer.isActive();
}

bool QxImageFrameSource::isTorchModeSupported(TorchMode mode) const
{
    return mode != TorchMode::Auto;
}

QxFrameSource::TorchMode QxImageFrameSource::torchMode() const
{
    return m_torch;
}

void QxImageFrameSource::setTorchMode(TorchMode mode)
{
    if (!isTorchModeSupported(mode) || mode == m_torch)
        return;
    m_torch = mode;
    Q_EMIT torchModeChanged(mode);
}

void QxImageFrameSource::showNext()
{
    const QImage frame = m_frames.at(m_next);
    m_next = (m_next + 1) % m_frames.size();
    deliverFrame(frame);
}
