/*
 * Checks the editor's rules as plain functions, with no window or label file: sizes of the panel
 * and text bar, turning and stepping of elements, paper sides, unique names, picture names and the
 * text of recognition results. The functions that need to know which names are taken get a
 * predicate, which the tests back with a local set.
 */
#include "editor/screen/KsEditorRules.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace KsEditorRules;

TEST(EditorRules, PanelIsKeyboardHighButLeavesHalfTheScreen)
{
    struct Case
    {
        double keyboard, screen, toolBar, panel;
    };
    // Worked by hand: 271 + 50 fits in 333.5; 271 + 70 does not, 333.5 - 70 = 263.5; a keyboard over half the
    // screen is cut to half first.
    const Case cases[]
        = { { 271, 667, 50, 271 }, { 271, 667, 70, 263.5 }, { 400, 640, 56, 264 }, { 251, 720, 56, 251 } };
    // In the third row half the screen is 320, so 400 is cut to 320 and 320 - 56 = 264 is left. In
    // the last, 251 + 56 = 307 fits in 360.
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(bottomPanHeight(c.keyboard, c.screen, c.toolBar), c.panel) << c.keyboard << " " << c.toolBar;
}

TEST(EditorRules, TextBarGrowsToOneHundredThenShowsTheEnd)
{
    // The two calls stand on either side of the limit: the first argument more than doubles, from
    // 60 to 150, while the height goes from 68 to 120.
    const TextBar small = textBarFor(60, 40);
    EXPECT_DOUBLE_EQ(small.height, 68);
    EXPECT_DOUBLE_EQ(small.offset, 4);
    const TextBar tall = textBarFor(150, 112);
    EXPECT_DOUBLE_EQ(tall.height, 120);
    EXPECT_DOUBLE_EQ(tall.offset, 38);
}

TEST(EditorRules, QuarterTurnsWrapAfter270)
{
    // The turn after 270 is 0, not 360, so the result is again one of the four values the function
    // is given here.
    const std::pair<int, int> turns[] = { { 0, 90 }, { 90, 180 }, { 180, 270 }, { 270, 0 } };
    for (const auto &[from, to] : turns)
        EXPECT_EQ(nextOrientation(from), to) << from;
}

TEST(EditorRules, SteppedFramesKeepTheirMinimum)
{
    // The corner stays at (2, 3) in the results, so growth goes right and down. A side may land
    // exactly on its minimum: 5.5 - 0.5 = 5 is accepted where the minimum is 5.
    const KsRect box = KsRect::rectWithX(2, 3, 10, 5.5);
    EXPECT_EQ(steppedRect(box, 0.5, 1, 1), KsRect::rectWithX(2, 3, 10.5, 6));
    // Width at its minimum, height 0.5 above: the width stays, the height shrinks.
    EXPECT_EQ(steppedRect(box, -0.5, 10, 5), KsRect::rectWithX(2, 3, 10, 5));
    // Both below their minimums: nothing.
    EXPECT_FALSE(steppedRect(box, -0.5, 10, 5.5).has_value());
}

TEST(EditorRules, PaperSidesAreClampedToOneTo300)
{
    struct Case
    {
        QString typed;
        double value;
        bool clamped;
    };
    // Text that is no number ends at the lower limit and counts as clamped. The limit itself, 300,
    // does not. The value passes through a float, so 40.1 is compared with double(40.1f), which
    // differs from the double 40.1.
    const Case cases[] = {
        { u"0.5"_s, 1, true },
        { u"301"_s, 300, true },
        { u"40.1"_s, double(40.1f), false },
        { u""_s, 1, true },
        { u"abc"_s, 1, true },
        { u"300"_s, 300, false },
    };
    for (const Case &c : cases) {
        const PaperSide side = paperSide(c.typed);
        EXPECT_DOUBLE_EQ(side.value, c.value) << c.typed.toStdString();
        EXPECT_EQ(side.clamped, c.clamped) << c.typed.toStdString();
    }
}

TEST(EditorRules, UniqueNamesCountUpAfterTheUnderscore)
{
    // For the first name both _1 and _2 are taken, which leads to _3. An ending that is no number,
    // as in 瓶_x, gives way to a count from 1, and a free name comes back unchanged.
    const QSet<QString> names { u"新建标签_1"_s, u"新建标签_2"_s, u"盒子"_s, u"盒子_1"_s, u"瓶_x"_s };
    const auto exists = [&names](const QString &name) { return names.contains(name); };
    EXPECT_EQ(uniqueLabelName(u"新建标签_1"_s, exists), u"新建标签_3"_s);
    EXPECT_EQ(uniqueLabelName(u"盒子"_s, exists), u"盒子_2"_s);
    EXPECT_EQ(uniqueLabelName(u"瓶_x"_s, exists), u"瓶_1"_s);
    EXPECT_EQ(uniqueLabelName(u"空"_s, exists), u"空"_s);
}

TEST(EditorRules, CopiedPicturesGetNamesOfTheirOwn)
{
    QSet<QString> taken;
    // Captured by reference, so the name inserted after the first copy is seen as taken by the
    // next call.
    const auto isTaken = [&taken](const QString &name) { return taken.contains(name); };
    EXPECT_EQ(copiedPictureName(u"OLD.3.png"_s, u"NEW"_s, isTaken), u"NEW.3.png"_s);
    // Two names outside the label's own form must not land on one file.
    const std::optional<QString> a = copiedPictureName(u"a.png"_s, u"NEW"_s, isTaken);
    ASSERT_TRUE(a);
    taken.insert(*a);
    const std::optional<QString> b = copiedPictureName(u"b.png"_s, u"NEW"_s, isTaken);
    ASSERT_TRUE(b);
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(a->startsWith(u"NEW."_s) && a->endsWith(u".png"_s));
    // A path is no file name of the label.
    EXPECT_FALSE(copiedPictureName(u"../secret.png"_s, u"NEW"_s, isTaken));
    EXPECT_FALSE(copiedPictureName(u"/etc/x.png"_s, u"NEW"_s, isTaken));
}

TEST(EditorRules, RecognitionResultsReadAsOneEntryALine)
{
    const QVariantMap noWords { { u"note"_s, u"x"_s } };
    struct Case
    {
        const char *form;
        QVariantMap result;
        QString text;
    };
    // An entry without words is written as compact JSON. A result without words_result is shown
    // whole, as indented JSON. The map rows come out in key order, since QVariantMap sorts its
    // keys: name before price.
    const Case cases[] = {
        { "list of words",
            { { u"words_result"_s,
                QVariantList {
                    QVariantMap { { u"words"_s, u"价格"_s } }, QVariantMap { { u"words"_s, u"12元"_s } } } } },
            u"价格\n12元\n"_s },
        { "list of other entries", { { u"words_result"_s, QVariantList { noWords, u"plain"_s } } },
            u"{\"note\":\"x\"}\nplain\n"_s },
        { "map",
            { { u"words_result"_s,
                QVariantMap { { u"name"_s, QVariantMap { { u"words"_s, u"Kesto"_s } } }, { u"price"_s, u"12"_s } } } },
            u"name: Kesto\nprice: 12\n"_s },
        { "anything else", { { u"words_result"_s, 7 } }, u""_s },
        { "no words_result", { { u"error_code"_s, 17 } }, u"{\n    \"error_code\": 17\n}"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        const QString text = recognizedText(c.result);
        EXPECT_EQ(text, c.text);
        // QString treats null and empty as equal, so the comparison above cannot tell them apart.
        EXPECT_FALSE(text.isNull());
    }
}
