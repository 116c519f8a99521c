/*
 * Checks the table of font sizes that QxFont shares: its order and values, the search for the
 * entry nearest to a height, and the names it shows in each language. Heights are in millimetres,
 * so 4 points are 4 x 25.4 / 72 = 1.411.
 */
#include "printer/drawing/QxFont.h"

#include "base/foundation/QxLanguage.h"
#include "support/KsTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FontSizeTable, HoldsSixtyFiveSizesFromFourToThreeHundredPoints)
{
    const QList<QxFont> &table = QxFont::fontArray();
    ASSERT_EQ(table.size(), 65);
    EXPECT_EQ(table[0].fontKey(), u"4"_s);
    EXPECT_DOUBLE_EQ(table[0].fontValue(), 1.411);
    EXPECT_EQ(table[8].fontKey(), u"小五"_s);
    EXPECT_DOUBLE_EQ(table[8].fontValue(), 3.175);
    EXPECT_DOUBLE_EQ(table[10].fontValue(), 3.704);
    EXPECT_EQ(table[31].fontKey(), u"特号"_s);
    EXPECT_EQ(table[45].fontKey(), u"110"_s);
    EXPECT_EQ(table[64].fontKey(), u"300"_s);
    EXPECT_DOUBLE_EQ(table[64].fontValue(), 105.833);
    // Heights must rise strictly; two equal ones would leave the way back from height to index
    // ambiguous.
    for (qsizetype i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].fontValue(), table[i].fontValue()) << i;
}

TEST(FontSizeTable, FindsTheSizeForAHeight)
{
    // Heights outside the table go to its first or last entry. Between entries the nearer wins:
    // 3.4 is 0.128 from size 10 (3.528) but 0.225 from 3.175.
    const struct
    {
        double height;
        QString key;
    } cases[] = {
        { 0, u"4"_s },
        { -3, u"4"_s },
        { 200, u"300"_s },
        { 3.18, u"小五"_s },
        { 3.25, u"小五"_s },
        { 3.4, u"10"_s },
        // 0.088 from both 八号 (1.764) and 七号 (1.940): the smaller wins.
        { 1.852, u"八号"_s },
    };
    for (const auto &row : cases)
        EXPECT_EQ(QxFont::fontWithRealHeight(row.height).fontKey(), row.key) << row.height;
}

TEST(FontSizeTable, GivesEachEntryBackForItsOwnHeight)
{
    const QList<QxFont> &table = QxFont::fontArray();
    for (qsizetype i = 0; i < table.size(); ++i)
        EXPECT_EQ(QxFont::indexWithRealHeight(table[i].fontValue()), i);
}

TEST(FontSizeTable, NamesSizesInTheLanguageInUse)
{
    // The entries are fetched before any language is stored, yet their names follow each change,
    // so a name is looked up when it is asked for. The language is shared state.
    const QxFont eight = QxFont::fontArray()[1];
    const QxFont five = QxFont::fontArray()[10];
    const QxFont smallFive = QxFont::fontArray()[8];
    QxLanguage::shared().storeLanguage(u"en"_s);
    EXPECT_EQ(eight.weightValue(), u"5.0 lb"_s);
    EXPECT_EQ(QxFont::fontArray()[9].weightValue(), u"10.0 lb"_s);
    QxLanguage::shared().storeLanguage(u"zh-Hant"_s);
    EXPECT_EQ(smallFive.weightValue(), u"小五"_s);
    EXPECT_EQ(five.weightValue(), u"五號"_s);
    QxLanguage::shared().storeLanguage(u"zh-Hans"_s);
    EXPECT_EQ(five.weightValue(), u"五号"_s);
    QxLanguage::shared().storeLanguage(QString());
}
