#include "BenchPrinting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using BenchTest::printedPages;
using BenchTest::scannedCodes;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A shelf label: the product's name above, its stock code as Code 128 and its page address as a QR code. The
// name and code come from the row; the address too, so each page has two codes that can only come from it.
const char boundLabel[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Ovrin version="1.2">
    <labelName>stock</labelName>
    <labelWidth>50.000</labelWidth>
    <labelHeight>30.000</labelHeight>
    <dataFile>stock.csv</dataFile>
    <dataSheet>1</dataSheet>
    <Page>
        <Text><x>2.000</x><y>1.000</y><width>44.000</width><height>5.000</height><contentType>2</contentType>
            <dataColumn>1</dataColumn><fontHeight>3.000</fontHeight></Text>
        <Barcode><x>1.000</x><y>8.000</y><width>31.000</width><height>14.000</height><contentType>2</contentType>
            <dataColumn>2</dataColumn><type>28</type></Barcode>
        <Qrcode><x>34.000</x><y>8.000</y><width>13.000</width><height>13.000</height><contentType>2</contentType>
            <dataColumn>3</dataColumn></Qrcode>
    </Page>
</Ovrin>
)";

// The titles, then three rows; a quoted comma and a quoted quote stay in their cells.
const char stock[] = "name,code,page\r\n"
                     "\"Tea, green\",TEA-0500-G,https://example.com/p/1\r\n"
                     "Rice 5 kg,RCE-5000,https://example.com/p/2?size=5kg\r\n"
                     "\"Oil \"\"extra\"\"\",OIL-0750,https://example.com/p/3\r\n";

// A cable flag numbered by its QR code and barcode, both serials of step 1 and four digits.
const char serialLabel[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Ovrin version="1.2">
    <labelName>serial</labelName>
    <labelWidth>50.000</labelWidth>
    <labelHeight>30.000</labelHeight>
    <Page>
        <Barcode><x>1.000</x><y>2.000</y><width>31.000</width><height>14.000</height><content>No.0099</content>
            <contentType>1</contentType><degreeOffset>1</degreeOffset><degreeLength>4</degreeLength>
            <type>28</type></Barcode>
        <Qrcode><x>34.000</x><y>2.000</y><width>13.000</width><height>13.000</height><content>No.0099</content>
            <contentType>1</contentType><degreeOffset>1</degreeOffset><degreeLength>4</degreeLength></Qrcode>
    </Page>
</Ovrin>
)";

} // namespace

TEST(BenchPages, EachPageOfABoundLabelScansAsItsRow)
{
    ASSERT_TRUE(BenchTest::writeDocument(u"Data/stock.csv"_s, stock));
    ASSERT_TRUE(BenchTest::writeDocument(u"Local/stock.kslb"_s, boundLabel));

    const BenchTest::PrintedPages printed = printedPages(u"Local/stock.kslb"_s, 3);

    EXPECT_THAT(printed.problems, IsEmpty());
    ASSERT_EQ(printed.pages.size(), 3);
    EXPECT_THAT(scannedCodes(printed.pages[0]), ElementsAre(u"TEA-0500-G"_s, u"https://example.com/p/1"_s));
    EXPECT_THAT(scannedCodes(printed.pages[1]), ElementsAre(u"RCE-5000"_s, u"https://example.com/p/2?size=5kg"_s));
    EXPECT_THAT(scannedCodes(printed.pages[2]), ElementsAre(u"OIL-0750"_s, u"https://example.com/p/3"_s));
}

TEST(BenchPages, SerialPagesCountOnFromTheLabelsNumber)
{
    ASSERT_TRUE(BenchTest::writeDocument(u"Local/serial.kslb"_s, serialLabel));

    const BenchTest::PrintedPages printed = printedPages(u"Local/serial.kslb"_s, 4);

    EXPECT_THAT(printed.problems, IsEmpty());
    ASSERT_EQ(printed.pages.size(), 4);
    const QStringList expected = { u"No.0099"_s, u"No.0100"_s, u"No.0101"_s, u"No.0102"_s };
    for (int page = 0; page < 4; ++page)
        EXPECT_THAT(scannedCodes(printed.pages[page]), ElementsAre(expected[page], expected[page])) << "page " << page;
}
