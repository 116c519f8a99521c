#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

// The writes that go back to a client, in order. Normally each goes out at once; when told to split, each
// write is cut at the given byte positions and the pieces leave one by one with a pause between, so the
// client receives them as separate chunks. Owned by the simulator, one per link.
class KsSimOutbox : public QObject
{
    Q_OBJECT

public:
    using Sink = std::function<void(const QByteArray &)>;

    explicit KsSimOutbox(Sink sink, QObject *parent = nullptr);

    void setSplit(const QList<int> &positions, int pauseMs);
    void send(const QByteArray &bytes);
    // Forgets the pieces not yet sent (the link ended).
    void clear();

private:
    void sendNext();

    Sink m_sink;
    QList<int> m_positions;
    QList<QByteArray> m_pieces;
    QTimer m_pause;
};
