/*
 * Reads numbers and texts from a record split over several parts as if its bytes lay in one row.
 * Copying reads go through take(), which steps from part to part; skip() moves likewise without
 * copying. A failed read clears good, which nothing sets again, so a caller can read a whole
 * record and ask ok() once at the end. The parts are views, so their bytes must outlive the
 * cursor.
 */
#include "base/spreadsheet/BiffData.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr quint8 highByteFlag = 0x01;
constexpr quint8 extendedFlag = 0x04;
constexpr quint8 richFlag = 0x08;

} // namespace

BiffData::BiffData(QByteArrayView data)
    : parts { data }
{ }

BiffData::BiffData(QList<QByteArrayView> parts)
    : parts(std::move(parts))
{
    // The cursor indexes parts[part] unchecked, so there has to be at least one part; an empty one
    // reads as the end.
    if (this->parts.isEmpty())
        this->parts.append(QByteArrayView());
}

qsizetype BiffData::remaining() const
{
    qsizetype total = parts[part].size() - at;
    for (qsizetype i = part + 1; i < parts.size(); ++i)
        total += parts[i].size();
    return total;
}

bool BiffData::atPartEnd() const
{
    return at >= parts[part].size();
}

bool BiffData::nextPart()
{
    if (part + 1 >= parts.size())
        return false;
    ++part;
    at = 0;
    return true;
}

bool BiffData::take(void *out, qsizetype count)
{
    auto *bytes = static_cast<char *>(out);
    // Zeros go in first, so a read cut short keeps the bytes it got: u32() with only 34 12 left
    // gives 0x1234 and clears good.
    std::memset(bytes, 0, size_t(count));
    while (count > 0) {
        if (atPartEnd() && !nextPart()) {
            good = false;
            return false;
        }
        const qsizetype chunk = std::min(count, parts[part].size() - at);
        if (bytes) {
            std::memcpy(bytes, parts[part].data() + at, size_t(chunk));
            bytes += chunk;
        }
        at += chunk;
        count -= chunk;
    }
    return true;
}

quint8 BiffData::u8()
{
    uchar value[1];
    take(value, 1);
    return value[0];
}

quint16 BiffData::u16()
{
    uchar value[2];
    take(value, 2);
    return qFromLittleEndian<quint16>(value);
}

quint32 BiffData::u32()
{
    uchar value[4];
    take(value, 4);
    return qFromLittleEndian<quint32>(value);
}

double BiffData::f64()
{
    uchar value[8];
    take(value, 8);
    const quint64 bits = qFromLittleEndian<quint64>(value);
    double number = 0;
    std::memcpy(&number, &bits, sizeof number);
    return number;
}

void BiffData::skip(qsizetype count)
{
    while (count > 0 && good) {
        if (atPartEnd() && !nextPart()) {
            good = false;
            return;
        }
        const qsizetype chunk = std::min(count, parts[part].size() - at);
        at += chunk;
        count -= chunk;
    }
}

QString BiffData::unicodeString(int lengthBits)
{
    const qsizetype length = lengthBits == 8 ? u8() : u16();
    quint8 flags = u8();
    const qsizetype runs = (flags & richFlag) ? u16() : 0;
    const qsizetype extension = (flags & extendedFlag) ? qsizetype(u32()) : 0;
    QString text;
    text.reserve(std::min<qsizetype>(length, remaining()));
    for (qsizetype i = 0; i < length && good; ++i) {
        // A string cut by a CONTINUE record goes on with a flag byte that tells its width afresh, also
        // when the cut falls right after the string's header.
        if (atPartEnd()) {
            if (!nextPart()) {
                good = false;
                break;
            }
            // Only the width matters here; the run and extension sizes came with the string's
            // header.
            flags = u8();
        }
        text += QChar((flags & highByteFlag) ? u16() : char16_t(u8()));
    }
    // Formatting runs (4 bytes each) and the extension follow the characters; passing them leaves
    // the cursor on whatever comes after the string.
    skip(runs * 4);
    skip(extension);
    return good ? text : QString();
}

QString BiffData::byteString(int lengthBits, QStringDecoder &codePage)
{
    const qsizetype length = lengthBits == 8 ? u8() : u16();
    // Checked before the buffer is allocated; the cursor stays just behind the length.
    if (length > remaining()) {
        good = false;
        return {};
    }
    QByteArray bytes(length, Qt::Uninitialized);
    take(bytes.data(), length);
    // The caller's decoder serves many texts, so half a character left by one must not leak into
    // the next.
    codePage.resetState();
    return codePage.decode(bytes);
}
