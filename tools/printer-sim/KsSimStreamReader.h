#pragma once

#include "KsSimPacket.h"

#include <QByteArray>

#include <optional>

// Cuts the byte stream that a client writes into packets, waiting for the rest of a packet that arrives in
// pieces. Owned by the printer core, one per link.
class KsSimStreamReader
{
public:
    void append(const QByteArray &bytes);
    // The next whole packet, or nothing while its bytes are still on the way.
    std::optional<KsSimPacket> next();
    // Forgets what was received (a new link, or a dropped one).
    void reset();
    qsizetype pendingBytes() const { return m_bytes.size() - m_position; }

private:
    std::optional<KsSimPacket> nextFramed();
    std::optional<KsSimPacket> nextLine(quint8 command);
    std::optional<KsSimPacket> nextFeed();
    KsSimPacket garbage();
    void consume(int size);

    QByteArray m_bytes;
    qsizetype m_position = 0;
};
