/*
 * Checks the encoders module by module, by turning their output into strings of 1 for a bar and 0
 * for a space. The expected rows come from hand-worked patterns or from ZXing's own writer, so
 * that an error in one implementation is not repeated in the other. Input that cannot be encoded
 * must give an empty row or a null image. The last test fills the shared code cache far past its
 * limits and checks that it stays bounded and still gives correct codes.
 */
#include "printer/barcode/QxBarcode.h"
#include "printer/barcode/QxCodeCache.h"
#include "printer/barcode/QxMultiFormatWriter.h"
#include "support/KsTest.h"

#include <ZXing/MultiFormatWriter.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Qx::EncodeMode;

namespace {

// An empty module array gives an empty string, which is how the tests below recognise a refused
// text.
QString row(const QxModuleArray &modules)
{
    QString text;
    for (const bool bar : modules)
        text += bar ? u'1' : u'0';
    return text;
}

QString modulesOf(EncodeMode mode, const QString &text)
{
    return row(QxBarcode::barcodeArrayWithString(text, mode));
}

// The encoder library's own writer, as a second implementation.
QString libraryRow(ZXing::BarcodeFormat format, const QString &text)
{
    // With no margin and a height of one, the matrix is just the bars, so it can be compared with
    // a row that has no quiet zone.
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(format).setMargin(0).encode(text.toStdWString(), 0, 1);
    QString bits;
    for (int x = 0; x < matrix.width(); ++x)
        bits += matrix.get(x, 0) ? u'1' : u'0';
    return bits;
}

} // namespace

// Worked by hand from the element widths: start, digit 1 (W N N N W), stop.
TEST(TwoOfFiveWriters, WriteTheHandWorkedRows)
{
    // Bars alone carry the digit here: a wide bar is 11, a narrow one 1, and a single 0 follows
    // each.
    EXPECT_EQ(modulesOf(EncodeMode::Industrial25, u"1"_s),
        u"11011010"
        "110101010110"
        "1101011"_s);
    // Spaces carry data too in this mode, so a digit takes 8 modules instead of 12. Digit 1 is 11,
    // 0, 1, 0, 11 and the closing narrow space.
    EXPECT_EQ(modulesOf(EncodeMode::Matrix25, u"1"_s),
        u"111101010"
        "11010110"
        "11110101"_s);
    EXPECT_EQ(modulesOf(EncodeMode::ChinaPost, u"1"_s),
        u"1010"
        "11010110"
        "1101"_s);
    // Digit 0 is N N W W N: bar 1, space 1, bar 2, space 2, bar 1, and the narrow space.
    EXPECT_EQ(modulesOf(EncodeMode::ChinaPost, u"0"_s),
        u"1010"
        "10110010"
        "1101"_s);
}

TEST(TwoOfFiveWriters, HaveTheirLengthsAndLimits)
{
    // Start and stop take 8 + 7 modules and each digit 12, so 45 digits make 15 + 540 = 555. One
    // digit more is refused.
    EXPECT_EQ(modulesOf(EncodeMode::Industrial25, QString(45, u'7')).size(), 555);
    EXPECT_EQ(modulesOf(EncodeMode::Industrial25, QString(46, u'7')), QString());
    // 9 modules of start, 8 of stop and 8 for each of ten digits make 97.
    EXPECT_EQ(modulesOf(EncodeMode::Matrix25, u"1234567890"_s).size(), 97);
    EXPECT_EQ(modulesOf(EncodeMode::ChinaPost, u"1234567890"_s).size(), 88);
    EXPECT_EQ(modulesOf(EncodeMode::Matrix25, QString(81, u'1')), QString());
    // Eighty digits still pass, with 4 modules each for start and stop.
    EXPECT_EQ(modulesOf(EncodeMode::ChinaPost, QString(80, u'1')).size(), 8 * 80 + 8);
}

TEST(Code93Writer, MatchesTheLibrarysWriter)
{
    for (const QString &text : { u"A"_s, u"CODE 93"_s, u"1234567890"_s, u"TEST93 X"_s })
        EXPECT_EQ(modulesOf(EncodeMode::Code93, text), libraryRow(ZXing::BarcodeFormat::Code93, text))
            << text.toStdString();
}

// Unlike Code 39, full-ASCII Code 93 shifts every punctuation mark, even those of its own set.
TEST(Code93Writer, TakesTwoCharactersForALowerCaseLetterOrPunctuation)
{
    // Start, the letter and two check characters take 9 modules each, and the stop with its final
    // bar takes 10. A shifted character adds another 9.
    EXPECT_EQ(modulesOf(EncodeMode::Code93, u"A"_s).size(), 9 * 4 + 10);
    EXPECT_EQ(modulesOf(EncodeMode::Code93, u"a"_s).size(), 9 * 5 + 10);
    for (const QString &mark : { u"-"_s, u"."_s, u"/"_s, u"$"_s })
        EXPECT_EQ(modulesOf(EncodeMode::Code93, mark).size(), 9 * 5 + 10) << mark.toStdString();
    // The space is not shifted, unlike the marks above.
    EXPECT_EQ(modulesOf(EncodeMode::Code93, u" "_s).size(), 9 * 4 + 10);
    EXPECT_EQ(modulesOf(EncodeMode::Code93, QString(108, u'A')), QString());
}

TEST(ExtendedCode39Writer, MatchesTheLibrarysFullAsciiCode39)
{
    // Control characters need shift pairs as well; they are built apart because a plain literal
    // would hide them.
    const QString controls = QString(QChar(1)) + u"\t"_s;
    for (const QString &text : { u"Ab c"_s, u"a-b.c/d"_s, u"x@y[z]~"_s, u"%$+!"_s, controls })
        EXPECT_EQ(modulesOf(EncodeMode::ExtendedCode39, text), libraryRow(ZXing::BarcodeFormat::Code39, text))
            << text.toStdString();
}

TEST(BarcodeWriters, GiveNothingForWhatTheyCannotEncode)
{
    EXPECT_EQ(modulesOf(EncodeMode::EAN13, u"6901234567891"_s), QString()) << "wrong check digit";
    EXPECT_EQ(modulesOf(EncodeMode::ITF25, u"12345"_s), QString()) << "odd length";
    EXPECT_EQ(modulesOf(EncodeMode::Codabar, u"A12?4A"_s), QString());
    EXPECT_EQ(modulesOf(EncodeMode::Code128, QString()), QString());
    EXPECT_EQ(modulesOf(EncodeMode(99), u"1234"_s), QString());
    // A mode without a writer gives an invalid result with an empty error, while a bad size below
    // gives a message.
    const QxEncodeResult outside = QxMultiFormatWriter().encodeBarcode(u"1234"_s, EncodeMode(19), 1, 1);
    EXPECT_FALSE(outside.isValid());
    EXPECT_EQ(outside.error, QString());
    EXPECT_EQ(QxMultiFormatWriter().encodeBarcode(u"1234"_s, EncodeMode::Code128, -1, 1).error,
        u"Negative size is not allowed. Input: -1x1"_s);
}

TEST(BarcodeWriters, EncodeTheLastThirteenDigitsOfALongerEan13)
{
    EXPECT_EQ(modulesOf(EncodeMode::EAN13,
                  u"99"
                  "6901234567892"_s),
        modulesOf(EncodeMode::EAN13, u"6901234567892"_s));
}

// Version 1 is 21 modules.
TEST(QRCodeWriter, RendersWholeModulesWithTheQuietZone)
{
    // Asked for less than it needs, the image grows to its natural size: 21 modules and a margin
    // of 2 on both sides make 25.
    const QImage natural = QxBarcode::QRCodeWithString(u"1"_s, 1, 1, 2, 0);
    ASSERT_EQ(natural.size(), QSize(25, 25));
    // 100 pixels hold 25 modules at exactly 4 pixels each, so the margin becomes 8 pixels.
    const QImage scaled = QxBarcode::QRCodeWithString(u"1"_s, 100, 100, 2, 0);
    ASSERT_EQ(scaled.size(), QSize(100, 100));
    // The finder pattern's corner module, 4 x 4 bits from 8 bits in.
    EXPECT_EQ(scaled.pixelIndex(8, 8), 1);
    EXPECT_EQ(scaled.pixelIndex(11, 11), 1);
    // One pixel to the left, and below one pixel up, is still margin, so the corner module starts
    // exactly at 8, 8.
    EXPECT_EQ(scaled.pixelIndex(7, 8), 0);
    EXPECT_EQ(scaled.pixelIndex(8, 7), 0);
    for (int y = 0; y < 25; ++y) {
        // Each module is sampled one pixel in from its corner. Module 0 is read at 8 - 8 + 1 = 1
        // and module 24 at 97.
        for (int x = 0; x < 25; ++x)
            ASSERT_EQ(scaled.pixelIndex(8 + 4 * (x - 2) + 1, 8 + 4 * (y - 2) + 1), natural.pixelIndex(x, y));
    }
}

TEST(QRCodeWriter, FailsOnEmptyOrOverlongText)
{
    EXPECT_TRUE(QxBarcode::QRCodeWithString(QString(), 1, 1, 0, 0).isNull());
    // 8000 Chinese characters are more than the largest QR code can hold.
    EXPECT_TRUE(QxBarcode::QRCodeWithString(QString(8000, u'中'), 1, 1, 0, 3).isNull());
    EXPECT_EQ(
        QxMultiFormatWriter().encodeQRCode(u"1"_s, -1, 4, 0, 0).error, u"Requested dimensions are too small: -1x4"_s);
}

TEST(CodeCache, StaysBoundedOverAJobOfManyCodes)
{
    // The cache is shared by the whole process, so the counts must start from empty.
    QxCodeCache::clean();
    for (int i = 0; i < 10000; ++i) {
        const QString text = QString::number(100000 + i);
        ASSERT_FALSE(QxCodeCache::moduleArray(EncodeMode::Code128, text).isEmpty());
        // Every tenth text makes 1000 different QR codes beside the 10000 module arrays.
        if (i % 10 == 0) {
            ASSERT_FALSE(QxCodeCache::qrCode(1, 2, text).isNull());
        }
    }
    EXPECT_LE(QxCodeCache::moduleArrayCount(), QxCodeCache::maxModuleArrays);
    EXPECT_LE(QxCodeCache::qrCodeCount(), QxCodeCache::maxQRCodes);
    // The last text must give the same bars through the cache as when encoded directly.
    EXPECT_EQ(
        row(QxCodeCache::moduleArray(EncodeMode::Code128, u"109999"_s)), modulesOf(EncodeMode::Code128, u"109999"_s));
}
