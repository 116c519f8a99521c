/*
 * Rebuilds one page's dots from its packets and collects what was wrong with them. begin() clears
 * the state, take() sorts each packet by kind, and finish() checks the line count and turns the
 * bitmap into an image. Width and height must arrive before the first line, because the bitmap is
 * allocated when the first row is placed. Printed lines end in emitLine(), which also remembers
 * the line so that repeats and XOR lines can build on it. An error goes into the page's list and
 * decoding carries on with the next packet.
 */
#include "KsSimPageDecoder.h"

#include "SimWire.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The repeat count of firstLine and the line count of blankLines travel less one, so 0 on the wire
// means one line.
constexpr quint8 firstLine = 0x21;
constexpr quint8 blankLines = 0x22;
constexpr quint8 pageHeight = 0x26;
constexpr quint8 pageWidth = 0x27;
constexpr quint8 gapType = 0x42;
constexpr quint8 darkness = 0x43;
constexpr quint8 speed = 0x44;
constexpr quint8 gapLength = 0x45;

// Bits of the software flags handed to begin(); 0x50 offers both line forms.
constexpr quint32 runLengthFlag = 0x10;
constexpr quint32 xorFlag = 0x40;

// Run lengths by the low four bits of a code.
constexpr std::array<int, 16> runLengths { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 36, 48, 120 };

// A page bitmap larger than this is refused rather than allocated.
constexpr qsizetype maxBitmapBytes = qsizetype(64) * 1024 * 1024;

// Dots run from the top bit of each byte: bit 10 sits in byte 1 and is shifted right by 5.
int bitAt(const QByteArray &bytes, int bit)
{
    return (quint8(bytes.at(bit / 8)) >> (7 - bit % 8)) & 1;
}

void setBit(QByteArray &bytes, int bit)
{
    bytes[bit / 8] = char(quint8(bytes.at(bit / 8)) | (0x80 >> (bit % 8)));
}

} // namespace

void KsSimPageDecoder::begin(int headWidthDots, quint32 softwareFlags)
{
    *this = KsSimPageDecoder();
    // The assignment above has dropped all that an earlier page left behind, so the new values
    // must be set after it.
    m_active = true;
    // Rounded up to whole bytes: 390 dots take 49 bytes.
    m_headBytes = (headWidthDots + 7) / 8;
    m_flags = softwareFlags;
}

void KsSimPageDecoder::take(const KsSimPacket &packet)
{
    // Counted before the kind is looked at, so a packet that ends in an error still adds to
    // pageBytes().
    m_page.bytes += packet.size;
    switch (packet.kind) {
    case KsSimPacket::Kind::Framed:
        takeFramed(packet);
        break;
    case KsSimPacket::Kind::PlainLine:
        takePlainLine(packet);
        break;
    case KsSimPacket::Kind::RunLengthLine:
        // A missing flag is reported but the line is decoded all the same, so the picture and the
        // line count stay whole.
        if (!(m_flags & runLengthFlag))
            fail(u"run-length line (2C) although the printer's flags do not offer it"_s);
        takeRunLengthLine(packet, false);
        break;
    case KsSimPacket::Kind::XorLine:
        if (!(m_flags & xorFlag))
            fail(u"XOR run-length line (2D) although the printer's flags do not offer it"_s);
        takeRunLengthLine(packet, true);
        break;
    case KsSimPacket::Kind::Repeat:
        takeRepeat(packet.count);
        break;
    case KsSimPacket::Kind::Feed:
        takeBlankLines(packet.count);
        break;
    case KsSimPacket::Kind::Garbage:
        break;
    }
}

void KsSimPageDecoder::takeFramed(const KsSimPacket &packet)
{
    const QByteArray &payload = packet.payload;
    // A wrong trailer is noted and the payload is used anyway.
    if (!packet.trailerOk)
        fail(u"packet %1 ends neither in 88 nor in its checksum"_s.arg(packet.command, 2, 16, QChar(u'0')));
    switch (packet.command) {
    case pageWidth:
        if (m_row > 0 || m_widthBytes)
            fail(u"line width given twice or after lines"_s);
        // An unreadable size leaves the value empty; before the first line that makes
        // ensureBitmap() refuse the lines.
        m_widthBytes = sizeValue(payload, "line width");
        break;
    case pageHeight:
        if (m_row > 0 || m_height)
            fail(u"page height given twice or after lines"_s);
        m_height = sizeValue(payload, "page height");
        break;
    case gapType:
    case darkness:
    case speed:
        if (payload.size() != 1) {
            fail(u"setting %1 with %2 bytes"_s.arg(packet.command, 2, 16).arg(payload.size()));
            break;
        }
        if (packet.command == gapType)
            m_page.gapType = quint8(payload.at(0));
        else if (packet.command == darkness)
            m_page.darkness = quint8(payload.at(0)) + 1;
        else
            m_page.speed = quint8(payload.at(0)) + 1;
        break;
    case gapLength:
        m_page.gapLength = sizeValue(payload, "gap length");
        break;
    case firstLine:
        takeFirstLine(payload);
        break;
    case blankLines: {
        // The number must fill the payload exactly; bytes left over make the packet an error and
        // no lines are fed.
        const auto lines = KsSim::readEbv(payload, 0);
        if (!lines || lines->size != payload.size())
            fail(u"blank-line packet (22) of %1 bytes"_s.arg(payload.size()));
        else
            takeBlankLines(lines->value + 1);
        break;
    }
    default:
        fail(u"command %1 inside a page"_s.arg(packet.command, 2, 16, QChar(u'0')));
    }
}

std::optional<int> KsSimPageDecoder::sizeValue(const QByteArray &payload, const char *what)
{
    const auto value = KsSim::readMarked(payload);
    if (!value)
        fail(u"%1 in a form the printer does not read: %2"_s.arg(
            QLatin1StringView(what), QString::fromLatin1(payload.toHex(' '))));
    return value;
}

// The payload is the repeats less one, the number of leading zero bytes, then the line's bytes.
// With 2, 3 and the bytes FF 0F on a 48-byte line, bytes 3 and 4 are set, the other 46 stay white
// and the line prints three times.
void KsSimPageDecoder::takeFirstLine(const QByteArray &payload)
{
    const auto times = KsSim::readEbv(payload, 0);
    const auto zeros = times ? KsSim::readEbv(payload, times->size) : std::nullopt;
    if (!zeros) {
        fail(u"first-line packet (21) too short"_s);
        return;
    }
    const QByteArray bytes = payload.mid(times->size + zeros->size);
    if (zeros->value + bytes.size() > lineBytes()) {
        fail(u"first line of %1 bytes is wider than %2"_s.arg(zeros->value + bytes.size()).arg(lineBytes()));
        return;
    }
    QByteArray line(lineBytes(), '\0');
    line.replace(zeros->value, bytes.size(), bytes);
    emitLine(line, times->value + 1);
}

void KsSimPageDecoder::takePlainLine(const KsSimPacket &packet)
{
    if (packet.count + packet.payload.size() > lineBytes()) {
        fail(u"plain line of %1 bytes is wider than %2"_s.arg(packet.count + packet.payload.size()).arg(lineBytes()));
        return;
    }
    QByteArray line(lineBytes(), '\0');
    line.replace(packet.count, packet.payload.size(), packet.payload);
    emitLine(line, 1);
}

void KsSimPageDecoder::takeRunLengthLine(const KsSimPacket &packet, bool isXor)
{
    QByteArray line(lineBytes(), '\0');
    if (!decodeRuns(packet, line))
        return;
    // With no previous line, as after blank lines, the decoded runs stand as they are, which
    // equals XOR with a white line.
    if (isXor && m_previous) {
        for (int index = 0; index < line.size(); ++index)
            line[index] = char(line.at(index) ^ m_previous->at(index));
    }
    emitLine(line, 1);
}

// Expects line to come in all zero, since white runs just move the position, and a payload of at
// least 5 * count bits. On false the caller drops the line and m_previous stays as it was.
bool KsSimPageDecoder::decodeRuns(const KsSimPacket &packet, QByteArray &line)
{
    // The codes may take no more bits than an unpacked line of the full head: 48 bytes are 384
    // bits, so 76 codes (380 bits) pass and 77 (385) do not.
    if (5 * packet.count > 8 * m_headBytes) {
        fail(u"%1 run codes for a line of %2 bytes"_s.arg(packet.count).arg(m_headBytes));
        return false;
    }
    const int lineBits = int(line.size()) * 8;
    int position = 0;
    for (int code = 0; code < packet.count; ++code) {
        int value = 0;
        for (int bit = 0; bit < 5; ++bit)
            value = (value << 1) | bitAt(packet.payload, 5 * code + bit);
        // Code 11100 has 12 in its low four bits, which gives 24 dots, and its top bit makes them
        // black.
        const int run = runLengths[size_t(value & 0x0F)];
        if (position + run > lineBits) {
            fail(u"run codes reach past the line's %1 dots"_s.arg(lineBits));
            return false;
        }
        if (value & 0x10) {
            for (int dot = position; dot < position + run; ++dot)
                setBit(line, dot);
        }
        position += run;
    }
    // Three codes use 15 bits of two bytes, so bit 15 is checked here. A set bit is reported but
    // the line still counts.
    for (int bit = 5 * packet.count; bit < packet.payload.size() * 8; ++bit) {
        if (bitAt(packet.payload, bit))
            fail(u"the bits after the last run code are not zero"_s);
    }
    return true;
}

void KsSimPageDecoder::takeRepeat(int times)
{
    if (!m_previous) {
        fail(u"repeat (2E) with no printed line before it"_s);
        return;
    }
    // The argument is m_previous itself, so emitLine() assigns it to itself, which QByteArray
    // allows.
    emitLine(*m_previous, times);
}

void KsSimPageDecoder::takeBlankLines(int lines)
{
    if (!ensureBitmap())
        return;
    // At row 95 of 100, ten lines move the row by 5 and count 5 as overflow. Nothing is written,
    // because the bitmap starts out white.
    const int fits = std::min(lines, *m_height - m_row);
    m_row += fits;
    m_overflowLines += lines - fits;
    m_previous.reset();
}

void KsSimPageDecoder::emitLine(const QByteArray &line, int times)
{
    // Remembered before the bitmap check, so a later repeat or XOR line has its reference even if
    // this one could not be placed.
    m_previous = line;
    if (!ensureBitmap())
        return;
    const int stride = *m_widthBytes;
    const int copied = std::min(int(line.size()), stride);
    for (int time = 0; time < times; ++time, ++m_row) {
        if (m_row >= *m_height) {
            // Adds the repeats that no longer fit, this one included, so that finish() can report
            // the full count.
            m_overflowLines += times - time;
            return;
        }
        m_bitmap.replace(qsizetype(m_row) * stride, copied, line.constData(), copied);
    }
}

bool KsSimPageDecoder::ensureBitmap()
{
    if (!m_bitmap.isEmpty())
        return true;
    if (m_bitmapFailed)
        return false;
    // Set before the checks and cleared on success, so a page that cannot be stored is reported
    // once and not for each line.
    m_bitmapFailed = true;
    if (!m_widthBytes || !m_height) {
        fail(u"lines before the page's width and height"_s);
        return false;
    }
    // Multiplied as qsizetype, because two large int sizes could overflow int before the
    // comparison.
    if (qsizetype(*m_widthBytes) * *m_height > maxBitmapBytes || *m_widthBytes == 0 || *m_height == 0) {
        fail(u"a page of %1 bytes by %2 lines cannot be printed"_s.arg(*m_widthBytes).arg(*m_height));
        return false;
    }
    m_bitmap = QByteArray(qsizetype(*m_widthBytes) * *m_height, '\0');
    m_bitmapFailed = false;
    return true;
}

int KsSimPageDecoder::lineBytes() const
{
    // On a page wider than the head the rest stays white: width 60 and head 48 give 48-byte lines
    // and 12 white bytes.
    return std::min(m_widthBytes.value_or(m_headBytes), m_headBytes);
}

KsSimPage KsSimPageDecoder::finish()
{
    m_active = false;
    const int height = m_height.value_or(0);
    if (m_row != height || m_overflowLines > 0)
        fail(u"the page holds %1 lines but its height is %2"_s.arg(m_row + m_overflowLines).arg(height));
    m_page.widthBytes = m_widthBytes.value_or(0);
    m_page.height = height;
    if (!m_bitmap.isEmpty()) {
        QImage image(m_page.widthBytes * 8, height, QImage::Format_Mono);
        image.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
        image.fill(0);
        // Copied row by row because QImage pads scan lines to four bytes: 50 bytes of dots take 52
        // there.
        for (int row = 0; row < height; ++row)
            memcpy(image.scanLine(row), m_bitmap.constData() + qsizetype(row) * m_page.widthBytes, m_page.widthBytes);
        m_page.image = image;
    }
    // Leaves m_page moved from, so begin() has to run before the next page.
    return std::move(m_page);
}

void KsSimPageDecoder::fail(const QString &error)
{
    m_page.errors.append(error);
}
