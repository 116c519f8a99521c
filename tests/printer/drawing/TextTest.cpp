/*
 * Draws text through PtBitmapHelper and judges the result by the ink: where it starts and ends,
 * how large it is, and how many strokes survive. Most tests draw on a fresh page and compare
 * bounds with the box or with a second drawing, while two reuse one canvas to show that nothing it
 * keeps from earlier pages leaks into a new one. Where an expected place depends on the size of
 * the text itself, the text is first measured with PtTextLayout. Tolerances of a few dots leave
 * room for the blank space around glyphs.
 */
#include "printer/drawing/PtTextLayout.h"
#include "printer/support/CanvasPage.h"
#include "printer/support/PrintedDots.h"
#include "support/KsTest.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using KsTest::drawnDots;
using KsTest::drawPlainText;
using KsTest::inkBounds;
using Qx::HorAlignment;
using Qx::VerAlignment;

namespace {

QRect inkOfText(const QString &text, double fontHeight, const QRectF &box, HorAlignment hor = HorAlignment::Left,
    VerAlignment ver = VerAlignment::Top, bool wrap = false)
{
    return inkBounds(drawnDots(
        600, 300, [&](PtBitmapHelper &canvas) { drawPlainText(canvas, text, fontHeight, box, hor, ver, wrap); }));
}

// How many separate groups of columns (or rows) hold a run of at least minRun black dots.
int strokes(const QImage &dots, bool columns, int minRun)
{
    // A line here is a column or a row, whichever is being counted, and length is its extent in
    // the other direction.
    const int lines = columns ? dots.width() : dots.height();
    const int length = columns ? dots.height() : dots.width();
    int groups = 0;
    bool inGroup = false;
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        int longest = 0;
        for (int i = 0; i < length; ++i) {
            // The run starts again at each white dot, so scattered dots do not add up to a stroke.
            run = (columns ? KsTest::isInk(dots, line, i) : KsTest::isInk(dots, i, line)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        const bool stroke = longest >= minRun;
        // Counts a group where it begins, so a stroke two dots thick counts once. Longest runs of
        // 0, 7, 7, 0, 7 with a minRun of 5 give 2 groups.
        groups += stroke && !inGroup;
        inGroup = stroke;
    }
    return groups;
}

// One text as a page draws it: its place, size and page width vary from case to case.
struct PlacedText
{
    QString text;
    double fontHeight;
    QRectF box;
    QString fontName;
    QString fontExtension;
    // Directory that the font file is looked for in, under the font name and extension; left empty
    // for the usual test font.
    QString fontDire;
};

PlacedText plain(const QString &text, double fontHeight, const QRectF &box)
{
    return { text, fontHeight, box, KsTest::textFont, u"ttf"_s, QString() };
}

// Opens a new page on the canvas it is given, so that whatever the canvas kept from earlier pages
// can take effect. The page is 12 mm high, 95 dots at 203 dpi.
QImage drawnPage(PtBitmapHelper &canvas, double widthMm, const QList<PlacedText> &texts)
{
    canvas.startDrawLabelWithWidth(widthMm, 12, 0, 0, 0, 203);
    for (const PlacedText &placed : texts) {
        canvas.drawText(placed.text, placed.fontName, placed.fontExtension, placed.fontDire, placed.fontHeight, {},
            placed.box.x(), placed.box.y(), placed.box.width(), placed.box.height(), HorAlignment::Left,
            VerAlignment::Top, 0, 0, false, false);
    }
    return canvas.previewImage();
}

// The reference for drawnPage: the canvas is new, so it has nothing kept from before.
QImage freshPage(double widthMm, const QList<PlacedText> &texts)
{
    PtBitmapHelper canvas;
    return drawnPage(canvas, widthMm, texts);
}

} // namespace

// A canvas keeps the ink of the texts it drew from its second page on; each page must still be what a canvas
// of its own draws.
TEST(CanvasText, DrawsEachPageAsANewCanvasWouldWhateverItDrewBefore)
{
    const QString text = u"标签 Ab 123"_s;
    const struct
    {
        const char *what;
        double widthMm;
        // The order matters. The repeats give the canvas a chance to reuse its ink, and the pages
        // after them each change something that must stop a wrong reuse: a fraction of a dot, the
        // size, the box width.
        QList<PlacedText> texts;
    } pages[] = {
        { "first page", 40, { plain(text, 24, { 10, 10, 200, 30 }), plain(u"SKU-1"_s, 20, { 10, 50, 150, 30 }) } },
        { "the same again", 40, { plain(text, 24, { 10, 10, 200, 30 }), plain(u"SKU-1"_s, 20, { 10, 50, 150, 30 }) } },
        { "and a third time", 40,
            { plain(text, 24, { 10, 10, 200, 30 }), plain(u"SKU-1"_s, 20, { 10, 50, 150, 30 }) } },
        { "moved by a fraction of a dot", 40, { plain(text, 24, { 10.4, 10.3, 200, 30 }) } },
        { "another size", 40, { plain(text, 23.5, { 10, 10, 200, 30 }) } },
        { "a narrower box squeezes", 40, { plain(text, 24, { 10, 10, 120, 30 }) } },
        { "cut by a narrower page", 20, { plain(text, 24, { 60, 10, 200, 30 }) } },
        { "the wider page again", 40, { plain(text, 24, { 60, 10, 200, 30 }) } },
    };
    PtBitmapHelper canvas;
    for (const auto &page : pages) {
        const QImage drawn = drawnPage(canvas, page.widthMm, page.texts);
        EXPECT_EQ(drawn, freshPage(page.widthMm, page.texts)) << page.what;
    }
}

TEST(CanvasText, TakesAFontFileThatArrivesAfterTheFontWasMissing)
{
    const QTemporaryDir fonts;
    const PlacedText missing { u"Kesto 123"_s, 30, { 10, 10, 250, 40 }, u"LateFont"_s, u"otf"_s, fonts.path() };
    PtBitmapHelper canvas;
    const QImage before = drawnPage(canvas, 40, { missing });
    // Draws the missing font twice on the same canvas, so that anything kept for it is in place
    // before the file arrives.
    ASSERT_EQ(drawnPage(canvas, 40, { missing }), before);
    // Needs this font installed on the machine; the assertion ends the test if it cannot be
    // copied.
    ASSERT_TRUE(QFile::copy(u"/usr/share/fonts/opentype/ocr-b/OCRBS.otf"_s, fonts.filePath(u"LateFont.otf"_s)));
    const QImage after = drawnPage(canvas, 40, { missing });
    EXPECT_NE(after, before) << "the font of the file, not the system's";
    // Differing from the old page is not enough: the canvas must draw just what a new one draws
    // with the file present.
    EXPECT_EQ(after, freshPage(40, { missing }));
}

TEST(CanvasText, SqueezesALineThatStaysOnItsLineIntoTheBox)
{
    const QString text = u"一行很长的文字 A long line"_s;
    const QRect natural = inkOfText(text, 24, { 10, 10, 580, 40 });
    // Makes sure the text is really wider than the box of 200 used next; otherwise nothing would
    // have to be squeezed.
    ASSERT_GT(natural.width(), 250);
    const QRect squeezed = inkOfText(text, 24, { 10, 10, 200, 40 });
    EXPECT_NEAR(squeezed.left(), 10, 2);
    EXPECT_NEAR(squeezed.right(), 210, 2);
    // Squeezing narrows the line but keeps its height; the same box with wrapping on breaks the
    // line instead.
    EXPECT_EQ(squeezed.height(), natural.height());
    const QRect wrapped = inkOfText(text, 24, { 10, 10, 200, 100 }, HorAlignment::Left, VerAlignment::Top, true);
    EXPECT_LE(wrapped.right(), 210);
    EXPECT_GT(wrapped.height(), natural.height() + 20) << "two lines";
}

TEST(CanvasText, AlignsInTheBox)
{
    // The box covers 100 to 400 across and 50 to 200 down, so its centre is (250, 125).
    const QRectF box(100, 50, 300, 150);
    const QRect left = inkOfText(u"Label 标签"_s, 30, box, HorAlignment::Left, VerAlignment::Top);
    const QRect centre = inkOfText(u"Label 标签"_s, 30, box, HorAlignment::Centre, VerAlignment::Centre);
    const QRect right = inkOfText(u"Label 标签"_s, 30, box, HorAlignment::Right, VerAlignment::Bottom);
    EXPECT_NEAR(left.left(), 100, 4);
    EXPECT_NEAR(left.top(), 50, 8);
    EXPECT_NEAR(centre.center().x(), 250, 2);
    EXPECT_NEAR(centre.center().y(), 125, 4);
    EXPECT_NEAR(right.right(), 400, 2);
    EXPECT_NEAR(right.bottom(), 200, 10);
    // Alignment moves the ink but does not change its size.
    EXPECT_EQ(left.size(), right.size());

    // Spread puts the first line at the top of the box and the last at its bottom, so the ink
    // reaches almost from 50 to 200.
    const QRect spread = inkOfText(u"上\n下"_s, 30, box, HorAlignment::Left, VerAlignment::Spread, true);
    EXPECT_NEAR(spread.top(), 52, 4);
    EXPECT_NEAR(spread.bottom(), 196, 6);
}

TEST(CanvasText, StretchesEachLineOverTheBoxWidth)
{
    // The box runs from 20 up to 180, so the last column inside it is 179.
    const QRect stretched = inkOfText(u"ABCD"_s, 30, { 20, 20, 160, 40 }, HorAlignment::Stretch);
    EXPECT_NEAR(stretched.left(), 20, 3);
    EXPECT_NEAR(stretched.right(), 179, 3);
    const QRect lines
        = inkOfText(u"中文\n标签打印"_s, 30, { 20, 20, 300, 100 }, HorAlignment::Stretch, VerAlignment::Top, true);
    EXPECT_NEAR(lines.left(), 20, 3);
    EXPECT_NEAR(lines.right(), 319, 3);
}

TEST(CanvasText, SpacesCharactersAndLines)
{
    const auto ink = [](double charSpace, double lineSpace) {
        return inkBounds(drawnDots(400, 200, [&](PtBitmapHelper &canvas) {
            canvas.drawText(u"AB\nAB"_s, KsTest::textFont, u"ttf"_s, QString(), 30, {}, 10, 10, 300, 180,
                HorAlignment::Left, VerAlignment::Top, charSpace, lineSpace, true, false);
        }));
    };
    const QRect plain = ink(0, 0);
    // Two characters have one gap between them, so a spacing of 10 widens the ink by 10, not by
    // 20. In the same way 12 dots between two lines add 12 to the height.
    EXPECT_NEAR(ink(10, 0).width(), plain.width() + 10, 1) << "after every character but the last";
    EXPECT_NEAR(ink(0, 12).height(), plain.height() + 12, 1);
}

// The slant of 15 degrees reaches past the right edge of the box; right-aligned italic text moves left by half
// of it, 40 x sin 15 degrees / 2 = 5.176 dots at a font height of 40. Upright text does not move.
TEST(CanvasText, MovesRightAlignedItalicTextLeftByHalfItsSlant)
{
    for (const Qx::FontStyles style : { Qx::FontStyles(Qx::FontStyle::Italic), Qx::FontStyles() }) {
        PtBitmapHelper measuring;
        measuring.startDrawLabelWithWidth(50, 30, 0, 0, 0, 203);
        const PtStyledText styled = measuring.stringWithString(u"Label"_s, KsTest::textFont, u"ttf"_s, QString(), 40,
            style, 300, 80, HorAlignment::Left, VerAlignment::Top, 0, 0, false, nullptr);
        // The unlimited layout gives the natural width of the text, with no box to squeeze it.
        const double width = PtTextLayout(styled, PtTextLayout::unlimited).size().width();
        const auto ink = [&](HorAlignment alignment, double x) {
            return inkBounds(drawnDots(600, 200, [&](PtBitmapHelper &canvas) {
                KsTest::drawPlainText(
                    canvas, u"Label"_s, 40, { x, 50, 300, 80 }, alignment, VerAlignment::Top, false, style);
            }));
        };
        const double shift = style ? 5.176 : 0;
        // Left-aligned text at 400 - width ends where the right-aligned box ends, at 100 + 300.
        // Both drawings would then start at the same dot, so any difference between them is the
        // shift for the slant.
        EXPECT_NEAR(ink(HorAlignment::Right, 100).left(), ink(HorAlignment::Left, 400 - width).left() - shift, 1)
            << (style ? "italic" : "upright");
    }
}

TEST(CanvasText, ShrinksATooTallTextByTheTableUnlessItIsOneDotOver)
{
    PtBitmapHelper measuring;
    measuring.startDrawLabelWithWidth(50, 30, 0, 0, 0, 203);
    const PtStyledText styled = measuring.stringWithString(u"标签"_s, KsTest::textFont, u"ttf"_s, QString(), 40, {},
        300, 100, HorAlignment::Left, VerAlignment::Top, 0, 0, false, nullptr);
    const double height = PtTextLayout(styled, PtTextLayout::unlimited).size().height();
    // Measured first and then made one dot too low, so the box sits exactly at the limit whatever
    // the font's line height is.
    const QRectF oneDotShort(10, 10, 300, height - 1);
    const auto ink = [&](bool oldFont) {
        return inkBounds(drawnDots(
            400, 200, [&](PtBitmapHelper &canvas) { drawPlainText(canvas, u"标签"_s, 40, oneDotShort); }, oldFont));
    };
    const QRect roomy = inkOfText(u"标签"_s, 40, { 10, 10, 300, 100 });
    // With the old font flag off, one dot too much is tolerated and the text keeps the size it has
    // in a roomy box. With the flag on, the same box makes it smaller.
    EXPECT_EQ(ink(false).size(), roomy.size());
    EXPECT_LT(ink(true).height(), roomy.height() - 2);
    // At a height of 80 the text cannot fit into 40 dots, so it must shrink until the wrapped
    // lines stay within the box, which ends at 310 across and 50 down.
    const QRect shrunk
        = inkOfText(u"放不下的大字"_s, 80, { 10, 10, 300, 40 }, HorAlignment::Left, VerAlignment::Top, true);
    EXPECT_LE(shrunk.bottom(), 51);
    EXPECT_LE(shrunk.right(), 310);
}

// At the smallest size of the table a stem or a bar of a glyph is thinner than a dot; it must print wherever
// it falls between two dots. Advances and line heights are fractional, so each glyph of a row and each line of
// a column lies at a phase of its own.
TEST(CanvasText, KeepsTheStrokesOfTheSmallestTextWhereverTheyFall)
{
    // 1.411 mm is the first entry of the size table, about 11.28 dots here.
    const double smallest = 1.411 * double(203.0f / 25.4f);
    const QImage stems = drawnDots(200, 40, [&](PtBitmapHelper &canvas) {
        drawPlainText(canvas, u"l l l l l l l l l l l l"_s, smallest, { 10, 10, 180, 20 });
    });
    // Each of the 12 letters is one stem, and a column counts from 6 black dots in a row. A lost
    // stem or two that run together would change the count.
    EXPECT_EQ(strokes(stems, true, int(smallest * 0.6)), 12);
    const QImage bars = drawnDots(40, 200, [&](PtBitmapHelper &canvas) {
        drawPlainText(canvas, u"一\n一\n一\n一\n一\n一\n一\n一\n一\n一\n一\n一"_s, smallest, { 10, 10, 20, 180 },
            HorAlignment::Left, VerAlignment::Top, true);
    });
    // The same for rows: each line holds one horizontal bar, which must show 7 black dots in a
    // row.
    EXPECT_EQ(strokes(bars, false, int(smallest * 0.7)), 12);
}

TEST(CanvasText, ShowsAMissingFontRedOnTheScreenOnly)
{
    QImage view(300, 100, QImage::Format_ARGB32_Premultiplied);
    view.fill(Qt::white);
    {
        // The block ends the painter before the pixels of the image are read.
        QPainter painter(&view);
        PtBitmapHelper screen;
        // Draws straight onto the painter of a view at 1.5 times the size, as a screen does,
        // instead of opening a page. Both texts ask for blue, so red can come only from the
        // handling of the missing font.
        screen.startDrawLabelWithScale(&painter, 1.5, 203);
        screen.drawText(u"标签"_s, u"NoSuchFontAnywhere"_s, u"ttf"_s, QString(), 30, {}, Qt::blue, 20, 20, 150, 40,
            HorAlignment::Left, VerAlignment::Top, 0, 0, false, false);
        screen.drawText(u"标签"_s, KsTest::textFont, u"ttf"_s, QString(), 30, {}, Qt::blue, 100, 20, 50, 40,
            HorAlignment::Left, VerAlignment::Top, 0, 0, false, false);
    }
    int red = 0;
    int blue = 0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x) {
            const QColor pixel = view.pixelColor(x, y);
            // Counts strongly coloured pixels and leaves out the pale ones that smoothing puts at
            // the edges of glyphs.
            red += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
            blue += pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80;
        }
    }
    EXPECT_GT(red, 50) << "the text and its warning mark";
    EXPECT_GT(blue, 50) << "a font that exists keeps its colour";

    PtBitmapHelper page;
    page.startDrawLabelWithWidth(40, 15, 0, 0, 0, 203);
    page.drawText(u"标签"_s, u"NoSuchFontAnywhere"_s, u"ttf"_s, QString(), 30, {}, Qt::blue, 20, 20, 150, 40,
        HorAlignment::Left, VerAlignment::Top, 0, 0, false, false);
    const QImage printed = page.previewImage();
    int coloured = 0;
    for (int y = 0; y < printed.height(); ++y) {
        for (int x = 0; x < printed.width(); ++x) {
            const QRgb pixel = printed.pixel(x, y);
            // Black, white and grey have equal parts of red, green and blue, so any difference
            // between them means colour.
            coloured += qRed(pixel) != qBlue(pixel) || qRed(pixel) != qGreen(pixel);
        }
    }
    EXPECT_EQ(coloured, 0) << "pages print black";
    // An empty page would have no colour either, so the text must also be there.
    EXPECT_FALSE(inkBounds(KsTest::printedDots(printed)).isEmpty());
}
