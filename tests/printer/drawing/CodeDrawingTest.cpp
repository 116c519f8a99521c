/*
 * Draws barcodes and QR codes through PtBitmapHelper onto small pages and checks the black dots
 * that come out against positions worked by hand. The drawing helper fixes the font and the
 * alignment, drawnDots hands back the page as dots, and inkBounds or a single row of dots is then
 * compared with what QxBarcode encodes for the same text. The expected numbers depend on one
 * another: box, minimum width and font height together decide where the bars start and end, so
 * changing one of them in a call means working out the others again.
 */
#include "printer/barcode/QxBarcode.h"
#include "printer/support/CanvasPage.h"
#include "printer/support/PrintedDots.h"
#include "support/KsTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using KsTest::drawnDots;
using KsTest::inkBounds;
using Qx::BarcodeTextFlag;
using Qx::EncodeMode;
using Qx::HorAlignment;

namespace {

void drawBarcode(PtBitmapHelper &canvas, EncodeMode mode, const QString &text, const QRectF &box, BarcodeTextFlag flag,
    int minWidth, double fontHeight = 18.3, bool hideStartAndStop = false)
{
    canvas.drawBarcodeWithText(text, KsTest::textFont, u"ttf"_s, QString(), fontHeight, {}, box.x(), box.y(),
        box.width(), box.height(), mode, HorAlignment::Centre, flag, hideStartAndStop, minWidth, 0);
}

// The black dots of the top row of the bars, as "1" and "0".
QString topRow(const QImage &dots)
{
    // The top row of the ink belongs to the bars only while no text stands above them, so the
    // callers draw without text.
    const QRect ink = inkBounds(dots);
    return KsTest::dotRow(dots, ink.top(), ink.left(), ink.width());
}

// Asks the writer for the modules and repeats each one dotsPerModule times, which gives the row a
// correct drawing must show: modules 1, 0, 1 at 3 dots become 111000111.
QString modules(EncodeMode mode, const QString &text, int dotsPerModule = 1)
{
    QString row;
    for (const bool bar : QxBarcode::barcodeArrayWithString(text, mode))
        row += QString(dotsPerModule, bar ? u'1' : u'0');
    return row;
}

} // namespace

TEST(BarcodeDrawing, LaysRetailCodesOutAtOneDotAModuleInTheirSmallestBox)
{
    for (const EncodeMode mode : { EncodeMode::UPCA, EncodeMode::EAN13 }) {
        const QImage dots = drawnDots(200, 120, [&](PtBitmapHelper &canvas) {
            // The box is exactly as wide as the minimum, 109 dots, while the symbol has 95
            // modules. The 14 dots left over are split evenly, so the bars start at 20 + 7 = 27.
            drawBarcode(canvas, mode, QString(), { 20, 10, 109, 80 }, BarcodeTextFlag::Below, 109, 7);
        });
        // Only the top 30 rows are measured, so that the digits under the bars cannot widen the
        // ink.
        const QRect bars = inkBounds(dots.copy(0, 0, 200, 30));
        EXPECT_EQ(bars.left(), 27) << unsigned(mode);
        EXPECT_EQ(bars.width(), 95) << unsigned(mode);
    }
}

// The lowest black row of a column above the digits, or -1.
int barBottom(const QImage &dots, int column, int above)
{
    // Climbs from just above the digits, so the first black dot met is the lower end of the bar in
    // that column.
    for (int row = above - 1; row >= 0; --row) {
        if (KsTest::isInk(dots, column, row))
            return row;
    }
    return -1;
}

// The first column from `from` with black dots above the digits.
int firstBar(const QImage &dots, int from, int above)
{
    for (int column = from; column < dots.width(); ++column) {
        if (barBottom(dots, column, above) >= 0)
            return column;
    }
    return -1;
}

// Box 10 + 80 dots high, font 7, 7.992 dots a millimetre: the bars end at 90 - 3.5 - 3.996 (half the font and
// half a millimetre) = 82.504, which takes row 82 (its centre lies above the end); the bars of the digits end half
// the font higher, at 79.004, so row 78 is their last; the digits start at row 83. EAN-13's guard bars are modules 0,
// 2, 46, 48, 92, 94; UPC-A keeps its first and last digit (modules 3-9 and 85-91) at full height as well.
TEST(BarcodeDrawing, EndsTheBarsOfTheDigitsAboveTheGuardBars)
{
    constexpr int digitsTop = 83;
    for (const EncodeMode mode : { EncodeMode::UPCA, EncodeMode::EAN13 }) {
        const QImage dots = drawnDots(200, 120, [&](PtBitmapHelper &canvas) {
            drawBarcode(canvas, mode, QString(), { 20, 10, 109, 80 }, BarcodeTextFlag::Below, 109, 7);
        });
        constexpr int x0 = 27;
        // At one dot a module the module number is also the column offset from the first bar.
        for (const int guard : { 0, 2, 46, 48, 92, 94 })
            EXPECT_EQ(barBottom(dots, x0 + guard, digitsTop), 82) << unsigned(mode) << " guard module " << guard;
        // A digit may begin with a white module, so its first bar is searched for. Digits are 7
        // modules wide: the first starts at module 3, the second at 10, and the right half at 50,
        // after the centre guard.
        const int firstDigitBar = firstBar(dots, x0 + 3, digitsTop);
        const int secondDigitBar = firstBar(dots, x0 + 10, digitsTop);
        const int rightDigitBar = firstBar(dots, x0 + 50, digitsTop);
        EXPECT_EQ(barBottom(dots, firstDigitBar, digitsTop), mode == EncodeMode::UPCA ? 82 : 78) << unsigned(mode);
        EXPECT_EQ(barBottom(dots, secondDigitBar, digitsTop), 78) << unsigned(mode);
        EXPECT_EQ(barBottom(dots, rightDigitBar, digitsTop), 78) << unsigned(mode);
    }
}

TEST(BarcodeDrawing, DrawsANarrowBoxAtTheMinimumWidthCentredOnAWholeDot)
{
    const QString text = u"Kesto"_s;
    const QString row = modules(EncodeMode::Code128, text);
    const int minimum = int(row.size());
    const QImage dots = drawnDots(400, 100, [&](PtBitmapHelper &canvas) {
        // The room is 1.5 times the minimum, too little for two dots a module, so half a minimum
        // stays blank, a quarter on each side. Kesto takes 90 modules: the bars would start at
        // 10.3 + 22.5 = 32.8, which goes down to dot 32.
        drawBarcode(canvas, EncodeMode::Code128, text, { 10.3, 10, minimum * 1.5, 60 }, BarcodeTextFlag::None, minimum);
    });
    EXPECT_EQ(inkBounds(dots).left(), int(10.3 + minimum * 0.25));
    EXPECT_EQ(topRow(dots), row);
}

// Whole dots a module: 3.3 modules of room give 3 dots each, centred.
TEST(BarcodeDrawing, DrawsEveryModuleAWholeNumberOfDots)
{
    const QString row = modules(EncodeMode::Code39, u"ABC"_s);
    const double width = row.size() * 3.3;
    const QImage dots = drawnDots(600, 100, [&](PtBitmapHelper &canvas) {
        // The stars are typed here but not in the expected row, so the test also holds that typed
        // stars do not become extra characters. A row of 100 modules would get 330 dots of room,
        // be drawn 300 wide and leave 15 on each side.
        drawBarcode(
            canvas, EncodeMode::Code39, u"*ABC*"_s, { 20, 10, width, 60 }, BarcodeTextFlag::None, int(row.size()));
    });
    EXPECT_EQ(topRow(dots), modules(EncodeMode::Code39, u"ABC"_s, 3));
    EXPECT_NEAR(inkBounds(dots).center().x(), 20 + width / 2, 1);
}

TEST(BarcodeDrawing, KeepsTheTextAMillimetreClearOfTheBars)
{
    const double millimetre = double(203.0f / 25.4f);
    const auto page = [&](BarcodeTextFlag flag) {
        return drawnDots(300, 120, [&](PtBitmapHelper &canvas) {
            drawBarcode(canvas, EncodeMode::Code128, u"Kesto 128"_s, { 10, 10, 250, 80 }, flag, 0);
        });
    };
    const QImage below = page(BarcodeTextFlag::Below);
    const QRect barsBelow = inkBounds(below.copy(0, 0, 300, 40));
    int textTop = 0;
    // Starts at 89, the last row of the box, and climbs while the row above still has ink. It
    // stops under the first blank row, which is taken as the gap between text and bars.
    for (textTop = 89; textTop > 0 && KsTest::dotRow(below, textTop - 1, 0, 300).contains(u'1'); --textTop) { }
    int barsBottom = 10;
    // Follows the leftmost bar downwards from the top of the box until its first white dot.
    while (KsTest::dotRow(below, barsBottom + 1, barsBelow.left(), 1) == u"1"_s)
        ++barsBottom;
    // Counts the blank rows strictly between bar and text. A millimetre is 7.992 dots, so at least
    // 7 are asked for.
    EXPECT_GE(textTop - barsBottom - 1, int(millimetre));
    EXPECT_EQ(page(BarcodeTextFlag(3)), below) << "any flag above 2 puts the text below";

    const QImage above = page(BarcodeTextFlag::Above);
    // The bars end at 90 - 7.992 = 82.008. A row is black when its centre lies above that end, so
    // the last one is ceil(81.508) - 1 = 81.
    EXPECT_EQ(inkBounds(above).bottom(), int(std::ceil(90 - millimetre - 0.5)) - 1)
        << "the bars end 1 mm above the box";
}

TEST(BarcodeDrawing, ShowsCode39WithOrWithoutItsStars)
{
    const auto textWidth = [](bool hide) {
        const QImage dots = drawnDots(400, 120, [&](PtBitmapHelper &canvas) {
            drawBarcode(
                canvas, EncodeMode::Code39, u"AB"_s, { 10, 10, 300, 80 }, BarcodeTextFlag::Above, 0, 18.3, hide);
        });
        // The text starts at row 10 and is about 18 dots high, so the top 28 rows hold the text
        // without the bars, whose width would hide the difference.
        return inkBounds(dots.copy(0, 0, 400, 28)).width();
    };
    EXPECT_LT(textWidth(true), textWidth(false) - 10);
}

TEST(BarcodeDrawing, DrawsNothingForATextItCannotEncode)
{
    // Both calls draw on the same page and the whole page is checked, so neither bars nor the
    // readable text may appear for either of them.
    const QImage dots = drawnDots(300, 120, [&](PtBitmapHelper &canvas) {
        drawBarcode(canvas, EncodeMode::Codabar, u"12中4"_s, { 10, 10, 250, 80 }, BarcodeTextFlag::Below, 0);
        drawBarcode(canvas, EncodeMode(40), u"1234"_s, { 10, 10, 250, 80 }, BarcodeTextFlag::Below, 0);
    });
    EXPECT_TRUE(inkBounds(dots).isEmpty());
}

// "1" is a version 1 code of 21 modules; without a quiet zone its finder patterns reach every edge.
TEST(QRDrawing, SnapsSmallCodesToOneOrTwoDotsAModule)
{
    const struct
    {
        QSize box;
        int minWidth;
        // Side of the drawn code in dots: the whole dots a module that fit the shorter side of the
        // box, times 21. A side of 50 gives 50 / 21 = 2.38, so 2 dots and 42; a side of 100 gives
        // 4.76, so 4 dots and 84.
        int drawn;
    } cases[] = {
        { { 50, 60 }, 21, 42 },
        { { 40, 40 }, 21, 21 },
        { { 60, 60 }, 21, 42 },
        { { 100, 100 }, 21, 84 },
        { { 100, 100 }, 0, 84 },
    };
    for (const auto &row : cases) {
        const QImage dots = drawnDots(200, 200, [&](PtBitmapHelper &canvas) {
            canvas.drawQRCodeWithText(u"1"_s, 20, 20, row.box.width(), row.box.height(), 0, 0, row.minWidth, 0);
        });
        const QRect code = inkBounds(dots);
        EXPECT_EQ(code.size(), QSize(row.drawn, row.drawn)) << row.box.width() << " min " << row.minWidth;
        EXPECT_NEAR(code.center().x(), 20 + row.box.width() / 2.0, 1);
        EXPECT_NEAR(code.center().y(), 20 + row.box.height() / 2.0, 1);
    }
    // Ten dots cannot hold 21 modules at one dot each; the code must still stay inside its box.
    const QImage squeezed = drawnDots(
        100, 100, [&](PtBitmapHelper &canvas) { canvas.drawQRCodeWithText(u"1"_s, 20, 20, 10, 10, 0, 0, 0, 0); });
    EXPECT_TRUE(QRect(20, 20, 10, 10).contains(inkBounds(squeezed))) << "a box smaller than the code";
}

TEST(QRDrawing, DrawsItsModulesAsTheWriterGivesThem)
{
    // One pixel stands for one module here, so the width is the module count. The drawing below
    // passes the same 2, 2, or it would be compared with another symbol.
    const QImage natural = QxBarcode::QRCodeWithString(u"二维码"_s, 1, 1, 2, 2);
    const int count = natural.width();
    const QImage dots = drawnDots(300, 300, [&](PtBitmapHelper &canvas) {
        canvas.drawQRCodeWithText(u"二维码"_s, 10, 10, count * 3, count * 3, 2, 2, count, 0);
    });
    // Reads the middle dot of each 3 x 3 module, away from its edges: module (4, 0) is read at dot
    // (23, 11). Index 1 in the writer's image is black.
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < count; ++x)
            ASSERT_EQ(KsTest::isInk(dots, 10 + 3 * x + 1, 10 + 3 * y + 1), natural.pixelIndex(x, y) == 1)
                << x << ',' << y;
    }
}
