#include "printer/protocol/DataPackage.h"

#include "support/KsTest.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

TEST(DataPackage, FramesPayloadsWithTheLengthAndChecksumThePrinterExpects)
{
    // Checksums worked out by hand: (command + length bytes + payload) mod 256, XOR 0xFF.
    EXPECT_EQ(DataPackage(0x77).toData(), hex("1F770088"));
    EXPECT_EQ(DataPackage(0x70).toData(), hex("1F70008F"));
    EXPECT_EQ(DataPackage(0x45, 300, false).toData(), hex("1F4502012C8B"));
    EXPECT_EQ(DataPackage(0x22, 299, true).toData(), hex("1F2202C12BEF"));

    const QByteArray longest = DataPackage(0x2A, QByteArray(191, '\x01')).toData();
    EXPECT_EQ(longest.size(), 195);
    EXPECT_EQ(longest.first(3), hex("1F2ABF"));
    EXPECT_EQ(longest.back(), '\x57');
    const QByteArray twoLengthBytes = DataPackage(0x2A, QByteArray(192, '\x01')).toData();
    EXPECT_EQ(twoLengthBytes.size(), 197);
    EXPECT_EQ(twoLengthBytes.first(4), hex("1F2AC0C0"));
    EXPECT_EQ(twoLengthBytes.back(), '\x95');

    EXPECT_EQ(DataPackage(0, hex("1B4A03")).toData(), hex("1B4A03"));
    EXPECT_EQ(DataPackage::shortPacket(0x80, hex("7F")), hex("1F80017F88"));

    DataPackage::setOldPackageStart();
    EXPECT_EQ(DataPackage(0x77).toData(), hex("AA770088"));
    DataPackage::setNewPackageStart();
    EXPECT_TRUE(DataPackage::isNewPackageStart());
}

TEST(DataPackage, WritesNumbersInTheirOneOrTwoByteForm)
{
    EXPECT_EQ(DataPackage::ebv(0), hex("00"));
    EXPECT_EQ(DataPackage::ebv(191), hex("BF"));
    EXPECT_EQ(DataPackage::ebv(192), hex("C0C0"));
    EXPECT_EQ(DataPackage::ebv(0x3FFF), hex("FFFF"));

    QByteArray data = hex("AABBCC");
    EXPECT_EQ(DataPackage::pushEBV(data, 1, 300), 3);
    EXPECT_EQ(data, hex("AAC12C"));
    EXPECT_EQ(DataPackage::pushEBV(data, 3, 5), 4);
    EXPECT_EQ(data, hex("AAC12C05"));
    EXPECT_EQ(DataPackage::calcCRC(data, 2, 2), 0xFF);
}
