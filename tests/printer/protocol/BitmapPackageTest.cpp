#include "printer/protocol/BitmapPackage.h"

#include "support/KsTest.h"

#include <QRandomGenerator>
#include <QSet>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::Contains;
using ::testing::Not;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QString hexPackets(const QList<QByteArray> &packets)
{
    QStringList texts;
    for (const QByteArray &packet : packets)
        texts.append(QString::fromLatin1(packet.toHex().toUpper()));
    return texts.join(u' ');
}

// One bit per dot, most significant first, as the printer reads lines.
QImage imageOfRows(const QList<QByteArray> &rows, int width)
{
    QImage image(width, int(rows.size()), QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (quint8(rows[y].at(x / 8)) & (0x80 >> (x % 8)))
                image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

// A reader of page packets written from the protocol, apart from the packer, to check it against.
struct DecodedPage
{
    int lineBytes = 0;
    int height = 0;
    QList<QByteArray> rows;
    QSet<int> lineForms;
    QString error;
};

class PageReader
{
public:
    explicit PageReader(const QList<QByteArray> &packets)
        : bytes(packets.join())
    { }

    DecodedPage read()
    {
        while (pos < bytes.size() && page.error.isEmpty()) {
            if (at(pos) == 0x1B && at(pos + 1) == 0x4A) {
                blankRows(at(pos + 2));
                pos += 3;
            } else if (at(pos) == 0x1F) {
                const quint8 command = at(pos + 1);
                pos += 2;
                readCommand(command);
            } else {
                page.error = u"stray byte at %1"_s.arg(pos);
            }
        }
        return page;
    }

private:
    quint8 at(qsizetype index) const { return index < bytes.size() ? quint8(bytes.at(index)) : 0; }

    int ebv()
    {
        const quint8 first = at(pos++);
        return first < 0xC0 ? first : ((first & 0x3F) << 8) | at(pos++);
    }

    static int number(const QByteArray &payload)
    {
        int value = quint8(payload.isEmpty() ? 0 : payload.at(0)) & (payload.size() > 1 ? 0x3F : 0xFF);
        for (qsizetype index = 1; index < payload.size(); ++index)
            value = (value << 8) | quint8(payload.at(index));
        return value;
    }

    QByteArray take(qsizetype count)
    {
        QByteArray taken = bytes.mid(pos, count);
        pos += count;
        return taken;
    }

    void readCommand(quint8 command)
    {
        switch (command) {
        case 0x20:
        case 0x28:
        case 0x42:
        case 0x43:
        case 0x44:
        case 0x45:
            shortPayload();
            break;
        case 0x27:
            page.lineBytes = number(shortPayload());
            break;
        case 0x26:
            page.height = number(shortPayload());
            break;
        case 0x21:
        case 0x22:
            framed(command);
            break;
        case 0x2B: {
            const int zeros = ebv();
            const int length = ebv();
            printed(QByteArray(zeros, '\0') + take(length), command);
            break;
        }
        case 0x2C:
        case 0x2D: {
            const int count = ebv();
            QByteArray row = runs(take((5 * count + 7) / 8), count);
            if (command == 0x2D) {
                const QByteArray before = padded(previous);
                for (qsizetype index = 0; index < row.size(); ++index)
                    row[index] = char(row.at(index) ^ before.at(index));
            }
            printed(row, command);
            break;
        }
        case 0x2E: {
            const int repeats = ebv() + 1;
            for (int repeat = 0; repeat < repeats; ++repeat)
                page.rows.append(padded(previous));
            page.lineForms.insert(command);
            break;
        }
        default:
            page.error = u"unknown command %1"_s.arg(command, 2, 16);
        }
    }

    QByteArray shortPayload()
    {
        QByteArray payload = take(at(pos++));
        if (at(pos++) != 0x88)
            page.error = u"short packet without its trailer before %1"_s.arg(pos);
        return payload;
    }

    void framed(quint8 command)
    {
        const qsizetype start = pos - 1;
        const int length = ebv();
        const QByteArray payload = take(length);
        quint8 sum = 0;
        for (qsizetype index = start; index < pos; ++index)
            sum += at(index);
        if (at(pos++) != (sum ^ 0xFF))
            page.error = u"bad checksum before %1"_s.arg(pos);
        PageReader inner({ payload });
        const int count = inner.ebv() + 1;
        if (command == 0x22) {
            blankRows(count);
            return;
        }
        const int zeros = inner.ebv();
        const QByteArray row = QByteArray(zeros, '\0') + payload.sliced(inner.pos);
        for (int occurrence = 0; occurrence < count; ++occurrence)
            printed(row, command);
    }

    QByteArray runs(const QByteArray &codes, int count) const
    {
        static const int lengths[16] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 36, 48, 120 };
        QByteArray row(page.lineBytes, '\0');
        int dot = 0;
        for (int code = 0; code < count; ++code) {
            int value = 0;
            for (int bit = 0; bit < 5; ++bit) {
                const int position = 5 * code + bit;
                value = (value << 1) | ((quint8(codes.at(position / 8)) >> (7 - position % 8)) & 1);
            }
            for (int run = 0; run < lengths[value & 0x0F]; ++run, ++dot) {
                if ((value & 0x10) && dot / 8 < row.size())
                    row[dot / 8] = char(quint8(row.at(dot / 8)) | (0x80 >> (dot % 8)));
            }
        }
        return row;
    }

    QByteArray padded(QByteArray row) const
    {
        row.resize(page.lineBytes, '\0');
        return row;
    }

    void printed(const QByteArray &row, quint8 command)
    {
        previous = padded(row);
        page.rows.append(previous);
        page.lineForms.insert(command);
    }

    // After blank lines there is no previous line to differ from.
    void blankRows(int count)
    {
        for (int row = 0; row < count; ++row)
            page.rows.append(QByteArray(page.lineBytes, '\0'));
        previous.clear();
    }

    QByteArray bytes;
    qsizetype pos = 0;
    QByteArray previous;
    DecodedPage page;
};

// Rows of every kind the line coding treats differently.
QList<QByteArray> randomRows(QRandomGenerator &random, int lineBytes, int count)
{
    QList<QByteArray> rows;
    QByteArray row(lineBytes, '\0');
    for (int index = 0; index < count; ++index) {
        const int kind = random.bounded(100);
        if (kind < 25) {
            row.fill('\0');
        } else if (kind < 40 && index > 0) {
            // the row before, again
        } else if (kind < 50 && index > 0) {
            for (int flip = 0; flip < 3; ++flip) {
                const int dot = random.bounded(8 * lineBytes);
                row[dot / 8] = char(row.at(dot / 8) ^ (0x80 >> (dot % 8)));
            }
        } else if (kind < 65) {
            row.fill('\0');
            for (int dot = random.bounded(7); dot < 8 * lineBytes; dot += 5 + random.bounded(3))
                row[dot / 8] = char(row.at(dot / 8) | (0x80 >> (dot % 8)));
        } else if (kind < 85) {
            row.fill('\0');
            for (int dot = 0; dot < 8 * lineBytes; ++dot) {
                if (random.bounded(20) == 0)
                    row[dot / 8] = char(row.at(dot / 8) | (0x80 >> (dot % 8)));
            }
        } else {
            for (char &byte : row)
                byte = char(random.bounded(256));
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

TEST(PagePacking, PacksTheWorkedExampleExactly)
{
    const QByteArray blank(6, '\0');
    QList<QByteArray> rows { blank, blank, blank, hex("0000F0000000"), hex("0000F0000000") };
    rows << hex("FFFFFFFFFFFF") << hex("FFFFFFFFFFFF") << hex("FFFFFFFFFFFF");
    rows << hex("AAAAAAAAAAAA") << hex("AAAAAAAAAAAB");
    for (int line = 0; line < 300; ++line)
        rows << blank;
    const BitmapPackage::Settings settings {
        .printerWidth = 384, .softwareFlags = 0x50, .gapType = 2, .gapLength = 300, .printDarkness = 6, .printSpeed = 3
    };

    EXPECT_EQ(hexPackets(BitmapPackage::arrayWithImage(imageOfRows(rows, 48), settings)),
        u"1F200088 1F27010688 1F2602C13688 1F42010288 1F4502C12C88 1F43010588 1F44010288 1B4A03 1F21030102F0E8 "
        "1F2C01F0 1F2E01 1F2B0006AAAAAAAAAAAA 1F2D036AA0 1F2202C12BEF 1F280088"_s);
}

TEST(PagePacking, RandomPagesReadBackDotForDotUnderEveryCombinationOfFlags)
{
    const struct
    {
        int printerWidth;
        int pageWidth;
    } geometries[] = { { 384, 200 }, { 64, 100 }, { 1600, 1600 } };
    QRandomGenerator random(20260301);
    for (const auto &geometry : geometries) {
        const int lineBytes = (geometry.pageWidth + 7) / 8;
        const QList<QByteArray> rows = randomRows(random, lineBytes, 150);
        const QImage image = imageOfRows(rows, geometry.pageWidth);
        for (const int flags : { 0, 0x10, 0x40, 0x50 }) {
            for (const bool supportSuper : { true, false }) {
                SCOPED_TRACE(u"head %1, page %2, flags %3, super %4"_s.arg(geometry.printerWidth)
                                 .arg(geometry.pageWidth)
                                 .arg(flags)
                                 .arg(supportSuper)
                                 .toStdString());
                const BitmapPackage::Settings settings {
                    .printerWidth = geometry.printerWidth, .softwareFlags = flags, .supportSuper = supportSuper
                };
                const DecodedPage page = PageReader(BitmapPackage::arrayWithImage(image, settings)).read();
                ASSERT_EQ(page.error, QString());
                EXPECT_EQ(page.lineBytes, lineBytes);
                EXPECT_EQ(page.height, rows.size());
                ASSERT_EQ(page.rows.size(), rows.size());
                const int headBytes = (geometry.printerWidth + 7) / 8;
                for (int y = 0; y < rows.size(); ++y) {
                    QByteArray expected = rows[y].first(std::min(lineBytes, headBytes));
                    expected.resize(lineBytes, '\0');
                    ASSERT_EQ(page.rows[y], expected) << "row " << y;
                }
                const bool own = supportSuper && (flags & 0x10);
                const bool difference = supportSuper && (flags & 0x40);
                EXPECT_EQ(page.lineForms.contains(0x2C), own);
                EXPECT_EQ(page.lineForms.contains(0x2D), difference);
                EXPECT_THAT(page.lineForms, Contains(0x2B));
            }
        }
    }
}

TEST(PagePacking, SendsBlankPagesAsFeedsAndLeavesUnsetSettingsOut)
{
    const BitmapPackage::Settings printerSettings { .printerWidth = 384 };
    EXPECT_EQ(hexPackets(BitmapPackage::arrayWithImage(
                  imageOfRows(QList<QByteArray>(200, QByteArray(6, '\0')), 48), printerSettings)),
        u"1F200088 1F27010688 1F2602C0C888 1F42010088 1B4AC8 1F280088"_s);
    EXPECT_EQ(hexPackets(BitmapPackage::arrayWithImage(
                  imageOfRows(QList<QByteArray>(300, QByteArray(6, '\0')), 48), printerSettings)),
        u"1F200088 1F27010688 1F2602C12C88 1F42010088 1F2202C12BEF 1F280088"_s);
}

TEST(PagePacking, SplitsAFirstLineOfMoreThan16384Occurrences)
{
    const QList<QByteArray> rows(20000, hex("80"));
    const BitmapPackage::Settings settings { .printerWidth = 384, .softwareFlags = 0x50 };
    EXPECT_EQ(hexPackets(BitmapPackage::arrayWithImage(imageOfRows(rows, 8), settings)),
        u"1F200088 1F27010188 1F2603C04E2088 1F42010088 1F2104FFFF00805C 1F2104CE1F00806D 1F280088"_s);
}

TEST(PagePacking, DarkDotsAreOpaquePixelsOfLuminanceUpTo128)
{
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(128, 128, 128));
    image.setPixel(1, 0, qRgb(129, 129, 129));
    image.setPixel(2, 0, qRgba(0, 0, 0, 0));
    image.setPixel(3, 0, qRgb(0, 0, 0));
    const QList<QByteArray> packets = BitmapPackage::arrayWithImage(image, { .printerWidth = 384 });
    EXPECT_THAT(packets, Contains(hex("1F210300 00904B")));
    EXPECT_THAT(packets, Not(Contains(hex("1B4A01"))));
}
