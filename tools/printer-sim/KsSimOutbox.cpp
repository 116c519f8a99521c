/*
 * Queues the pieces of writes and hands them to the sink in order, the first at once and each
 * later one after the pause.
 */
#include "KsSimOutbox.h"

KsSimOutbox::KsSimOutbox(Sink sink, QObject *parent)
    : QObject(parent)
    , m_sink(std::move(sink))
{
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &KsSimOutbox::sendNext);
}

void KsSimOutbox::setSplit(const QList<int> &positions, int pauseMs)
{
    m_positions = positions;
    std::sort(m_positions.begin(), m_positions.end());
    m_pause.setInterval(pauseMs);
}

void KsSimOutbox::send(const QByteArray &bytes)
{
    int start = 0;
    for (const int position : std::as_const(m_positions)) {
        // Cuts at 3 and 8 turn 10 bytes into pieces of 3, 5 and 2; for 5 bytes the cut at 8 is
        // skipped.
        if (position <= start || position >= bytes.size())
            continue;
        m_pieces.append(bytes.mid(start, position - start));
        start = position;
    }
    m_pieces.append(bytes.mid(start));
    // A running pause will send the queue on by itself.
    if (!m_pause.isActive())
        sendNext();
}

void KsSimOutbox::clear()
{
    m_pieces.clear();
    m_pause.stop();
}

void KsSimOutbox::sendNext()
{
    if (m_pieces.isEmpty())
        return;
    m_sink(m_pieces.takeFirst());
    if (!m_pieces.isEmpty())
        m_pause.start();
}
