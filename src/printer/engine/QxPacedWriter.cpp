#include "printer/engine/QxPacedWriter.h"

#include <QPointer>

QxPacedWriter::QxPacedWriter(LinkWrite write, AcknowledgedWrite acknowledgedWrite, QObject *parent)
    : QObject(parent)
    , linkWrite(std::move(write))
    , acknowledgedWrite(std::move(acknowledgedWrite))
{
    pause.setSingleShot(true);
    connect(&pause, &QxTimer::timeout, this, &QxPacedWriter::pump);
}

void QxPacedWriter::enqueue(Write write)
{
    queue.push_back(std::move(write));
    pump();
}

void QxPacedWriter::stopPages()
{
    const bool frontUnderWay = !queue.empty() && (written > 0 || waitingForConfirmation);
    for (auto page = queue.begin() + (frontUnderWay ? 1 : 0); page != queue.end();) {
        if (page->kind == Kind::Page)
            page = queue.erase(page);
        else
            ++page;
    }
    if (!frontUnderWay || queue.front().kind != Kind::Page)
        return;
    Write &front = queue.front();
    front.done = nullptr;
    if (waitingForConfirmation) {
        waitingForConfirmation = false;
        ++confirmationTicket;
        queue.pop_front();
        written = 0;
        pump();
        return;
    }
    const auto packetEnd = std::find_if(
        front.packetEnds.cbegin(), front.packetEnds.cend(), [&](qsizetype end) { return end >= written; });
    front.bytes.truncate(packetEnd == front.packetEnds.cend() ? written : *packetEnd);
    if (written >= front.bytes.size())
        finishFront();
}

void QxPacedWriter::clear()
{
    queue.clear();
    written = 0;
    waitingForConfirmation = false;
    ++confirmationTicket;
    pause.stop();
}

void QxPacedWriter::pump()
{
    if (pumping)
        return;
    pumping = true;
    while (!queue.empty() && !pause.isActive() && !waitingForConfirmation) {
        if (!writeNextChunk())
            break;
    }
    pumping = false;
}

bool QxPacedWriter::writeNextChunk()
{
    Write &front = queue.front();
    const qsizetype left = front.bytes.size() - written;
    if (left <= 0) {
        finishFront();
        return true;
    }
    if (front.acknowledged) {
        waitingForConfirmation = true;
        const quint64 ticket = ++confirmationTicket;
        acknowledgedWrite(front.bytes, [self = QPointer(this), ticket] {
            if (!self || ticket != self->confirmationTicket || !self->waitingForConfirmation)
                return;
            self->waitingForConfirmation = false;
            self->finishFront();
            self->pump();
        });
        return false;
    }
    const qsizetype size = front.chunkSize > 0 ? std::min<qsizetype>(front.chunkSize, left) : left;
    const bool full = front.chunkSize <= 0 || size == front.chunkSize;
    const int pauseMsecs = full ? front.pauseMsecs : 0;
    const QByteArray chunk = front.bytes.sliced(written, size);
    const Kind kind = front.kind;
    written += size;
    if (pauseMsecs > 0)
        pause.start(pauseMsecs);
    linkWrite(chunk, kind);
    // The link may have stopped or cleared the queue meanwhile; the front is looked up again.
    if (!queue.empty() && written > 0 && written >= queue.front().bytes.size())
        finishFront();
    return !pause.isActive();
}

void QxPacedWriter::finishFront()
{
    std::function<void()> done = std::move(queue.front().done);
    queue.pop_front();
    written = 0;
    if (done)
        done();
}
