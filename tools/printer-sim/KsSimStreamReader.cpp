#include "KsSimStreamReader.h"

#include "SimWire.h"

namespace {

constexpr quint8 plainLine = 0x2B;
constexpr quint8 runLengthLine = 0x2C;
// Read as the code between the run-length and the repeated line.
[[maybe_unused]] constexpr quint8 xorLine = 0x2D;
constexpr quint8 repeatLine = 0x2E;
constexpr quint8 feedLines = 0x4A;

bool startsPacket(quint8 byte)
{
    return byte == KsSim::frameStart || byte == KsSim::escape;
}

} // namespace

void KsSimStreamReader::append(const QByteArray &bytes)
{
    m_bytes.append(bytes);
}

void KsSimStreamReader::reset()
{
    m_bytes.clear();
    m_position = 0;
}

std::optional<KsSimPacket> KsSimStreamReader::next()
{
    if (pendingBytes() == 0)
        return std::nullopt;
    const quint8 first = quint8(m_bytes.at(m_position));
    if (first == KsSim::escape)
        return nextFeed();
    if (first != KsSim::frameStart)
        return garbage();
    if (pendingBytes() < 2)
        return std::nullopt;
    const quint8 command = quint8(m_bytes.at(m_position + 1));
    if (command >= plainLine && command <= repeatLine)
        return nextLine(command);
    return nextFramed();
}

std::optional<KsSimPacket> KsSimStreamReader::nextFramed()
{
    const auto length = KsSim::readEbv(m_bytes, m_position + 2);
    if (!length)
        return std::nullopt;
    const int size = 2 + length->size + length->value + 1;
    if (pendingBytes() < size)
        return std::nullopt;
    KsSimPacket packet;
    packet.kind = KsSimPacket::Kind::Framed;
    packet.command = quint8(m_bytes.at(m_position + 1));
    packet.payload = m_bytes.mid(m_position + 2 + length->size, length->value);
    packet.size = size;
    const quint8 trailer = quint8(m_bytes.at(m_position + size - 1));
    const quint8 sum = KsSim::checksum(m_bytes.mid(m_position + 1, size - 2));
    packet.trailerOk = trailer == KsSim::fixedTrailer || trailer == sum;
    consume(size);
    return packet;
}

// Line packets carry no length byte and no checksum: their size follows from their own fields.
std::optional<KsSimPacket> KsSimStreamReader::nextLine(quint8 command)
{
    const qsizetype start = m_position + 2;
    const auto first = KsSim::readEbv(m_bytes, start);
    if (!first)
        return std::nullopt;
    KsSimPacket packet;
    packet.command = command;
    int dataOffset = 2 + first->size;
    int dataSize = 0;
    if (command == plainLine) {
        const auto count = KsSim::readEbv(m_bytes, start + first->size);
        if (!count)
            return std::nullopt;
        packet.kind = KsSimPacket::Kind::PlainLine;
        packet.count = first->value;
        dataOffset += count->size;
        dataSize = count->value;
    } else if (command == repeatLine) {
        packet.kind = KsSimPacket::Kind::Repeat;
        packet.count = first->value + 1;
    } else {
        packet.kind = command == runLengthLine ? KsSimPacket::Kind::RunLengthLine : KsSimPacket::Kind::XorLine;
        packet.count = first->value;
        dataSize = (5 * first->value + 7) / 8;
    }
    packet.size = dataOffset + dataSize;
    if (pendingBytes() < packet.size)
        return std::nullopt;
    packet.payload = m_bytes.mid(m_position + dataOffset, dataSize);
    consume(packet.size);
    return packet;
}

std::optional<KsSimPacket> KsSimStreamReader::nextFeed()
{
    if (pendingBytes() < 2)
        return std::nullopt;
    if (quint8(m_bytes.at(m_position + 1)) != feedLines)
        return garbage();
    if (pendingBytes() < 3)
        return std::nullopt;
    KsSimPacket packet;
    packet.kind = KsSimPacket::Kind::Feed;
    packet.command = feedLines;
    packet.count = quint8(m_bytes.at(m_position + 2));
    packet.size = 3;
    consume(3);
    return packet;
}

// Garbage runs up to the next byte that could start a packet, so one stray byte is one complaint.
KsSimPacket KsSimStreamReader::garbage()
{
    qsizetype end = m_position + 1;
    while (end < m_bytes.size() && !startsPacket(quint8(m_bytes.at(end))))
        ++end;
    KsSimPacket packet;
    packet.kind = KsSimPacket::Kind::Garbage;
    packet.payload = m_bytes.mid(m_position, end - m_position);
    packet.size = int(packet.payload.size());
    consume(packet.size);
    return packet;
}

void KsSimStreamReader::consume(int size)
{
    m_position += size;
    // Compact now and then rather than on every packet, so a long page stays linear.
    if (m_position > 65536 || m_position == m_bytes.size()) {
        m_bytes.remove(0, m_position);
        m_position = 0;
    }
}
