/*
 * Checks the text that a cell shows for a raw value, a format id and a format string, through
 * QxExcel::stringWithString and QxSheetFormat. Most formats run as tables through expectAll; day
 * serials, general numbers and numbers written as text have tests of their own. In a serial the
 * whole part counts days and the fraction is the time of day. The fixture fixes the default locale
 * and afterwards restores it and the time zone, as both belong to the whole process.
 */
#include "base/spreadsheet/QxExcel.h"
#include "support/KsTest.h"

#include <QLocale>

#include <cmath>
#include <ctime>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The expectations are what a cell of that format shows in the spreadsheet programs, worked by hand.
struct FormatCase
{
    // The tables either give an id with an empty format, or 164 together with a format string.
    int id;
    QString format;
    QString text;
    QString shown;
};

class SheetFormat : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        qunsetenv("TZ");
        // The C library keeps the zone it last read, so tzset has to follow each change of TZ.
        tzset();
    }

    static void expectAll(const std::vector<FormatCase> &cases)
    {
        for (const FormatCase &c : cases) {
            // All rows are checked on this one line, so the message has to name the row that
            // failed.
            EXPECT_EQ(QxExcel::stringWithString(c.text, c.id, c.format), c.shown)
                << "id " << c.id << " format " << c.format.toStdString() << " text " << c.text.toStdString();
        }
    }
};

} // namespace

TEST_F(SheetFormat, BuiltInIdsShowTheSameTextsInEveryTimeZone)
{
    // Id 46 does not wrap at a day: 1.5 days are 36 hours. Id 1 cuts 2.7 down to 2, unlike the
    // custom format "0" in the next test, which rounds 3.6 to 4. A text that is not a number, such
    // as abc, comes back unchanged.
    const std::vector<FormatCase> cases = {
        { 14, {}, u"45000"_s, u"2023/3/15"_s },
        { 34, {}, u"45000.25"_s, u"上午6时00分"_s },
        { 35, {}, u"45000.75"_s, u"下午6时00分00秒"_s },
        { 2, {}, u"12.999"_s, u"13.00"_s },
        { 2, {}, u"-12.999"_s, u"-13.00"_s },
        { 2, {}, u"99.999"_s, u"100.00"_s },
        { 2, {}, u"3"_s, u"3.00"_s },
        // 0.345 in single precision lies just below it.
        { 2, {}, u"12.345"_s, u"12.34"_s },
        { 10, {}, u"0.256"_s, u"25.60%"_s },
        { 9, {}, u"0.256"_s, u"26%"_s },
        { 1, {}, u"2.7"_s, u"2"_s },
        { 3, {}, u"9876543.6"_s, u"9,876,544"_s },
        { 4, {}, u"1234.5"_s, u"1,234.50"_s },
        { 15, {}, u"45000"_s, u"15-Mar-23"_s },
        { 18, {}, u"45000.75"_s, u"6:00 PM"_s },
        { 20, {}, u"45000.75"_s, u"18:00"_s },
        { 21, {}, u"0.5"_s, u"12:00:00"_s },
        { 22, {}, u"45000.75"_s, u"3/15/23 18:00"_s },
        { 31, {}, u"45000"_s, u"2023年3月15日"_s },
        { 46, {}, u"1.5"_s, u"36:00:00"_s },
        // Rounded to the second: 23:59:59.6 is the next day.
        { 22, {}, u"45000.999995"_s, u"3/16/23 0:00"_s },
        { 0, {}, u"45000"_s, u"45000"_s },
        { 42, {}, u"45000"_s, u"45000"_s },
        { 14, {}, u"abc"_s, u"abc"_s },
        { 14, {}, QString(), QString() },
    };
    // The zones lie east and west of UTC, so a serial converted through local time would show
    // another hour or day in some of them.
    for (const char *zone : { "UTC", "Asia/Shanghai", "Europe/London", "America/Los_Angeles" }) {
        qputenv("TZ", zone);
        tzset();
        SCOPED_TRACE(zone);
        expectAll(cases);
    }
}

TEST_F(SheetFormat, CustomFormatsAreClassifiedWithoutTheirBracketedPrefixes)
{
    // The letters mm are a month in a date but minutes beside h or ss: 0.0006944444 of a day is
    // just under 60 seconds, which rounds to 01:00. In "[h]:mm" the hours run on, so 2.25 days
    // show as 54:00.
    expectAll({
        { 164, u"0.00_ "_s, u"3.14159"_s, u"3.14"_s },
        { 164, u"0.000%"_s, u"0.12345"_s, u"12.345%"_s },
        { 164, u"#,##0.00_);(#,##0.00)"_s, u"1234.5"_s, u"1,234.50"_s },
        { 164, u"yyyy/m/d;@"_s, u"45000"_s, u"2023/3/15"_s },
        { 164, u"[$-409]h:mm AM/PM"_s, u"0.5"_s, u"12:00 PM"_s },
        { 164, u"[$-409]d-mmm-yy;@"_s, u"45000"_s, u"15-Mar-23"_s },
        { 164, u"[$-F800]dddd, mmmm dd, yyyy"_s, u"45000"_s, u"Wednesday, March 15, 2023"_s },
        { 164, u"yyyy\"年\"m\"月\"d\"日\""_s, u"45000"_s, u"2023年3月15日"_s },
        { 164, u"上午/下午h\"时\"mm\"分\""_s, u"45000.75"_s, u"下午6时00分"_s },
        { 164, u"h:mm"_s, u"0.75"_s, u"18:00"_s },
        { 164, u"mm:ss"_s, u"0.0006944444"_s, u"01:00"_s },
        { 164, u"[h]:mm"_s, u"2.25"_s, u"54:00"_s },
        { 164, u"0"_s, u"3.6"_s, u"4"_s },
        { 164, u"000000"_s, u"42"_s, u"000042"_s },
        { 164, u"General"_s, u"12.5"_s, u"12.5"_s },
        { 164, u"@"_s, u"12.50"_s, u"12.50"_s },
        { 164, QString(), u"7"_s, u"7"_s },
    });
}

TEST_F(SheetFormat, DaySerialsCountInTheWorkbooksDateSystem)
{
    const auto day = [](double serial, QxDateSystem system) { return QxExcel::dateWithXLSNumber(serial, system); };
    EXPECT_EQ(day(45000, QxDateSystem::From1900)->date(), QDate(2023, 3, 15));
    // The two systems start 1462 days apart, so serial 43538 counted from 1904 is the same day as
    // 45000 counted from 1900.
    EXPECT_EQ(day(45000 - 1462, QxDateSystem::From1904)->date(), QDate(2023, 3, 15));
    EXPECT_EQ(day(1, QxDateSystem::From1900)->date(), QDate(1900, 1, 1));
    // Serials 59 and 61 are neighbouring days because the 1900 system gives 60 to a 29 February
    // that the year 1900 did not have.
    EXPECT_EQ(day(59, QxDateSystem::From1900)->date(), QDate(1900, 2, 28));
    EXPECT_EQ(day(61, QxDateSystem::From1900)->date(), QDate(1900, 3, 1));
    EXPECT_EQ(day(0.25, QxDateSystem::From1900)->time(), QTime(6, 0));
    // A negative serial and one far too large give no date at all, rather than a wrong one.
    EXPECT_FALSE(day(-1, QxDateSystem::From1900));
    EXPECT_FALSE(day(1e300, QxDateSystem::From1900));
    EXPECT_EQ(QxExcel::stringWithString(u"43538"_s, 14, QString(), QxDateSystem::From1904), u"2023/3/15"_s);
}

TEST_F(SheetFormat, NumbersWithoutAFormatShowFifteenSignificantDigitsInFull)
{
    // The sum 0.1 + 0.2 is 0.30000000000000004 at 17 digits, and rounding to 15 leaves 0.3.
    // Exponents are written out, so 1E-05 becomes 0.00001.
    const std::vector<std::pair<double, QString>> cases = {
        { 12.5, u"12.5"_s },
        { 12.0, u"12"_s },
        { 0.1, u"0.1"_s },
        { 7.0000000000000007E-2, u"0.07"_s },
        { 0.1 + 0.2, u"0.3"_s },
        { -3.1, u"-3.1"_s },
        { 1.5E+20, u"150000000000000000000"_s },
        { 1E-05, u"0.00001"_s },
        { 1234567.89012345, u"1234567.89012345"_s },
        { 0.0, u"0"_s },
    };
    for (const auto &[value, shown] : cases)
        EXPECT_EQ(QxSheetFormat::generalNumber(value), shown) << value;
}

// A number written as text is read as Qt's own reading takes it, edge forms included: the expectation is
// QString::toDouble's answer, shown in the general form.
TEST_F(SheetFormat, NumbersWrittenAsTextReadAsQtReadsThem)
{
    const QStringList texts = { u"12.5"_s, u"1."_s, u".5"_s, u"-.5"_s, u"-0"_s, u"007"_s, u"1e5"_s, u"1E-3"_s, u"+1"_s,
        u" 1"_s, u"1 "_s, u"1e"_s, u"--1"_s, u"1-2"_s, u"-"_s, u"."_s, u"1e400"_s, u"4.9e-324"_s,
        u"2.2250738585072014e-308"_s, u"nan"_s, u"inf"_s, u"0x10"_s, u"1,5"_s, u"١"_s, u""_s,
        u"0.1000000000000000055511151231257827021181583404541015625"_s, u"123456789012345678901234567890123"_s };
    for (const QString &text : texts) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        const std::optional<QString> expected
            = ok && std::isfinite(value) ? std::optional<QString>(QxSheetFormat::generalNumber(value)) : std::nullopt;
        // Format 2 ("0.00") renders every number, so no text is kept as it was written.
        const std::optional<QString> twoDecimals = ok && std::isfinite(value)
            ? std::optional<QString>(QxSheetFormat::numberCell(value, 2, {}, QxDateSystem::From1900))
            : std::nullopt;
        // Compares two optionals, so both whether the text is a number at all and how it is shown
        // have to agree.
        EXPECT_EQ(QxSheetFormat::numberCell(text, 2, {}, QxDateSystem::From1900), twoDecimals) << qPrintable(text);
        const std::optional<QString> general = QxSheetFormat::numberCell(text, 0, {}, QxDateSystem::From1900);
        EXPECT_EQ(general.has_value(), expected.has_value()) << qPrintable(text);
        // Under format 0 a number may come back just as it was written, so only a text that was
        // changed has to match the general form.
        if (general && expected && *general != text) {
            EXPECT_EQ(*general, *expected) << qPrintable(text);
        }
    }
}
