#include "printer/wifi/EspTouchCode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The bytes of "123456789", whose CRC the polynomial's users quote as its check value.
TEST(EspTouchCode, CrcOfTheReflectedPolynomialStartingAtZero)
{
    const auto &table = Qx::espTouchCrcTable();
    EXPECT_EQ(table[0x00], 0x00);
    EXPECT_EQ(table[0x01], 0x5E);
    EXPECT_EQ(table[0x80], 0x8C);
    EXPECT_EQ(table[0xFF], 0x35);
    EXPECT_EQ(Qx::espTouchCrc("123456789"), 0xA1);
    EXPECT_EQ(Qx::espTouchCrc({}), 0x00);
}

// 'A' at index 9: CRC(41 09) = C3, so C|4 = 0xC4 and 3|1 = 0x31 around 256 + 9.
TEST(EspTouchCode, OneByteIsThreeLengthsAroundItsIndex)
{
    EXPECT_THAT(Qx::espTouchLengthsOfByte(0x41, 9), ElementsAre(40 + 0xC4, 40 + 256 + 9, 40 + 0x31));
}

TEST(EspTouchCode, DataBytesCarryLengthsChecksAndTheSenderAddress)
{
    const Qx::EspTouchCredentials credentials { "ab", "12345678", { 0x11, 0x22, 0x33, 0x44, 0x55, 0x66 }, 0xC0A80105 };
    const auto bytes = Qx::espTouchDataBytes(credentials);
    ASSERT_TRUE(bytes);
    // Total 19, password 8, CRC("ab") 47, CRC(BSSID) 48, XOR 73, 192.168.1.5, password, SSID, BSSID.
    EXPECT_EQ(bytes->toHex(), QByteArray("1308474873c0a8010531323334353637386162112233445566"));
}

TEST(EspTouchCode, TheHardwareAddressIsSlippedInEveryFourthPlaceFromTheFifth)
{
    // 11 bytes before the BSSID: places 5 and 9 fall inside, the rest at the end.
    EXPECT_THAT(Qx::espTouchSendOrder(17), ElementsAre(0, 1, 2, 3, 4, 11, 5, 6, 7, 12, 8, 9, 10, 13, 14, 15, 16));
    // 24 bytes before it: every place falls inside.
    const QList<int> order = Qx::espTouchSendOrder(30);
    for (const auto &[place, index] :
        { std::pair { 5, 24 }, { 9, 25 }, { 13, 26 }, { 17, 27 }, { 21, 28 }, { 25, 29 } })
        EXPECT_EQ(order[place], index) << place;
    EXPECT_THAT(order.mid(26), ElementsAre(20, 21, 22, 23));
}

TEST(EspTouchCode, DataLengthsFollowTheSendOrder)
{
    const Qx::EspTouchCredentials credentials { "ab", "", { 1, 2, 3, 4, 5, 6 }, 0x7F000001 };
    const QList<int> lengths = Qx::espTouchDataLengths(credentials);
    ASSERT_EQ(lengths.size(), 17 * 3);
    // The sixth byte sent is the first BSSID byte, at index 11.
    EXPECT_THAT(lengths.mid(15, 3), ElementsAreArray(Qx::espTouchLengthsOfByte(1, 11)));
    EXPECT_EQ(lengths[1], 40 + 256 + 0);
}

TEST(EspTouchCode, NameAndPasswordMustLeaveTheLastIndexAtMost127)
{
    const auto fits = [](int ssid, int password) {
        return Qx::espTouchDataBytes({ QByteArray(ssid, 's'), QByteArray(password, 'p'), {}, 0 }).has_value();
    };
    EXPECT_TRUE(fits(32, 81));
    EXPECT_FALSE(fits(32, 82));
    EXPECT_TRUE(Qx::espTouchDataLengths({ QByteArray(32, 's'), QByteArray(82, 'p'), {}, 0 }).isEmpty());
}

TEST(EspTouchCode, HardwareAddressText)
{
    using Bytes = std::array<quint8, 6>;
    const std::pair<const char *, Bytes> cases[] = {
        { "a4:5E:60:01:fF:00", { 0xA4, 0x5E, 0x60, 0x01, 0xFF, 0x00 } },
        { "", {} },
        { "a4:5e:60:01:ff", {} },
        { "a4:5e:60:01:ff:1", {} },
        { "a4:5e:60:01:ff:zz", {} },
    };
    for (const auto &[text, bytes] : cases)
        EXPECT_EQ(Qx::espTouchBssidFromText(QString::fromLatin1(text)), bytes) << text;
}

} // namespace
