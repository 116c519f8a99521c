/*
 * Packs random pages with TestPacker, feeds them to a simulated printer in random chunks and
 * compares the decoded image with the rows. page() merges equal neighbouring rows into groups;
 * group() writes a blank group as a feed, the first printed row as an 0x21 packet and later rows
 * through lineForm(), which takes a plain, run-length or XOR form. m_previous links the groups,
 * since the XOR form depends on the row before. One generator serves the rows, the forms and the
 * chunks, so its seed fixes the entire run.
 */
#include "KsSimPrinter.h"
#include "SimTestSupport.h"
#include "support/KsTest.h"

#include <QRandomGenerator>

#include <array>
#include <gtest/gtest.h>

namespace {

// A second writer of the line forms, kept naive on purpose: it picks a form at random among those the
// flags allow instead of the smallest, so that every form meets every kind of line.
class TestPacker
{
public:
    TestPacker(quint32 flags, int headBytes, QRandomGenerator &random)
        : m_flags(flags)
        , m_headBytes(headBytes)
        , m_random(random)
    { }

    QByteArray page(const QList<QByteArray> &rows, int widthBytes)
    {
        QByteArray out = SimTest::bytes("1F200088") + framed(0x27, marked(widthBytes), true)
            + framed(0x26, marked(int(rows.size())), true) + SimTest::bytes("1F42010088");
        for (qsizetype row = 0; row < rows.size();) {
            qsizetype times = 1;
            while (row + times < rows.size() && rows.at(row + times) == rows.at(row))
                ++times;
            out += group(trimmed(rows.at(row)), int(times));
            row += times;
        }
        return out + SimTest::bytes("1F280088");
    }

private:
    QByteArray group(const QByteArray &line, int times)
    {
        if (line.isEmpty()) {
            // After a blank row the XOR form stands alone, so nothing is kept to XOR with.
            m_previous.clear();
            // 1B 4A holds the count itself in one byte, hence the limit of 255; 0x22 holds one
            // less, so 300 blank rows are sent as 299 = C1 2B.
            return times <= 255 && m_random.bounded(2) ? QByteArray("\x1B\x4A", 2) + char(times)
                                                       : framed(0x22, ebv(times - 1), false);
        }
        QByteArray out;
        if (!m_printed) {
            m_printed = true;
            const int zeros = leadingZeros(line);
            out = framed(0x21, ebv(times - 1) + ebv(zeros) + line.mid(zeros), false);
        } else {
            // The line form prints one row and 1F 2E holds the further repeats less one, so three
            // equal rows end with 1F 2E 01.
            out = lineForm(line) + (times > 1 ? QByteArray("\x1F\x2E", 2) + ebv(times - 2) : QByteArray());
        }
        // Set only now, because lineForm() above still needs the row before this one.
        m_previous = line;
        return out;
    }

    QByteArray lineForm(const QByteArray &line)
    {
        QList<int> forms { 0x2B };
        if (m_flags & 0x10)
            forms.append(0x2C);
        if (m_flags & 0x40)
            forms.append(0x2D);
        const int form = forms.at(m_random.bounded(int(forms.size())));
        const std::optional<QByteArray> codes = form == 0x2C ? runCodes(line) : runCodes(xored(line));
        // Codes too long for the head come back as nullopt, and the row then goes out plain even
        // if another form was drawn.
        if (form == 0x2B || !codes) {
            const int zeros = leadingZeros(line);
            return QByteArray("\x1F\x2B", 2) + ebv(zeros) + ebv(int(line.size()) - zeros) + line.mid(zeros);
        }
        return QByteArray(1, '\x1F') + char(form) + *codes;
    }

    QByteArray xored(QByteArray line) const
    {
        // Both rows have lost their trailing zeros, so a shorter line is padded first: F0 against
        // FF 0F is taken as F0 00 and gives 0F 0F.
        line = line.leftJustified(std::max(line.size(), m_previous.size()), '\0');
        for (qsizetype index = 0; index < m_previous.size(); ++index)
            line[index] = char(line.at(index) ^ m_previous.at(index));
        return trimmed(line);
    }

    // Runs alternate from white; each is written greedily from the longest length; the white tail is left out.
    std::optional<QByteArray> runCodes(const QByteArray &line) const
    {
        static constexpr std::array<int, 16> lengths { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 36, 48, 120 };
        QList<int> codes;
        const int bits = int(line.size()) * 8;
        int bit = 0;
        while (bit < bits) {
            const int colour = (quint8(line.at(bit / 8)) >> (7 - bit % 8)) & 1;
            int run = 0;
            while (bit + run < bits && ((quint8(line.at((bit + run) / 8)) >> (7 - (bit + run) % 8)) & 1) == colour)
                ++run;
            bit += run;
            if (colour == 0 && bit == bits)
                break;
            // index stays put after a code, so a length can repeat: 250 dots become 120, 120 and
            // 10. Length 1 at index 0 makes sure that the loop can use up any run.
            for (int index = 15; run > 0;) {
                if (lengths[size_t(index)] > run) {
                    --index;
                    continue;
                }
                codes.append((colour << 4) | index);
                run -= lengths[size_t(index)];
            }
        }
        // Five bits per code must fit the bits of a head row: 16 bytes are 128 bits, which allow
        // 25 codes and refuse 26.
        if (5 * codes.size() > 8 * qsizetype(m_headBytes))
            return std::nullopt;
        QByteArray packed((5 * codes.size() + 7) / 8, '\0');
        // Codes are laid end to end, highest bit first, and may straddle two bytes: a black run of
        // 130 gives 11111 and 11001, packed as FE 40.
        for (qsizetype code = 0; code < codes.size(); ++code) {
            for (int bitOfCode = 0; bitOfCode < 5; ++bitOfCode) {
                if (codes.at(code) & (0x10 >> bitOfCode)) {
                    const qsizetype at = 5 * code + bitOfCode;
                    packed[at / 8] = char(quint8(packed.at(at / 8)) | (0x80 >> (at % 8)));
                }
            }
        }
        return ebv(int(codes.size())) + packed;
    }

    static QByteArray trimmed(QByteArray line)
    {
        while (!line.isEmpty() && line.back() == '\0')
            line.chop(1);
        return line;
    }
    static int leadingZeros(const QByteArray &line)
    {
        int zeros = 0;
        while (zeros < line.size() && line.at(zeros) == '\0')
            ++zeros;
        return zeros;
    }
    static QByteArray ebv(int value)
    {
        // Values below 0xC0 take one byte; larger ones take two, with the top two bits set as a
        // mark: 191 is BF, 300 is C1 2C. Above 16383 the value would run into the mark.
        return value < 0xC0 ? QByteArray(1, char(value)) : QByteArray(1, char(0xC0 | (value >> 8))) + char(value);
    }
    static QByteArray marked(int value) { return ebv(value); }
    static QByteArray framed(quint8 command, const QByteArray &payload, bool fixedTrailer)
    {
        QByteArray packet = QByteArray(1, char(command)) + ebv(int(payload.size())) + payload;
        quint8 sum = 0;
        for (const char byte : packet)
            sum = quint8(sum + quint8(byte));
        return '\x1F' + packet + char(fixedTrailer ? 0x88 : sum ^ 0xFF);
    }

    quint32 m_flags;
    int m_headBytes;
    QRandomGenerator &m_random;
    QByteArray m_previous;
    // Stays true over blank rows, so 0x21 is written at most once.
    bool m_printed = false;
};

// Rows drawn from a small pool, so that runs of equal rows and blank rows come up often.
QList<QByteArray> randomRows(QRandomGenerator &random, int widthBytes, int height)
{
    QList<QByteArray> pool { QByteArray(widthBytes, '\0') };
    for (int shape = 0; shape < 6; ++shape) {
        QByteArray row(widthBytes, '\0');
        // Blocks of up to 300 dots, some solid, make the long runs; the rest is noise of some density.
        const int density = random.bounded(1, 9);
        const int block = random.bounded(1, 300);
        const int offset = random.bounded(block);
        for (int dot = 0; dot < widthBytes * 8; ++dot) {
            // With a block of 100 and an offset of 30, dots 0 to 69 are in, 70 to 169 are out, and
            // so on.
            const bool inBlock = ((dot + offset) / block) % 2 == 0;
            if (random.bounded(8) < density && inBlock)
                row[dot / 8] = char(quint8(row.at(dot / 8)) | (0x80 >> (dot % 8)));
        }
        pool.append(row);
    }
    QList<QByteArray> rows;
    while (rows.size() < height) {
        const QByteArray &row = pool.at(random.bounded(int(pool.size())));
        for (int times = random.bounded(1, 6); times > 0 && rows.size() < height; --times)
            rows.append(row);
    }
    return rows;
}

QList<QByteArray> rowsOf(const QImage &image)
{
    QList<QByteArray> rows;
    // QImage pads its scan lines to 32 bits, so only width / 8 bytes are taken; this needs a width
    // that is a multiple of 8.
    for (int row = 0; row < image.height(); ++row)
        rows.append(QByteArray(reinterpret_cast<const char *>(image.constScanLine(row)), image.width() / 8));
    return rows;
}

} // namespace

// Random pages under each combination of the line-form flags, cut into random chunks, come out dot for dot.
TEST(SimRoundTrip, DecodesRandomPagesUnderEveryFlagCombination)
{
    QRandomGenerator random(20261229);
    for (const quint32 flags : { 0x00u, 0x10u, 0x40u, 0x50u }) {
        for (int trial = 0; trial < 25; ++trial) {
            const int widthBytes = random.bounded(1, 73);
            KsSimPrinterConfig config;
            // The head is either as wide as the page or eight dots wider.
            config.headWidth = widthBytes * 8 + random.bounded(0, 2) * 8;
            config.softwareFlags = flags;
            KsSimPrinter printer(config);
            const QList<QByteArray> rows = randomRows(random, widthBytes, random.bounded(1, 400));
            // Each page gets a new packer, because page() does not reset m_printed and m_previous.
            const QByteArray page = TestPacker(flags, (config.headWidth + 7) / 8, random).page(rows, widthBytes);
            for (qsizetype at = 0; at < page.size();) {
                const qsizetype chunk = random.bounded(1, 300);
                printer.receive(page.mid(at, chunk));
                at += chunk;
            }
            ASSERT_EQ(printer.pages().size(), 1) << "flags " << flags << " trial " << trial;
            EXPECT_EQ(rowsOf(printer.pages().first().image), rows) << "flags " << flags << " trial " << trial;
            EXPECT_TRUE(printer.protocolErrors().isEmpty()) << "flags " << flags << " trial " << trial << ": "
                                                            << printer.protocolErrors().join(u'\n').toStdString();
        }
    }
}
