/*
 * Reads elements from short XML texts and writes them back, checking the defaults, the corrections
 * made while reading and the exact text of a save. read() parses a text and builds the element
 * from it, and written() turns the element's info() back into text. Many inputs leave tags out or
 * empty, because what the reader puts in their place is the point of the test.
 */
#include "base/foundation/QxXML.h"
#include "document/elements/KsBarcode.h"
#include "document/elements/KsLine.h"
#include "document/elements/KsPDF417.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "document/elements/KsTime.h"
#include "document/file/KsXML.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An XML text that does not parse is recorded as a failure and gives null.
template<class T> std::unique_ptr<T> read(const QString &xml)
{
    std::unique_ptr<QxXMLElement> element = QxXML::elementWithXML(xml);
    EXPECT_TRUE(element);
    return element ? T::initWithElement(*element, KsFormContext { u"X"_s, u"1.2"_s }) : nullptr;
}

QString written(const KsPrintedObject &element)
{
    return KsXML::stringWithObject(element.info(), 0);
}

} // namespace

TEST(ElementForm, ATextWithoutAFrameIsEightCharactersWide)
{
    auto text = read<KsText>(u"<Text><fontHeight>4</fontHeight></Text>"_s);
    ASSERT_TRUE(text);
    // Eight characters of 4 mm give the width of 32, and the font height plus 0.5 mm gives the
    // 4.5.
    EXPECT_EQ(text->rect(), KsRect::rectWithX(0, 0, 32, 4.5));
    EXPECT_TRUE(text->isCreated());
    EXPECT_TRUE(text->isPrinted());

    // Empty tags fall back to defaults: Arial for the font and true for autoReturn. Without a
    // fontHeight the size is 3.175 mm, so the frame is 25.4 x 3.675 mm.
    text = read<KsText>(u"<Text><fontName></fontName><autoReturn></autoReturn><autoHeight>no</autoHeight></Text>"_s);
    EXPECT_DOUBLE_EQ(text->rect().width, 8 * 3.175);
    EXPECT_DOUBLE_EQ(text->rect().height, 3.175 + 0.5);
    EXPECT_EQ(text->fontName(), u"Arial"_s);
    EXPECT_TRUE(text->isAutoReturn());
    EXPECT_FALSE(text->isAutoHeight());
    EXPECT_EQ(text->horAlignment(), 0u);
    // Defaults differ by kind: a time has alignment 1 where a text has 0, a barcode has a fallback
    // font of its own, and a PDF417 without a frame keeps an empty one.
    EXPECT_EQ(read<KsTime>(u"<Time/>"_s)->horAlignment(), 1u);
    EXPECT_EQ(read<KsBarcode>(u"<Barcode><fontName></fontName></Barcode>"_s)->fontName(), u"条形码"_s);
    EXPECT_EQ(read<KsPDF417>(u"<Pdf417/>"_s)->rect(), KsRect());
}

TEST(ElementForm, BarcodeTypesOfOlderFilesMapToTheirSymbology)
{
    // Two numbers can lead to one symbology, as 69 and 4 do for Code 39; 99 and -1 end at Code
    // 128, like a missing tag.
    const QList<std::pair<QString, Qx::EncodeMode>> cases {
        { u"69"_s, Qx::EncodeMode::Code39 },
        { u"70"_s, Qx::EncodeMode::ITF25 },
        { u"4"_s, Qx::EncodeMode::Code39 },
        { u"5"_s, Qx::EncodeMode::ITF25 },
        { u"34"_s, Qx::EncodeMode::Industrial25 },
        { u"20"_s, Qx::EncodeMode::UPCA },
        { u"99"_s, Qx::EncodeMode::Code128 },
        { u"-1"_s, Qx::EncodeMode::Code128 },
    };
    for (const auto &[type, mode] : cases)
        EXPECT_EQ(read<KsBarcode>(u"<Barcode><type>"_s + type + u"</type></Barcode>"_s)->encodeMode(), mode)
            << type.toStdString();
    EXPECT_EQ(read<KsBarcode>(u"<Barcode/>"_s)->encodeMode(), Qx::EncodeMode::Code128);

    auto barcode = read<KsBarcode>(u"<Barcode/>"_s);
    EXPECT_EQ(barcode->textFlag(), 2u);
    EXPECT_TRUE(written(*barcode).contains(u"<flags>2</flags>"_s));
    EXPECT_EQ(barcode->initializeWidth(), 30);
}

// Code 128 of "12" is start C, one pair, the check and stop: 46 modules of 25.4 / 203 mm at 203 dots per
// inch, about 5.76 mm.
TEST(ElementForm, ACodeReadInAFrameTooSmallGrowsToTheCode)
{
    // Only the width grows. The shown frame has to grow with it, or tranRect() would keep the 2 mm
    // of the file.
    auto narrow = read<KsBarcode>(
        u"<Barcode><width>2</width><height>10</height><content>12</content><flags>0</flags></Barcode>"_s);
    EXPECT_NEAR(narrow->rect().width, 46 * 25.4 / 203, 0.01);
    EXPECT_EQ(narrow->rect().height, 10);
    EXPECT_EQ(narrow->tranRect(), narrow->rect());
    // A frame wider than the code is not shrunk to it.
    auto wide = read<KsBarcode>(
        u"<Barcode><width>40</width><height>10</height><content>12</content><flags>0</flags></Barcode>"_s);
    EXPECT_EQ(wide->rect().width, 40);
}

TEST(ElementForm, ALineTakesItsSizeFromBothEnds)
{
    // The width is x2 - x1 = 25 - 5 = 20, and 0.5 is the default thickness.
    auto line = read<KsLine>(u"<Line><x1>5</x1><x2>25</x2></Line>"_s);
    EXPECT_EQ(line->rect(), KsRect::rectWithX(5, 0, 20, 0.5));
    // Without x1 the lone x2 is not used, and the line gets 10 mm.
    EXPECT_EQ(read<KsLine>(u"<Line><x2>25</x2></Line>"_s)->rect(), KsRect::rectWithX(0, 0, 10, 0.5));
}

TEST(ElementForm, TableCellsFillTheGridRowByRow)
{
    const QString cell = u"<Text><content>c</content></Text>"_s;
    // Four cells fill rows 1 and 2; the unknown tag takes no place in the grid, so row 3 stays
    // empty.
    auto table = read<KsTable>(
        u"<Table><rows>3</rows><cols>2</cols><Cells>"_s + cell.repeated(4) + u"<Other/></Cells></Table>"_s);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->cellWithRow(2, 2));
    EXPECT_FALSE(table->cellWithRow(3, 1));
    EXPECT_TRUE(table->cellWithRow(1, 1)->isLocked());
    // The next save fills the missing row with empty cells.
    EXPECT_EQ(written(*table).count(u"<Text>"_s), 6);

    // A 3 x 2 grid has six places, so the seventh cell is dropped.
    table = read<KsTable>(u"<Table><rows>3</rows><cols>2</cols><Cells>"_s + cell.repeated(7) + u"</Cells></Table>"_s);
    EXPECT_EQ(table->cellList().size(), 6);
}

TEST(ElementForm, AnUnknownChildIsWrittenBackOnceAfterTheLastTag)
{
    auto text = read<KsText>(u"<Text><dataSheet>2</dataSheet><content>A</content></Text>"_s);
    const QString out = written(*text);
    // Counted because a tag kept twice would multiply with repeated loading and saving.
    EXPECT_EQ(out.count(u"<dataSheet>2</dataSheet>"_s), 1);
    EXPECT_TRUE(out.endsWith(u"    <autoHeight>yes</autoHeight>\r\n    <dataSheet>2</dataSheet>\r\n</Text>\r\n"_s));
}

TEST(ElementForm, TheTreeWriterGivesTheRootVersionOneAndDropsEmptyLeaves)
{
    std::unique_ptr<QxXMLElement> root
        = QxXML::elementWithXML(u"<Ovrin version=\"1.2\"><a>x &amp; y</a><b/><c><d>1</d></c></Ovrin>"_s);
    ASSERT_TRUE(root);
    // The leaf b has neither text nor children and is dropped, while c stays for its child. The
    // ampersand is escaped again.
    EXPECT_EQ(KsXML::XMLWithElement(*root),
        u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<Ovrin version=\"1.0\">\r\n    <a>x &amp; "
        u"y</a>\r\n    <c>\r\n        <d>1</d>\r\n    </c>\r\n</Ovrin>\r\n"_s);
}

TEST(ElementForm, ACopyKeepsItsOwnUnknownChildren)
{
    auto text = read<KsText>(u"<Text><future><depth>two</depth></future></Text>"_s);
    KsText copy;
    copy.copyUnknownPropertys(*text);
    // Frees the source before writing, so the copy must own the unknown children and not point
    // into the source.
    text.reset();
    EXPECT_TRUE(written(copy).contains(u"    <future>\r\n        <depth>two</depth>\r\n    </future>\r\n"_s));
}
