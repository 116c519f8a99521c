#include "editor/panel/KsCellRange.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CellRanges, CuttingTheCountDropsAreasBeyondItAndShortensThoseThatReachPast)
{
    struct Case
    {
        QString group;
        int count;
        bool isRows;
        QString expected;
    };
    const Case cases[] = {
        { u"2,1,5,2;5,3,6,3;1,1,1,2"_s, 4, true, u"2,1,4,2;1,1,1,2"_s },
        { u"5,1,6,1;2,2,6,2"_s, 4, true, u"2,2,4,2"_s },
        { u"1,2,2,3;1,4,1,5"_s, 3, false, u"1,2,2,3"_s },
        { u"1,1,2,2"_s, 2, true, u"1,1,2,2"_s },
        { u""_s, 3, true, u""_s },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KsCellRanges::cutToCount(c.group, c.count, c.isRows), c.expected) << c.group.toStdString();
}

TEST(CellRanges, MalformedEntriesYieldNoArea)
{
    EXPECT_TRUE(KsCellRange::parse(u""_s).isEmpty());
    EXPECT_EQ(KsCellRange::parse(u";1,1,2,2;;x,1,2,2;1,2,3;3,3,1,1;0,1,1,1;2,2,2,2"_s),
        (QList<KsCellRange> { { 1, 1, 2, 2 }, { 2, 2, 2, 2 } }));
    // Merging into an empty group gives one well-formed entry, not a leading separator.
    EXPECT_EQ(KsCellRanges::merge(u""_s, { { 1, 1 }, { 2, 2 } }).group, u"1,1,2,2"_s);
}

TEST(CellRanges, MergingWidensTheBoxUntilNoAreaLiesPartlyInside)
{
    // (1,1) and (2,2) touch 2,2,3,3; taking it in reaches 3,3,4,4, which is taken in as well. 1,5,1,5 stays
    // outside and apart; 2,1,2,1 and 1,4,1,4 end up inside and are replaced.
    const auto merge = KsCellRanges::merge(u"2,2,3,3;1,5,1,5;3,3,4,4;2,1,2,1;1,4,1,4"_s, { { 1, 1 }, { 2, 2 } });
    EXPECT_EQ(merge.box, (KsCellRange { 1, 1, 4, 4 }));
    EXPECT_EQ(merge.group, u"1,5,1,5;1,1,4,4"_s);
}

TEST(CellRanges, SplittingRemovesOnlyTheAreasThatStartAtTheCell)
{
    EXPECT_TRUE(KsCellRanges::startsRange(u"1,2,1,3;1,1,2,2"_s, 1, 1));
    EXPECT_FALSE(KsCellRanges::startsRange(u"1,1,2,2"_s, 2, 2));
    EXPECT_EQ(KsCellRanges::split(u"1,2,1,3;1,1,2,2"_s, 1, 1), u"1,2,1,3"_s);
}
