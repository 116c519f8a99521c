#include "base/platform/QxRawSampleSource.h"

#include <QFile>

QxRawSampleSource::QxRawSampleSource(QByteArray samples, int periodMsecs, QObject *parent)
    : m_samples(std::move(samples))
    , m_blockBytes(qsizetype(sampleRate) * qsizetype(sizeof(qint16)) * std::max(periodMsecs, 1) / 1000)
{
    setParent(parent);
    m_timer.setInterval(periodMsecs);
    connect(&m_timer, &QxTimer::timeout, this, &QxRawSampleSource::sendNext);
}

QByteArray QxRawSampleSource::readSamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool QxRawSampleSource::start()
{
    if (m_samples.isEmpty())
        return false;
    m_next = 0;
    m_timer.start();
    return true;
}

void QxRawSampleSource::stop()
{
    m_timer.stop();
}

bool QxRawSampleSource::isActive() const
{
    return m_timer.isActive();
}

void QxRawSampleSource::sendNext()
{
    const QByteArray block = m_samples.mid(m_next, m_blockBytes);
    m_next += block.size();
    if (!block.isEmpty())
        Q_EMIT samplesAvailable(block);
    if (m_next >= m_samples.size()) {
        m_timer.stop();
        Q_EMIT finished();
    }
}
