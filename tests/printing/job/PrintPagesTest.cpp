#include "printing/job/PrintPages.h"

#include "JobLabels.h"
#include "support/KsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAreArray;

namespace {

const QString labelPath = u"Local/Job.kslb"_s;

std::unique_ptr<KsLabel> dataLabelOnRow(int rows, int row)
{
    JobLabels::writeRows(rows);
    auto label = JobLabels::openLabel(labelPath, u"rows.csv"_s, JobLabels::qrcode(u"x"_s, 2));
    label->jumpToPage(row, {});
    return label;
}

std::unique_ptr<KsLabel> serialLabel(int value, int step)
{
    return JobLabels::openLabel(labelPath, {}, JobLabels::qrcode(QString::number(value), 1, step));
}

} // namespace

TEST(PrintPages, CountsThePagesFromTheCurrentOneOn)
{
    const struct
    {
        const char *label;
        std::function<std::unique_ptr<KsLabel>()> make;
        int pages;
    } cases[] = {
        { "data row 4 of 9", [] { return dataLabelOnRow(9, 4); }, 6 },
        { "data row 9 of 9", [] { return dataLabelOnRow(9, 9); }, 1 },
        { "serial down from 10 by 3", [] { return serialLabel(10, -3); }, 4 },
        // Whole steps only: 9, 6, 3, and no page 1 outside the series.
        { "serial down from 9 by 3", [] { return serialLabel(9, -3); }, 3 },
        { "serial up from 999999990 by 4", [] { return serialLabel(999999990, 4); }, 3 },
        { "serial that does not step", [] { return serialLabel(5, 0); }, 1 },
        { "plain", [] { return JobLabels::openLabel(labelPath, {}, JobLabels::qrcode(u"x"_s, 0)); }, 1 },
    };
    for (const auto &test : cases) {
        const auto label = test.make();
        EXPECT_EQ(Ks::maxPrintPage(label.get()), test.pages) << test.label;
    }
    EXPECT_EQ(Ks::maxPrintPage(nullptr), 1);
}

TEST(PrintPages, ListsThePagesOfAJobInPrintOrder)
{
    const auto label = dataLabelOnRow(9, 4);
    const auto serial = serialLabel(100, 5);
    const struct
    {
        const char *choice;
        const KsLabel *label;
        Ks::PrintChoice panel;
        std::vector<int> pages;
    } cases[] = {
        { "pages 3, copies 2, uncollated", label.get(), { .printPage = 3, .printCount = 2 }, { 4, 4, 5, 5, 6, 6 } },
        { "pages 3, copies 2, collated", label.get(), { .openGroup = true, .printPage = 3, .printCount = 2 },
            { 4, 5, 6, 4, 5, 6 } },
        { "serial by 5", serial.get(), { .openGroup = true, .printPage = 3, .printCount = 2 },
            { 100, 105, 110, 100, 105, 110 } },
        { "rows 2, 5, 7 twice, uncollated", label.get(),
            { .printList = { 2, 2, 5, 5, 7, 7 }, .printIndexs = { 2, 5, 7 }, .printPage = 1, .printCount = 2 },
            { 2, 2, 5, 5, 7, 7 } },
        { "rows 2, 5, 7 twice, collated", label.get(),
            { .printList = { 2, 2, 5, 5, 7, 7 }, .printIndexs = { 2, 5, 7 }, .openGroup = true, .printCount = 2 },
            { 2, 5, 7, 2, 5, 7 } },
        // Counts that differ print the list as the copies screen made it, collated or not.
        { "rows 2, 5, 7 with 1, 3, 1", label.get(),
            { .printList = { 2, 5, 5, 5, 7 }, .printIndexs = { 2, 5, 7 }, .sameCount = false, .openGroup = true },
            { 2, 5, 5, 5, 7 } },
        { "an image twice", nullptr, { .printPage = 1, .printCount = 2 }, { 0, 0 } },
        { "no copies", label.get(), { .printPage = 3, .printCount = 0 }, {} },
    };
    for (const auto &test : cases) {
        const KsPageList list = Ks::printRuleArray(test.panel, test.label);
        EXPECT_THAT(list.first(100), ElementsAreArray(test.pages)) << test.choice;
        EXPECT_EQ(list.count(), qint64(test.pages.size())) << test.choice;
    }
}

TEST(PrintPages, AnyLengthOfSerialJobCostsNothingToList)
{
    const auto label = serialLabel(1, 1);
    ASSERT_EQ(Ks::maxPrintPage(label.get()), 999999999);
    const KsPageList list = Ks::printRuleArray({ .printPage = 999999999, .printCount = 9999 }, label.get());
    EXPECT_EQ(list.count(), 999999999LL * 9999);
    EXPECT_EQ(list.at(list.count() - 1), 999999999);
    EXPECT_EQ(list.at(9999), 2);
    EXPECT_EQ(list.at(list.count()), 0);
    EXPECT_TRUE(list.anyPage([](int page) { return page == 3; }));
}

TEST(PrintPages, TakesTypedNumbersWithinTheirLimits)
{
    const struct
    {
        QString typed;
        int limit;
        int taken;
    } cases[] = {
        { u"3"_s, 6, 3 },
        { u"0"_s, 6, 1 },
        { u"-4"_s, 6, 1 },
        { u"50"_s, 6, 6 },
        { u"12000"_s, 9999, 9999 },
        { u"123456789012345678901"_s, 9999, 9999 },
        { u"abc"_s, 9999, 1 },
        { u""_s, 9999, 1 },
        { u"12abc"_s, 9999, 12 },
    };
    for (const auto &test : cases)
        EXPECT_EQ(Ks::clampedEntry(test.typed, test.limit), test.taken) << test.typed.toStdString();
}
