#pragma once

#include <QByteArray>
#include <QStringBuilder>

#include <optional>

// The byte-level pieces of the printer's wire format, written from the protocol on the printer's side:
// two-form length values, reply frames and their checksums.
namespace KsSim {

constexpr quint8 frameStart = 0x1F;
constexpr quint8 escape = 0x1B;
constexpr quint8 fixedTrailer = 0x88;
// Largest value a two-form number can carry.
constexpr int ebvMax = 0x3FFF;

// A value below 192 is one byte; up to 0x3FFF it is two, the first marked with 0xC0.
QByteArray ebv(int value);

struct EbvRead
{
    int value = 0;
    int size = 0;
};
// Reads a two-form value at the offset; nothing when the bytes end first.
std::optional<EbvRead> readEbv(const QByteArray &bytes, qsizetype offset);

// A setting's value: one plain byte, or two or three with the 0xC0 marker in the first; nothing for any
// other form.
std::optional<int> readMarked(const QByteArray &payload);

// (sum of the bytes modulo 256) XOR 0xFF.
quint8 checksum(const QByteArray &bytes);

// One reply as the printer sends it: start, command, length, payload, checksum.
QByteArray frame(quint8 command, const QByteArray &payload);

QByteArray bigEndian16(int value);
QByteArray bigEndian32(quint32 value);

} // namespace KsSim
