#include "JobLabels.h"
#include "printing/job/KsDataRowModel.h"
#include "support/KsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

// Keywords match as typed, capitals included, in every active column; the title row always shows.
TEST(DataRowModel, FiltersRowsByKeywordsInTheirColumns)
{
    ASSERT_TRUE(Qx::writeToFilePath(u"code,name\r\nA1,Apple\r\na2,avocado\r\nB3,Banana\r\nA4,\r\n"_s, u"Data/f.csv"_s));
    auto label = JobLabels::openLabel(u"Local/F.kslb"_s, u"f.csv"_s, JobLabels::qrcode(u"x"_s, 2));
    KsDataRowModel rows;
    rows.setSheet(label->excel(), 1);
    rows.showAll();
    EXPECT_THAT(rows.shownNumbers(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(rows.cellsOfRow(2), ElementsAre(u"a2"_s, u"avocado"_s));

    ASSERT_TRUE(rows.showFiltered({ { 1, u"A"_s }, { 0, u"ignored"_s } }));
    EXPECT_THAT(rows.shownNumbers(), ElementsAre(0, 1, 4));
    // Both filters must hold; an empty cell matches nothing.
    ASSERT_TRUE(rows.showFiltered({ { 1, u"A"_s }, { 2, u"p"_s } }));
    EXPECT_THAT(rows.shownNumbers(), ElementsAre(0, 1));
    // Without a column and a keyword nothing changes.
    EXPECT_FALSE(rows.showFiltered({ { 1, u"  "_s }, { 0, u"x"_s } }));
    EXPECT_THAT(rows.shownNumbers(), ElementsAre(0, 1));
}
