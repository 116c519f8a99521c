/*
 * Steps through a stream by its headers. next() checks that header and data both fit before it
 * changes anything, so after a failure type() and data() still describe the last good record. The
 * views handed out point into the stream, whose bytes must outlive them.
 */
#include "base/spreadsheet/BiffRecordReader.h"

#include <QtEndian>

namespace {

constexpr quint16 continueRecord = 0x003C;
constexpr qsizetype headerSize = 4;

} // namespace

BiffRecordReader::BiffRecordReader(QByteArrayView stream)
    : stream(stream)
{ }

bool BiffRecordReader::next()
{
    if (nextOffset < 0 || stream.size() - nextOffset < headerSize)
        return false;
    const auto *header = reinterpret_cast<const uchar *>(stream.data() + nextOffset);
    const quint16 type = qFromLittleEndian<quint16>(header);
    const quint16 length = qFromLittleEndian<quint16>(header + 2);
    if (stream.size() - nextOffset - headerSize < length)
        return false;
    recordType = type;
    recordData = stream.sliced(nextOffset + headerSize, length);
    nextOffset += headerSize + length;
    return true;
}

bool BiffRecordReader::seek(qsizetype offset)
{
    // The end itself is allowed; next() then returns false.
    if (offset < 0 || offset > stream.size())
        return false;
    nextOffset = offset;
    return true;
}

QList<QByteArrayView> BiffRecordReader::continued()
{
    QList<QByteArrayView> parts { recordData };
    for (;;) {
        if (stream.size() - nextOffset < headerSize)
            break;
        const auto *header = reinterpret_cast<const uchar *>(stream.data() + nextOffset);
        // The type is looked at before moving, so a record of another type is left for the
        // caller's own next().
        if (qFromLittleEndian<quint16>(header) != continueRecord || !next())
            break;
        parts.append(recordData);
    }
    return parts;
}
