#include "printer/barcode/QxBarcode.h"
#include "printer/support/CodePage.h"
#include "printer/support/PrintedDots.h"
#include "printer/support/SimulatorDots.h"
#include "printer/support/ZbarReader.h"
#include "support/KsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Qx::EncodeMode;
using testing::Contains;

namespace {

struct Readable
{
    const char *name;
    EncodeMode mode;
    QString typed;
    // What a reader gets: the text after the symbology's rules, worked by hand.
    QString scanned;
};

const Readable readable[] = {
    { "UPCA", EncodeMode::UPCA, u""_s, u"690123456787"_s },
    { "UPCE", EncodeMode::UPCE, u"4252613"_s, u"02526132"_s },
    { "EAN13", EncodeMode::EAN13, u""_s, u"6901234567892"_s },
    { "EAN8", EncodeMode::EAN8, u""_s, u"69012341"_s },
    { "Code39", EncodeMode::Code39, u"Kesto-39"_s, u"KESTO-39"_s },
    { "ITF25", EncodeMode::ITF25, u"12345"_s, u"012345"_s },
    { "Codabar", EncodeMode::Codabar, u"1234"_s, u"A1234A"_s },
    { "Code93", EncodeMode::Code93, u"Code 93"_s, u"Code 93"_s },
    // Punctuation of the symbology's own set goes shifted in full ASCII; a reader gives it back as itself.
    { "Code93Punctuation", EncodeMode::Code93, u"K-9.3/$+%"_s, u"K-9.3/$+%"_s },
    { "Code128", EncodeMode::Code128, u"Kesto 128!"_s, u"Kesto 128!"_s },
    { "ISBN", EncodeMode::ISBN, u"7111544937"_s, u"9787111544937"_s },
    // The reader leaves the full-ASCII pairs as they are.
    { "ExtendedCode39", EncodeMode::ExtendedCode39, u"Kesto 39"_s, u"K+E+S+T+O 39"_s },
    { "ITF14", EncodeMode::ITF14, u""_s, u"00012345678905"_s },
};

void PrintTo(const Readable &code, std::ostream *out)
{
    *out << code.name;
}

const int resolutions[] = { 203, 300 };
// Times the minimum code width: below twice it the symbol is drawn at the minimum, one dot a module.
const double widths[] = { 1, 2, 2.5, 3.3 };
const int orientations[] = { 0, 90, 180, 270 };

// The page as the printer burns it: packed as the print loop packs it and decoded by the simulated printer, which
// must give back every dot of the page.
QImage simulatorPrinted(const QImage &page, int dpi)
{
    QImage dots = KsTest::simulatorDots(page, dpi);
    EXPECT_FALSE(dots.isNull()) << "the printer took no page";
    EXPECT_EQ(dots, KsTest::printedDots(page));
    return dots;
}

class CodeScan : public testing::TestWithParam<Readable>
{
};

} // namespace

TEST_P(CodeScan, ReadsFromThePrintedPageAtEverySizeAndOrientation)
{
    const Readable &code = GetParam();
    for (const int dpi : resolutions) {
        for (const double times : widths) {
            for (const int orientation : orientations) {
                SCOPED_TRACE(testing::Message() << dpi << " dpi, " << times << " x minimum, turned " << orientation);
                const QImage dots
                    = simulatorPrinted(KsTest::barcodePage({ code.mode, code.typed, dpi, times, orientation }), dpi);
                EXPECT_THAT(KsTest::scannedTexts(dots), Contains(code.scanned));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Symbologies, CodeScan, testing::ValuesIn(readable),
    [](const testing::TestParamInfo<Readable> &info) { return std::string(info.param.name); });

TEST(QRCodeScan, ReadsChineseTextFromThePrintedPageAtEveryLevelSizeAndOrientation)
{
    const QString text = u"标签打印 Kesto 二维码 https://example.com/KSTB?编号=42"_s;
    for (unsigned level = 0; level < 4; ++level) {
        for (const int dpi : resolutions) {
            for (const double times : { 1.0, 2.0, 2.3, 3.3 }) {
                for (const int orientation : orientations) {
                    SCOPED_TRACE(testing::Message() << "level " << level << ", " << dpi << " dpi, " << times
                                                    << " x minimum, turned " << orientation);
                    const QImage dots = simulatorPrinted(KsTest::qrPage({ text, level, dpi, times, orientation }), dpi);
                    EXPECT_THAT(KsTest::scannedTexts(dots), Contains(text));
                }
            }
        }
    }
}

namespace {

// The 2-of-5 kinds that no reader takes, with their widths in modules worked by hand: Industrial 12n + 15,
// Matrix 8n + 17, China Post 8n + 8.
struct Unreadable
{
    EncodeMode mode;
    QString text;
    int modules;
};

const Unreadable unreadable[] = {
    { EncodeMode::Industrial25, QString(45, u'7'), 555 },
    { EncodeMode::Matrix25, u"1234567890"_s, 97 },
    { EncodeMode::ChinaPost, u"1234567890"_s, 88 },
};

// The page turned back to the way it was drawn.
QImage upright(const QImage &dots, int orientation)
{
    return orientation ? dots.transformed(QTransform().rotate(-orientation)) : dots;
}

} // namespace

// Read back from the printed page, the top row of the bars is the writer's row, one or two dots a module.
TEST(TwoOfFivePrint, PrintsEveryModuleAtEveryResolutionAndOrientation)
{
    for (const Unreadable &code : unreadable) {
        QString row;
        for (const bool bar : QxBarcode::barcodeArrayWithString(code.text, code.mode))
            row += bar ? u'1' : u'0';
        ASSERT_EQ(row.size(), code.modules) << unsigned(code.mode);
        for (const int dpi : resolutions) {
            for (const auto &[times, dotsPerModule] : { std::pair { 1.0, 1 }, std::pair { 2.5, 2 } }) {
                QString expected;
                for (const QChar module : row)
                    expected += QString(dotsPerModule, module);
                for (const int orientation : orientations) {
                    SCOPED_TRACE(testing::Message() << unsigned(code.mode) << ", " << dpi << " dpi, " << times
                                                    << " x minimum, turned " << orientation);
                    const QImage dots = upright(
                        simulatorPrinted(KsTest::barcodePage({ code.mode, code.text, dpi, times, orientation }), dpi),
                        orientation);
                    const QRect ink = KsTest::inkBounds(dots);
                    EXPECT_EQ(KsTest::dotRow(dots, ink.top(), ink.left(), int(expected.size())), expected);
                }
            }
        }
    }
}
