/*
 * Checks the functions that turn a printer's raw numbers into the texts and picture names on its
 * pages. Tables of inputs probe both sides of the limits where a unit, a percentage or a picture
 * changes. The fixture fixes the language to English and puts it back afterwards, as the texts
 * depend on it.
 */
#include "printing/printers/PrinterTexts.h"

#include "base/foundation/QxLanguage.h"
#include "support/KsTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PrinterTexts : public ::testing::Test
{
protected:
    PrinterTexts() { QxLanguage::setLanguage(u"en"_s); }
    ~PrinterTexts() override { QxLanguage::setLanguage(QString()); }
};

} // namespace

// At 254 DPI a dot line is a tenth of a millimetre, so the lengths are easy to work out by hand.
TEST_F(PrinterTexts, LinesReadAsMillimetresMetresOrKilometres)
{
    // Lengths are truncated: 9999 lines are 999.9 mm and show as 999 mm, while 10000 lines reach
    // 1000 mm and switch to metres. 12345670 lines are 1.234567 km, shown as 1.234. Millimetres
    // are padded to three places.
    const std::pair<int, QString> cases[] = {
        { 50, u"  5 mm"_s },
        { 9999, u"999 mm"_s },
        { 10000, u"1.000 m"_s },
        { 10250, u"1.025 m"_s },
        { 9999990, u"999.999 m"_s },
        { 12345670, u"1.234 km"_s },
    };
    for (const auto &[lines, shown] : cases)
        EXPECT_EQ(Ks::lengthOfLines(lines, 254), shown) << lines;
    EXPECT_EQ(Ks::lengthOfLines(203, 203), u" 25 mm"_s) << "25.4 mm, truncated";
}

TEST_F(PrinterTexts, TheBatteryShowsItsChargeBetweenSevenPointFourAndEightPointTwoVolts)
{
    // The charge is linear over 0.8 V: 8.0 V is 0.6 V above empty, so 75 %. Outside the range it
    // stays at 0 or 100 %.
    const std::pair<double, QString> cases[] = {
        { 7.2, u"7.20 V  0 %"_s },
        { 7.4, u"7.40 V  0 %"_s },
        { 7.8, u"7.80 V  50 %"_s },
        { 8.0, u"8.00 V  75 %"_s },
        { 8.2, u"8.20 V  100 %"_s },
        { 8.4, u"8.40 V  100 %"_s },
    };
    for (const auto &[volts, shown] : cases)
        EXPECT_EQ(Ks::batteryText(volts), shown) << volts;
}

TEST_F(PrinterTexts, TheSignalPictureFollowsTheStrengthInStepsOfFifteen)
{
    // A limit belongs to the stronger picture: -45 still gives printer_5 and -46 gives printer_4.
    const std::pair<int, QString> cases[] = {
        { -30, u"printer_5"_s },
        { -45, u"printer_5"_s },
        { -46, u"printer_4"_s },
        { -60, u"printer_4"_s },
        { -75, u"printer_3"_s },
        { -90, u"printer_2"_s },
        { -105, u"printer_1"_s },
        { -106, u"printer_0"_s },
    };
    for (const auto &[RSSI, image] : cases)
        EXPECT_EQ(Ks::signalImageName(RSSI), image) << RSSI;
}

TEST_F(PrinterTexts, ValuesReadInTheAppLanguage)
{
    EXPECT_EQ(Ks::printWidthText(384, 203), u"384 dots, 48 mm"_s);
    EXPECT_EQ(Ks::powerOffText(30), u"30 min"_s);
    EXPECT_EQ(Ks::powerOffText(90), u"1 h"_s) << "whole hours, truncated";
    EXPECT_EQ(Ks::powerOffText(480), u"8 h"_s);
    EXPECT_EQ(Ks::motorModeText(12), u"Economy"_s);
    // A mode without a name shows its number.
    EXPECT_EQ(Ks::motorModeText(7), u"7"_s);
    EXPECT_EQ(Ks::gapLengthText(2.5), u"2.50 mm"_s);
    // With an odd length the second line gets the extra character: eleven split into five and six.
    EXPECT_EQ(Ks::mcuText(u"0123456789A"_s), u"01234\n56789A"_s);
    EXPECT_EQ(Ks::textAt(Ks::printDarknessTexts(), 15), u"15 (darkest)"_s);
    EXPECT_EQ(Ks::textAt(Ks::printDarknessTexts(), 16), QString()) << "beyond the list";
    EXPECT_EQ(Ks::textAt(Ks::printSpeedTexts(), 0), u"Printer's own setting"_s);

    QxLanguage::setLanguage(u"zh-Hans"_s);
    EXPECT_EQ(Ks::powerOffText(240), u"4 小时"_s);
    EXPECT_EQ(Ks::printWidthText(384, 203), u"384 点，48 mm"_s);
    EXPECT_EQ(Ks::withValues(u"范围：%.f～%.f，单位：毫米"_s, { u"0"_s, u"30"_s }), u"范围：0～30，单位：毫米"_s);
    EXPECT_EQ(Ks::withValues(u"%d %% of %d"_s, { u"5"_s }), u"5 % of "_s) << "a missing value leaves nothing";
}
