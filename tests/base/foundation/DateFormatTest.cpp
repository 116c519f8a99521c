/*
 * Checks how dates are formatted and parsed by numbered or textual patterns, and how durations,
 * intervals and ages are worded in Chinese. The pattern tests share one fixed local time whose
 * parts all differ, so a swapped field shows up. Tests that depend on the present use a fixture
 * that stops QxClock, which makes comparisons with now exact.
 */
#include "base/foundation/DateFormat.h"

#include "base/foundation/DurationText.h"
#include "base/foundation/QxClock.h"
#include "support/KsTest.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

using namespace Qt::StringLiterals;
using Qx::DateFormatIndex;

namespace {

const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9, 45));

// Stops the clock at noon on 1 January 2026 for the life of the fixture.
class StoppedClock : public ::testing::Test
{
protected:
    // The default initialiser of now runs before this body, so the clock receives a complete
    // value.
    StoppedClock() { QxClock::setManual(now); }
    // The clock is set through static calls, so the stopped time would outlast the fixture if it
    // were not released here.
    ~StoppedClock() override { QxClock::setReal(); }

    const QDateTime now { QDate(2026, 1, 1), QTime(12, 0) };
};

} // namespace

TEST(DatePatterns, FormatByIndex)
{
    const std::pair<int, QString> cases[]
        = { { 0, u"2024"_s }, { 1, u"2024-03"_s }, { 2, u"2024-03-05"_s }, { 3, u"2024-03-05 07:08"_s },
              { 4, u"2024-03-05 07:08:09"_s }, { 5, u"2024-03-05 07:08:09.045"_s }, { 6, u""_s }, { -1, u""_s } };
    for (const auto &[index, text] : cases) {
        const QString formatted = Qx::stringValueWithFormat(moment, DateFormatIndex(index));
        EXPECT_EQ(formatted, text) << index;
        // QString treats null and empty as equal, so only this check shows that an unknown index
        // gives an empty text that is not null. An invalid date, by contrast, gives null.
        EXPECT_FALSE(formatted.isNull()) << index;
    }
    EXPECT_EQ(Qx::stringWithFormat(DateFormatIndex::Millisecond), u"yyyy-MM-dd HH:mm:ss.SSS"_s);
    EXPECT_TRUE(Qx::stringWithFormat(DateFormatIndex(6)).isNull());
    EXPECT_EQ(Qx::stringValueWithFormat(moment), u"2024-03-05 07:08:09.045"_s);
    EXPECT_TRUE(Qx::stringValueWithFormat(QDateTime()).isNull());
}

TEST(DatePatterns, FormatByPatternText)
{
    EXPECT_EQ(Qx::stringValueWithFormatText(moment, u"dd/MM/yy 'at' H"_s), u"05/03/24 at 7"_s);
    EXPECT_EQ(Qx::stringValueWithFormatText(moment, QString()), u"2024-03-05 07:08:09.045"_s);
    // The same instant in another zone is formatted in local time.
    EXPECT_EQ(Qx::stringValueWithFormatText(moment.toUTC(), u""_s), u"2024-03-05 07:08:09.045"_s);
}

TEST(DatePatterns, IgnoreTheLocalesCalendarAndDigits)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale before = icu::Locale::getDefault();
    // The Buddhist calendar would write 2024 as 2567, and Egyptian Arabic can bring its own
    // digits; both directions must stay Gregorian with ASCII digits.
    for (const char *locale : { "th_TH@calendar=buddhist", "ar_EG" }) {
        icu::Locale::setDefault(icu::Locale(locale), status);
        EXPECT_EQ(Qx::stringValueWithFormat(moment, DateFormatIndex::Second), u"2024-03-05 07:08:09"_s) << locale;
        EXPECT_EQ(Qx::dateWithFormat(u"2024-03-05"_s, DateFormatIndex::Day), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    icu::Locale::setDefault(before, status);
}

TEST(DatePatterns, ReadOnlyTextsThatAreWhollyADate)
{
    // Field widths are exact and nothing may trail: "2024-1-5" and "2024-01-05x" both fail, as
    // does 29 February 2023, which must not roll over into March. Parts that the pattern lacks
    // start at their lowest value, so "2024" is 1 January at midnight.
    const struct
    {
        QString text;
        int index;
        QDateTime date;
    } cases[] = {
        { u"2024-03-05 07:08:09.045"_s, 5, moment },
        { u"2024-03-05 07:08:09.045"_s, 9, moment }, // no such index: the millisecond pattern
        { u"2024-03-05 07:08:09"_s, 4, moment.addMSecs(-45) },
        { u"2024-02-29"_s, 2, QDateTime(QDate(2024, 2, 29), QTime(0, 0)) },
        { u"2024"_s, 0, QDateTime(QDate(2024, 1, 1), QTime(0, 0)) },
        { u"2023-02-29"_s, 2, {} },
        { u"2024-13-01"_s, 2, {} },
        { u"2024-1-5"_s, 2, {} },
        { u"2024-01-05x"_s, 2, {} },
        { u"2024-01-05 07:08"_s, 2, {} },
        { u"2024-03-05 07:08"_s, 5, {} },
        { u"2024-03-05 25:08"_s, 3, {} },
        { u"yesterday"_s, 2, {} },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.toStdString() + " with pattern " + std::to_string(row.index));
        const QDateTime read = Qx::dateWithFormat(row.text, DateFormatIndex(row.index));
        EXPECT_EQ(read.isValid(), row.date.isValid());
        if (row.date.isValid()) {
            EXPECT_EQ(read, row.date);
        }
    }
    EXPECT_EQ(Qx::dateWithFormatText(u"05/03/24"_s, u"dd/MM/yy"_s).date(), QDate(2024, 3, 5));
}

TEST_F(StoppedClock, AnEmptyTextReadsAsNow)
{
    EXPECT_EQ(Qx::dateWithFormat(u""_s), now);
    EXPECT_EQ(Qx::dateWithFormatText(QString(), u"yyyy"_s), now);
}

TEST(Durations, CountHoursMinutesAndRoundedUpSeconds)
{
    // Only the seconds are rounded up, after the split and with no carry: 7322.2 leaves 2.2 after
    // 2 hours and 2 minutes and shows 3, while 3599.5 shows 59 minutes and 60 seconds.
    const std::pair<double, QString> cases[] = { { 0, u"0秒"_s }, { 0.2, u"1秒"_s }, { 59.5, u"60秒"_s },
        { 61, u"1分1秒"_s }, { 3599.5, u"59分60秒"_s }, { 3600, u"1小时0分0秒"_s }, { 7322.2, u"2小时2分3秒"_s },
        { -0.5, u"0秒"_s }, { -5, u"0秒"_s }, { -7200, u"0秒"_s } };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(Qx::stringWithDuration(seconds), text) << seconds;
}

TEST(Durations, NameAnIntervalInItsLargestFittingUnit)
{
    // The unit is picked before rounding and the sign is dropped: 59.6 is still below a minute and
    // shows 60 seconds, and -1000 days, about 2.7 years, shows 3.
    constexpr double day = 86400;
    // "%.f" rounds ties to even: 150 s is 2.5 minutes, which gives "2".
    const std::pair<double, QString> cases[] = { { 0, u"0秒"_s }, { 59.6, u"60秒"_s }, { 60, u"1分钟"_s },
        { 150, u"2分钟"_s }, { -150, u"2分钟"_s }, { 5 * 3600, u"5小时"_s }, { 2 * day, u"2天"_s },
        { 14 * day, u"2周"_s }, { 40 * day, u"1月"_s }, { 400 * day, u"1年"_s }, { -1000 * day, u"3年"_s } };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(Qx::stringFromInterval(seconds), text) << seconds;
}

TEST_F(StoppedClock, IntervalsAndAgesCountFromNow)
{
    EXPECT_EQ(Qx::stringValueWithIntervalSinceNow(now.addSecs(-90)), u"2分钟"_s);
    EXPECT_EQ(Qx::stringFromIntervalBetweenDateA(now, now.addDays(3)), u"3天"_s);
    EXPECT_TRUE(Qx::stringValueWithIntervalSinceNow(QDateTime()).isNull());

    // Unlike the intervals above, an age keeps its sign: a birth one day ahead reads as -1 day.
    const std::pair<int, QString> ages[]
        = { { -3, u"3天"_s }, { -10, u"1周"_s }, { -40, u"1个月"_s }, { -800, u"2岁"_s }, { 1, u"-1天"_s } };
    for (const auto &[days, text] : ages)
        EXPECT_EQ(Qx::ageStrValue(now.addDays(days)), text) << days;

    EXPECT_EQ(Qx::age(now.addDays(-800)), 2u);
    // 364 days is just short of a year and counts 0, so years are cut, not rounded. The result is
    // unsigned, and a future birth gives 0.
    EXPECT_EQ(Qx::age(now.addDays(-364)), 0u);
    EXPECT_EQ(Qx::age(now.addDays(1)), 0u);
    EXPECT_EQ(Qx::age(QDateTime()), 0u);
}
