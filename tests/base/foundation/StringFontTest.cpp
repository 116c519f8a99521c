/*
 * Checks text measuring, key word colouring and hanging indents. Sizes are compared with font
 * metrics taken from the same font, so the expected values are multiples of a line height or
 * widths of known pieces of text instead of fixed pixel counts. The binding functions change an
 * attributed text in place, and the tests then read its formats and paragraph styles or measure it
 * again to see the effect on wrapping.
 */
#include "base/foundation/StringFont.h"

#include "support/KsTest.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The measurements are checked against QFontMetricsF, which measures without laying out lines.
class TextMeasure : public ::testing::Test
{
protected:
    // A size in pixels does not depend on the resolution of the screen, as one in points would.
    TextMeasure() { font.setPixelSize(20); }

    qreal advance(const QString &text) const { return QFontMetricsF(font).horizontalAdvance(text); }
    qreal lineHeight() const { return QFontMetricsF(font).lineSpacing(); }

    QFont font { u"DejaVu Sans"_s };
    // Large enough that none of the short texts here wraps or is cut off.
    const QSizeF unlimited { 1e6, 1e6 };
};

// One character for each unit of the text: 'x' where it has the colour, '-' where not.
QString colourMask(const QxAttributedText &text, const QColor &colour)
{
    QString mask;
    for (int i = 0; i < text.text.size(); ++i)
        mask += text.formatAt(i).foreground().color() == colour ? u'x' : u'-';
    return mask;
}

} // namespace

TEST_F(TextMeasure, OneLineIsAsWideAsItsAdvanceAndOneLineHigh)
{
    const QSizeF size = Qx::sizeWithFont(u"Label 42"_s, font, unlimited);
    EXPECT_NEAR(size.width(), advance(u"Label 42"_s), 0.5);
    EXPECT_DOUBLE_EQ(size.height(), lineHeight());
    // An empty text measures nothing at all, not one empty line.
    EXPECT_EQ(Qx::sizeWithFont(u""_s, font, unlimited), QSizeF(0, 0));
}

TEST_F(TextMeasure, WrapsAtWordsAndLineBreaksAndStopsAtTheHeight)
{
    const QString words = u"aaaa bbbb cccc"_s;
    // Room for one word and its space, with 1 to spare against rounding. A second word does not
    // fit, so three words take three lines.
    const qreal width = advance(u"aaaa "_s) + 1;
    const QSizeF wrapped = Qx::sizeWithFont(words, font, { width, 1e6 });
    EXPECT_DOUBLE_EQ(wrapped.height(), 3 * lineHeight());
    EXPECT_LE(wrapped.width(), width);
    // Only whole lines count: a height of 2.5 lines gives 2. The next check shows the lower limit,
    // where a height of 1 still gives one full line.
    EXPECT_DOUBLE_EQ(Qx::sizeWithFont(words, font, { width, 2.5 * lineHeight() }).height(), 2 * lineHeight());
    EXPECT_DOUBLE_EQ(Qx::sizeWithFont(words, font, { width, 1 }).height(), lineHeight());

    // The empty line between the two breaks counts towards the height, and the width is that of
    // the widest line.
    const QSizeF lines = Qx::sizeWithFont(u"ab\n\nabcd"_s, font, unlimited);
    EXPECT_DOUBLE_EQ(lines.height(), 3 * lineHeight());
    EXPECT_NEAR(lines.width(), advance(u"abcd"_s), 0.5);
}

TEST(KeyWordColour, ColoursEveryOccurrenceOfEachKeyWord)
{
    const QColor red(Qt::red);
    // Matches do not overlap: "aa" is found at 0 and 2 in "aaaa", but only at 0 in "aaa", whose
    // last letter stays uncoloured. An empty key word colours nothing and does not keep the later
    // ones from being applied.
    const struct
    {
        QString text;
        QStringList keyWords;
        QString caseSensitive, ignoringCase;
    } cases[] = {
        { u"abcabc"_s, { u"bc"_s }, u"-xx-xx"_s, u"-xx-xx"_s },
        { u"Abc aBC"_s, { u"bc"_s }, u"-xx----"_s, u"-xx--xx"_s },
        { u"aaaa"_s, { u"aa"_s }, u"xxxx"_s, u"xxxx"_s },
        { u"aaa"_s, { u"aa"_s }, u"xx-"_s, u"xx-"_s },
        { u"打印标签"_s, { u""_s, u"标签"_s, u"印"_s }, u"-xxx"_s, u"-xxx"_s },
        // Upper-cased, "ßß" would be "SSSS" and its second match would lie past the text.
        { u"ßß"_s, { u"ss"_s }, u"--"_s, u"--"_s },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(colourMask(Qx::attributedStringWithKeyWords(row.text, row.keyWords, red), red), row.caseSensitive);
        // Starts without any formats, so every colour in the mask comes from the call below.
        QxAttributedText text { row.text, QFont(), {}, {} };
        Qx::bindWithKeyWords(text, row.keyWords, red);
        EXPECT_EQ(colourMask(text, red), row.ignoringCase);
    }
}

TEST_F(TextMeasure, HangsEachLineUnderWhatFollowsItsSeparator)
{
    // The first line takes units 0 to 5 and its break is unit 6, so the second starts at 7 with 8
    // units. The last two lines have no separator and get no paragraph style, which the lookup at
    // unit 16 confirms.
    QxAttributedText text { u"名称：打印机\n型号: K1：x\n无\n备注"_s, font, {}, {} };
    Qx::bindHeadIndentWithKeyWord(text);
    ASSERT_EQ(text.paragraphs.size(), 2);
    EXPECT_EQ(text.paragraphs[0].start, 0);
    EXPECT_EQ(text.paragraphs[0].length, 6);
    EXPECT_NEAR(text.paragraphs[0].style.headIndent, advance(u"名称："_s), 0.5);
    EXPECT_EQ(text.paragraphs[0].style.wrapMode, QTextOption::WrapAnywhere);
    EXPECT_EQ(text.paragraphs[1].start, 7);
    EXPECT_EQ(text.paragraphs[1].length, 8);
    EXPECT_NEAR(text.paragraphs[1].style.headIndent, advance(u"型号: K1："_s), 0.5); // the full-width colon first
    EXPECT_EQ(text.paragraphStyleAt(16).headIndent, 0);

    QxAttributedText keyed { u"a = b\nc"_s, font, {}, {} };
    // With this key of three characters the indent is the width of "a ", the text up to and
    // including the key's first character, not of "a = ".
    Qx::bindHeadIndentWithKeyWord(keyed, u" = "_s);
    ASSERT_EQ(keyed.paragraphs.size(), 1);
    EXPECT_NEAR(keyed.paragraphs[0].style.headIndent, advance(u"a "_s), 0.5);
}

TEST_F(TextMeasure, ContinuationLinesStartAtTheHeadIndent)
{
    QxAttributedText text { u"Name:" + QString(12, u'x'), font, {}, {} };
    const qreal indent = advance(u"Name:"_s);
    // Fits the head and four x, with 1 to spare against rounding, so the twelve x fill three lines
    // of four.
    const qreal width = indent + advance(u"xxxx"_s) + 1;
    Qx::bindHeadIndentWithKeyWord(text);
    // The first line holds the head and four x, each line after it four more x under the head; without the
    // indent the x would take two lines.
    EXPECT_DOUBLE_EQ(Qx::sizeWithMaxSize(text, { width, 1e6 }).height(), 3 * lineHeight());
}
