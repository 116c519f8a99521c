#include "SimWire.h"

namespace KsSim {

QByteArray ebv(int value)
{
    Q_ASSERT(value >= 0 && value <= ebvMax);
    if (value < 0xC0)
        return QByteArray(1, char(value));
    return bigEndian16(0xC000 | value);
}

std::optional<EbvRead> readEbv(const QByteArray &bytes, qsizetype offset)
{
    if (offset >= bytes.size())
        return std::nullopt;
    const quint8 first = quint8(bytes.at(offset));
    if (first < 0xC0)
        return EbvRead { first, 1 };
    if (offset + 1 >= bytes.size())
        return std::nullopt;
    return EbvRead { ((first & 0x3F) << 8) | quint8(bytes.at(offset + 1)), 2 };
}

std::optional<int> readMarked(const QByteArray &payload)
{
    const auto byteAt = [&](qsizetype index) { return int(quint8(payload.at(index))); };
    if (payload.size() == 1)
        return byteAt(0);
    if (payload.size() < 2 || payload.size() > 3 || (byteAt(0) & 0xC0) != 0xC0)
        return std::nullopt;
    int value = byteAt(0) & 0x3F;
    for (qsizetype index = 1; index < payload.size(); ++index)
        value = (value << 8) | byteAt(index);
    return value;
}

quint8 checksum(const QByteArray &bytes)
{
    quint8 sum = 0;
    for (const char byte : bytes)
        sum = quint8(sum + quint8(byte));
    return sum ^ 0xFF;
}

QByteArray frame(quint8 command, const QByteArray &payload)
{
    const QByteArray summed = QByteArray(1, char(command)) + ebv(int(payload.size())) + payload;
    return QByteArray(1, char(frameStart)) + summed + QByteArray(1, char(checksum(summed)));
}

QByteArray bigEndian16(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char((value >> 8) & 0xFF);
    bytes[1] = char(value & 0xFF);
    return bytes;
}

QByteArray bigEndian32(quint32 value)
{
    return bigEndian16(int(value >> 16)) + bigEndian16(int(value & 0xFFFF));
}

} // namespace KsSim
