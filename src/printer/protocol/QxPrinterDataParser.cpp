/*
 * Gathers received bytes in one buffer, cuts complete packets off its front, and looks each
 * command up in a table of decoders that turn the payload into a value for the handler. A decoder
 * returns nullopt to drop a reply without a call. Decoders receive the payload without header and
 * checksum, and check its size themselves before they index into it.
 */
#include "printer/protocol/QxPrinterDataParser.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr quint8 startByte = 0x1F;
// A first length byte from here up announces a second one, and its low six bits are then the high
// part of the length.
constexpr quint8 twoByteLength = 0xC0;

using Payload = QByteArrayView;
using Reply = std::optional<QVariant>;

// The cast keeps bytes from 0x80 up positive where char is signed. The index must lie inside the
// payload.
quint8 at(Payload payload, qsizetype index)
{
    return quint8(payload.at(index));
}

// The top byte is widened before the shift, so a word such as 0x80000000 stays positive. Four
// bytes from the offset on must exist.
qint64 bigEndianWord(Payload payload, qsizetype from)
{
    return (qint64(at(payload, from)) << 24) | (at(payload, from + 1) << 16) | (at(payload, from + 2) << 8)
        | at(payload, from + 3);
}

// A number in up to `maxBytes` bytes whose first byte carries two marker bits, as the printer writes lengths;
// 0 for any other length.
qint64 markedNumber(Payload payload, qsizetype maxBytes)
{
    // A single byte counts whole, without masking.
    if (payload.size() == 1)
        return at(payload, 0);
    if (payload.size() < 2 || payload.size() > maxBytes)
        return 0;
    // Two bytes 0xC1 0x2C give 0x01, then 0x012C, which is 300.
    qint64 value = at(payload, 0) & 0x3F;
    for (qsizetype index = 1; index < payload.size(); ++index)
        value = (value << 8) | at(payload, index);
    return value;
}

QString hexText(Payload bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex().toUpper());
}

// The text of a name reply: all but the last byte, in GB 18030, up to the first "|".
QString nameText(Payload payload)
{
    // The payload must not be empty, since its last byte is cut off; name() and maker() test for
    // that.
    QStringDecoder decoder("GB18030");
    QString text = decoder.decode(payload.first(payload.size() - 1));
    if (decoder.hasError())
        return u""_s;
    return text.section(u'|', 0, 0);
}

Reply unsignedByte(Payload payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    return int(at(payload, 0));
}

// Darkness and speed arrive counted from 0.
Reply countedFromZero(Payload payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    return int(at(payload, 0)) + 1;
}

// Hundredths of a millimetre, handed on in millimetres.
Reply gapLength(Payload payload)
{
    // An empty payload is not dropped here but reported as 0. The bytes 0xC0 0xFA give 250, so 2.5
    // mm.
    return double(markedNumber(payload, 3)) / 100;
}

Reply powerOffMinutes(Payload payload)
{
    return int(markedNumber(payload, 2));
}

Reply generalFlags(Payload payload)
{
    if (payload.size() < 3)
        return std::nullopt;
    const quint8 flags = at(payload, 2);
    // Bit 0x02 set means the flags cannot be set, and the result is then [false, false, true]
    // whatever the other bits say. Otherwise 0x04 turns paper output on and 0x08 turns the tone
    // off: 0x0C gives [true, true, false].
    const bool canSet = !(flags & 0x02);
    return QVariantList { canSet, canSet && (flags & 0x04), (flags & 0x02) || !(flags & 0x08) };
}

Reply gapTypesOffered(Payload payload)
{
    // Indexed by the gap type itself. Types from 4 up are ignored, repeats change nothing, and an
    // empty payload reports all four as not offered.
    bool offered[4] = {};
    for (const char type : payload) {
        if (quint8(type) < 4)
            offered[quint8(type)] = true;
    }
    return QVariantList { offered[0], offered[1], offered[2], offered[3] };
}

Reply byteList(Payload payload)
{
    QVariantList values;
    for (const char value : payload)
        values.append(int(quint8(value)));
    return values;
}

Reply resolution(Payload payload)
{
    if (payload.size() == 1)
        return int(at(payload, 0));
    // Two bytes are a plain number without marker bits: 0x00 0xCB gives 203.
    if (payload.size() == 2)
        return (at(payload, 0) << 8) | at(payload, 1);
    return 0;
}

Reply headWidth(Payload payload)
{
    if (payload.size() < 2)
        return std::nullopt;
    return (at(payload, 0) << 8) | at(payload, 1);
}

Reply counters(Payload payload)
{
    if (payload.size() != 16)
        return std::nullopt;
    return QVariantList { bigEndianWord(payload, 0), bigEndianWord(payload, 4), bigEndianWord(payload, 8),
        bigEndianWord(payload, 12) };
}

// In units of 500 bytes.
Reply freeBuffer(Payload payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    const quint8 first = at(payload, 0);
    // One byte 0x0A gives 5000 bytes free; the pair 0xC1 0x00 gives 256 units, so 128000.
    if (first < twoByteLength)
        return qint64(first) * 500;
    if (payload.size() < 2)
        return std::nullopt;
    return qint64(((first & 0x3F) << 8) | at(payload, 1)) * 500;
}

Reply name(Payload payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    return nameText(payload);
}

Reply maker(Payload payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    const QString text = nameText(payload);
    return text == u"QUORVX"_s ? u"Quorvex电子"_s : text;
}

Reply hardwareVersion(Payload payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    // The high half of the byte is the major number, the low half the minor: 0x23 gives "2.3".
    return u"%1.%2"_s.arg(at(payload, 0) >> 4).arg(at(payload, 0) & 0x0F);
}

Reply firmwareVersion(Payload payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(payload.first(payload.size() - 1));
    // A null QVariant is still a value, so the handler is called with it; nullopt would drop the
    // reply.
    return decoder.hasError() ? QVariant() : QVariant(text);
}

Reply macAddress(Payload payload)
{
    if (payload.size() < 7)
        return std::nullopt;
    // The address is the six bytes after the first one, hence the minimum of seven.
    return QString::fromLatin1(payload.sliced(1, 6).toByteArray().toHex(':').toUpper());
}

Reply debugWords(Payload payload)
{
    if (payload.size() < 16)
        return std::nullopt;
    QStringList words;
    for (qsizetype from = 0; from < 16; from += 4)
        words.append(hexText(payload.sliced(from, 4)));
    return words.join(u' ');
}

// Printers that do not send the software flags have them implied by the hardware flags.
Reply flags(Payload payload)
{
    if (payload.size() < 4)
        return std::nullopt;
    const qint64 hardware = bigEndianWord(payload, 0);
    // Bits 0x10 and 0x20 are carried over and 0x01 is added, so hardware flags 0x30 imply 0x31.
    // Flow control, 0x100, is never implied.
    const qint64 software = payload.size() >= 8 ? bigEndianWord(payload, 4) : (0x01 | (hardware & 0x30));
    return QVariantList { hexText(payload.first(4)), software };
}

Reply powerAndTemperature(Payload payload)
{
    if (payload.size() < 2)
        return std::nullopt;
    // The first byte selects the layout: kind 1 has hundredths in bytes 7 and 8, kind 2 has tenths
    // in bytes 1 and 2, so 0x01 0x2C there gives 30.0.
    const quint8 kind = at(payload, 0);
    if (kind == 1 && payload.size() >= 9)
        return QVariantList { 1, double((at(payload, 7) << 8) | at(payload, 8)) / 100 };
    if (kind == 2 && payload.size() >= 3)
        return QVariantList { 2, double((at(payload, 1) << 8) | at(payload, 2)) / 10 };
    return std::nullopt;
}

Reply identity(Payload payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    const Payload text = payload.sliced(1);
    if (at(payload, 0) == 0x0A)
        return QVariantList { 10, hexText(text) };
    if (at(payload, 0) == 0x11)
        return QVariantList { 17, QString::fromLatin1(text) };
    return std::nullopt;
}

struct ReplyForm
{
    quint8 command;
    Reply (*decode)(Payload payload);
};

// A new reply needs a decoder and a row here; commands without a row are consumed silently.
const ReplyForm replyForms[] = {
    { 0x42, unsignedByte },
    { 0x43, countedFromZero },
    { 0x44, countedFromZero },
    { 0x45, gapLength },
    { 0x47, unsignedByte },
    { 0x48, powerOffMinutes },
    { 0x4D, generalFlags },
    { 0x52, gapTypesOffered },
    { 0x57, byteList },
    { 0x70, unsignedByte },
    { 0x71, resolution },
    { 0x72, headWidth },
    { 0x73, counters },
    { 0x77, freeBuffer },
    { 0x78, unsignedByte },
    { 0x79, name },
    { 0x7A, hardwareVersion },
    { 0x7C, firmwareVersion },
    { 0x7D, macAddress },
    { 0x7F, debugWords },
    { 0x81, maker },
    { 0x84, flags },
    { 0x88, powerAndTemperature },
    { 0x9F, identity },
};

Reply decode(quint8 command, Payload payload)
{
    for (const ReplyForm &form : replyForms) {
        if (form.command == command)
            return form.decode(payload);
    }
    return std::nullopt;
}

} // namespace

void QxPrinterDataParser::didParsedPrinterDataHandler(Handler handler)
{
    didParsedPrinterDataBlock = std::move(handler);
}

void QxPrinterDataParser::parseData(const QByteArray &chunk)
{
    received.append(chunk);
    // A handler that feeds the parser only appends; the loop already running picks the bytes up,
    // which avoids nested calls and keeps replies in order.
    if (!isParsing)
        parseBuffer();
}

void QxPrinterDataParser::cancelParse()
{
    received.clear();
}

// Adds start byte, command, length bytes and checksum to the payload length: length byte 0x02
// gives 6, the pair 0xC1 0x00 gives 261.
qsizetype QxPrinterDataParser::frontPacketLength() const
{
    if (received.size() < 3)
        return 0;
    const quint8 length = quint8(received.at(2));
    if (length < twoByteLength)
        return length + 4;
    if (received.size() < 4)
        return 0;
    return (((length & 0x3F) << 8) | quint8(received.at(3))) + 5;
}

void QxPrinterDataParser::parseBuffer()
{
    isParsing = true;
    while (!received.isEmpty()) {
        if (quint8(received.at(0)) != startByte) {
            received.clear();
            break;
        }
        const qsizetype length = frontPacketLength();
        // The incomplete packet stays at the front until parseData() appends more.
        if (length == 0 || received.size() < length)
            break;
        // Copied and removed before the handler runs, because the handler may append to the buffer
        // or clear it.
        const QByteArray packet = received.first(length);
        received.remove(0, length);
        const qsizetype payloadStart = quint8(packet.at(2)) < twoByteLength ? 3 : 4;
        const quint8 command = quint8(packet.at(1));
        // The final 1 is the checksum. A packet with no payload is 4 bytes long and yields an
        // empty view.
        const Reply value = decode(command, QByteArrayView(packet).sliced(payloadStart, length - payloadStart - 1));
        if (value && didParsedPrinterDataBlock)
            didParsedPrinterDataBlock(command, *value);
    }
    isParsing = false;
}
