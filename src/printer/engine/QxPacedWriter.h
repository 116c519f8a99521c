#pragma once

#include "base/foundation/QxClock.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <deque>
#include <functional>

// The one way out to a printer's link. Writes leave in the order queued, one at a time: a long write in
// chunks with a pause after each full chunk, so that a slow link is not flooded and no query lands inside a
// packet of a page. Pauses are timers; nothing waits. Owned by the print engine, GUI thread only.
class QxPacedWriter : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Query, Page };

    struct Write
    {
        QByteArray bytes {};
        Kind kind = Kind::Query;
        // Bytes per chunk; 0 writes all at once.
        int chunkSize = 0;
        // After each full chunk, or after the whole write when it is not chunked.
        int pauseMsecs = 0;
        // Written in one piece that the link confirms; the next write waits for the confirmation.
        bool acknowledged = false;
        // Where the packets of a page write end, so that a stopped page does not leave half a packet.
        QList<qsizetype> packetEnds {};
        // Runs once the last bytes are written (acknowledged: confirmed); dropped when the write is stopped.
        std::function<void()> done {};
    };

    using LinkWrite = std::function<void(const QByteArray &bytes, Kind kind)>;
    using AcknowledgedWrite = std::function<void(const QByteArray &bytes, std::function<void()> confirmed)>;

    QxPacedWriter(LinkWrite write, AcknowledgedWrite acknowledgedWrite, QObject *parent = nullptr);

    void enqueue(Write write);
    // Drops the page writes. One under way ends with the packet it is in; an acknowledged one is forgotten.
    void stopPages();
    // Drops everything at once; for a link that is gone.
    void clear();

private:
    void pump();
    // Writes the next chunk of the front write; false when it now waits for a pause or a confirmation.
    bool writeNextChunk();
    void finishFront();

    LinkWrite linkWrite;
    AcknowledgedWrite acknowledgedWrite;
    std::deque<Write> queue;
    // Bytes of the front write already handed to the link.
    qsizetype written = 0;
    bool waitingForConfirmation = false;
    // Tells a confirmation that arrives after its write was stopped from the one awaited.
    quint64 confirmationTicket = 0;
    bool pumping = false;
    QxTimer pause;
};
