/*
 * Checks the functions that turn taps into a selection, and a selection with counts into a print
 * list. Each tap returns a new list, which the tests feed into the next call. The last argument of
 * selectionAfterTap is the limit, and 0 sets none.
 */
#include "printing/job/DataRowSelection.h"

#include "support/KsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST(DataRowSelection, TheTitleRowStandsForEveryShownRow)
{
    const QList<int> shown { 0, 1, 3, 4 };
    QList<int> selected = Ks::selectionAfterTap({}, 0, shown, 0);
    EXPECT_THAT(selected, ElementsAre(0, 1, 3, 4));
    EXPECT_THAT(Ks::selectionAfterTap(selected, 0, shown, 0), IsEmpty());

    // Un-selecting a row clears the title's mark; selecting the last shown one sets it.
    selected = Ks::selectionAfterTap(selected, 3, shown, 0);
    EXPECT_THAT(selected, ElementsAre(1, 4));
    selected = Ks::selectionAfterTap(selected, 3, shown, 0);
    EXPECT_THAT(selected, UnorderedElementsAre(0, 1, 3, 4));
}

TEST(DataRowSelection, AtTheLimitTheLatestTapReplacesTheLastRow)
{
    QList<int> selected;
    for (const int row : { 1, 2, 3, 4 })
        selected = Ks::selectionAfterTap(selected, row, { 0, 1, 2, 3, 4, 5, 6 }, 3);
    // Rows 1, 2 and 3 fill the limit of 3, so the tap on 4 pushes out 3, the last one.
    EXPECT_THAT(selected, ElementsAre(1, 2, 4));
    // The title's 0 is dropped and the rest sorted.
    EXPECT_THAT(Ks::selectedDataRows({ 0, 7, 2, 5 }), ElementsAre(2, 5, 7));
}

TEST(DataRowSelection, CopiesPerRowMakeThePrintList)
{
    const Ks::PrintRows differing = Ks::printListFromCounts({ 2, 5, 7 }, { 1, 3, 1 });
    // Counts pair with rows by position: row 5 has count 3 and appears three times in succession.
    EXPECT_THAT(differing.printList, ElementsAre(2, 5, 5, 5, 7));
    EXPECT_FALSE(differing.sameCount);
    const Ks::PrintRows equal = Ks::printListFromCounts({ 2, 5, 7 }, { 2, 2, 2 });
    EXPECT_THAT(equal.printList, ElementsAre(2, 2, 5, 5, 7, 7));
    EXPECT_TRUE(equal.sameCount);
}
