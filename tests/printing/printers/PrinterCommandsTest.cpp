#include "printing/printers/PrinterCommands.h"

#include "support/KsTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray hex(const char *bytes)
{
    return QByteArray::fromHex(bytes);
}

} // namespace

// Each setting the detail page changes, as the printer must receive it; the bytes are worked out by hand
// from the command table (1F, command, length, data, 88).
TEST(PrinterCommands, EachSettingIsOnePacketOfTheCommandItsLengthAndItsValue)
{
    const struct
    {
        const char *what;
        QByteArray sent;
        QByteArray expected;
    } cases[] = {
        { "darkness 1", Ks::printDarknessCommand(1), hex("1F43010088") },
        { "darkness 15", Ks::printDarknessCommand(15), hex("1F43010E88") },
        { "speed 5", Ks::printSpeedCommand(5), hex("1F44010488") },
        { "black marks", Ks::gapTypeCommand(3), hex("1F42010388") },
        { "gap 0 mm", Ks::gapLengthCommand(0), hex("1F45010088") },
        { "gap 1 mm", Ks::gapLengthCommand(100), hex("1F45016488") },
        { "gap 1.91 mm, the last one-byte value", Ks::gapLengthCommand(191), hex("1F4501BF88") },
        { "gap 1.92 mm, the first two-byte value", Ks::gapLengthCommand(192), hex("1F4502C0C088") },
        { "gap 2.5 mm", Ks::gapLengthCommand(250), hex("1F4502C0FA88") },
        { "gap 30 mm", Ks::gapLengthCommand(3000), hex("1F4502CBB888") },
        { "three-byte form", Ks::gapLengthCommand(0x4000), hex("1F4503C0400088") },
        { "paper out on", Ks::autoOutPageCommand(true), hex("1F4D05010000040088") },
        { "paper out off", Ks::autoOutPageCommand(false), hex("1F4D05000000040088") },
        { "prompt tone on clears the silence bit", Ks::hintVoiceCommand(true), hex("1F4D05000000080088") },
        { "prompt tone off sets it", Ks::hintVoiceCommand(false), hex("1F4D05010000080088") },
        { "motor mode 116", Ks::motorModeCommand(116), hex("1F47017488") },
        { "power-off 120 min", Ks::powerOffCommand(120), hex("1F48017888") },
        { "power-off 240 min", Ks::powerOffCommand(240), hex("1F4802C0F088") },
        { "power-off 480 min", Ks::powerOffCommand(480), hex("1F4802C1E088") },
    };
    for (const auto &test : cases)
        EXPECT_EQ(test.sent.toHex(' '), test.expected.toHex(' ')) << test.what;
}

// What the gap dialog's text becomes: a decimal point or comma, bounds that say so, text that is no number.
TEST(PrinterCommands, TheGapTextReadsAsMillimetresWithinZeroAndThirty)
{
    const struct
    {
        QString typed;
        double millimetres;
        int hundredths;
        bool clamped;
    } cases[] = {
        { u"2.5"_s, 2.5, 250, false },
        { u"2,5"_s, 2.5, 250, false },
        { u".75"_s, 0.75, 75, false },
        { u"0.29"_s, 0.29, 29, false },
        { u"3"_s, 3, 300, false },
        { u"2.555"_s, 2.555, 255, false },
        { u"31"_s, 30, 3000, true },
        { u"-1"_s, 0, 0, true },
        { u""_s, 0, 0, false },
        { u"abc"_s, 0, 0, false },
    };
    for (const auto &test : cases) {
        bool clamped = !test.clamped;
        const double millimetres = Ks::gapLengthFromText(test.typed, &clamped);
        EXPECT_DOUBLE_EQ(millimetres, test.millimetres) << test.typed.toStdString();
        EXPECT_EQ(Ks::gapLengthHundredths(millimetres), test.hundredths) << test.typed.toStdString();
        EXPECT_EQ(clamped, test.clamped) << test.typed.toStdString();
    }
}
