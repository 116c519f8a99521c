/*
 * Checks the sizes that barcodes and QR codes work out from their content, how a frame grows to
 * fit its code while the size the user gave is kept, and how dots are shared out between bars.
 * Expected widths are counts of modules times the width of one module. Most tests place the
 * element on a label first and then change it, as each change of content can fit the frame anew.
 */
#include "base/foundation/QxXML.h"
#include "document/elements/KsBarcode.h"
#include "document/elements/KsPDF417.h"
#include "document/elements/KsQRCode.h"
#include "document/label/KsLabel.h"
#include "support/KsTest.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One module at 203 dpi in single precision.
constexpr double module = 0.12512315809726715;
constexpr double smallFont = 2.293;

} // namespace

// Module counts from the symbologies' definitions: EAN-13, UPC-A and ISBN 95 (guards 3 + 5 + 3, twelve
// digits of 7), EAN-8 67; CODE-128 with one character of code set B 11 + 11 + 11 + 13.
TEST(CodeElements, TheMinimumSizeIsTheBarsAtOneDotAModulePlusTheirTextAllowance)
{
    struct Case
    {
        Qx::EncodeMode mode;
        QString content;
        uint textFlag;
        double fontHeight;
        double width;
        double height;
    };
    const double f = smallFont;
    // For EAN-13 the text allowance is the font height or seven modules, whichever is larger, plus
    // seven modules: 2.293 exceeds 7 * 0.125 = 0.876, while 0.5 does not. ISBN counts the font
    // height twice in its height.
    const Case cases[] {
        { Qx::EncodeMode::EAN13, u"690123456789"_s, 2, f, 95 * module + f + 7 * module, f + 3 },
        // Below seven modules the allowance is seven modules.
        { Qx::EncodeMode::EAN13, u"690123456789"_s, 2, 0.5, 95 * module + 14 * module, 0.5 + 3 },
        // Without its line the code is the bars alone, but the font still counts in the height.
        { Qx::EncodeMode::EAN13, u"690123456789"_s, 0, f, 95 * module, f + 3 },
        { Qx::EncodeMode::UPCA, u"01234567890"_s, 1, f, 95 * module + 2 * f, f + 3 },
        { Qx::EncodeMode::EAN8, u"1234567"_s, 2, f, 67 * module + 14 * module, f + 3 },
        { Qx::EncodeMode::ISBN, u"978030640615"_s, 2, f, 95 * module + f + 7 * module, 2 * f + 3 },
        { Qx::EncodeMode::Code128, u"A"_s, 2, f, 46 * module, f + 3 },
    };
    for (const Case &c : cases) {
        KsLabel label(u"C"_s, 100, 60, 2, 0);
        // The label takes ownership, so the plain pointer is valid as long as the label lives.
        auto *barcode = static_cast<KsBarcode *>(label.addChild(std::make_unique<KsBarcode>()));
        barcode->setEncodeMode(c.mode);
        barcode->setTextFlag(c.textFlag);
        barcode->setFontHeight(c.fontHeight);
        barcode->setContent(c.content);
        // The tolerance is tight enough to demand the single-precision module: 25.4 / 203 in
        // double precision differs by about 5e-9, which over 95 modules makes 5e-7.
        EXPECT_NEAR(barcode->minCodeWidth(), c.width, 1e-9) << int(c.mode) << " flag " << c.textFlag;
        EXPECT_NEAR(barcode->minCodeHeight(), c.height, 1e-9) << int(c.mode);
    }
}

TEST(CodeElements, ABarcodeGrowsForALongerTextAndReturnsToTheUsersWidth)
{
    KsLabel label(u"C"_s, 100, 60, 2, 0);
    auto *barcode = static_cast<KsBarcode *>(label.addChild(std::make_unique<KsBarcode>()));
    barcode->setRect({ 5, 5, 20, 8 });
    barcode->setContent(QString(30, u'x'));
    // 365 modules are about 45.67, well over the 20 that was set, so the content decides the
    // width.
    EXPECT_NEAR(barcode->rect().width, (11 + 30 * 11 + 11 + 13) * module, 1e-9);
    EXPECT_EQ(barcode->tranRect(), barcode->rect());
    barcode->setContent(u"xy"_s);
    // Two characters need 57 modules, about 7.13, so the 20 from setRect applies again: growing
    // has not overwritten it.
    EXPECT_DOUBLE_EQ(barcode->rect().width, 20);
    EXPECT_DOUBLE_EQ(barcode->rect().height, 8);
}

TEST(CodeElements, AnEmptyQRCodeEncodesTheDefaultAddressAndAnEmptyCellABlank)
{
    KsLabel label(u"Q"_s, 60, 60, 2, 0);
    auto *code = static_cast<KsQRCode *>(label.addChild(std::make_unique<KsQRCode>()));
    EXPECT_EQ(code->drawContent(), u"HTTPS://EXAMPLE.COM/KSTB"_s);
    // 24 characters of the alphanumeric set fit version 1 at level L: 21 modules a side.
    EXPECT_NEAR(code->minCodeWidth(), 21 * module, 1e-9);
    EXPECT_NEAR(code->minCodeHeight(), 21 * module, 1e-9);
    code->setZoneSize(2);
    EXPECT_NEAR(code->minCodeWidth(), 25 * module, 1e-9);

    // With this content type an empty content becomes a single space instead of the address;
    // content that is set is encoded as it stands.
    code->setContentType(2);
    EXPECT_EQ(code->drawContent(), u" "_s);
    code->setContent(u"A1"_s);
    EXPECT_EQ(code->drawContent(), u"A1"_s);
}

TEST(CodeElements, ACodeTurnedByAQuarterKeepsTheUsersSizeTurned)
{
    KsLabel label(u"Q"_s, 60, 60, 2, 0);
    auto *code = static_cast<KsQRCode *>(label.addChild(std::make_unique<KsQRCode>()));
    code->setRect({ 5, 5, 12, 6 });
    EXPECT_DOUBLE_EQ(code->initializeWidth(), 12);
    code->setOrientation(90);
    // The remembered sides change places with the quarter turn, from 12 by 6 to 6 by 12.
    EXPECT_DOUBLE_EQ(code->initializeWidth(), 6);
    EXPECT_DOUBLE_EQ(code->initializeHeight(), 12);
    EXPECT_DOUBLE_EQ(code->minWidth(), code->minCodeHeight());
    // The next fit keeps the turned sides.
    code->setContent(u"B"_s);
    EXPECT_DOUBLE_EQ(code->rect().width, 6);
    EXPECT_DOUBLE_EQ(code->rect().height, 12);
    code->setOrientation(45);
    // At an angle that is no quarter turn the minimum no longer comes from the code and is just 1.
    EXPECT_DOUBLE_EQ(code->minWidth(), 1);
}

TEST(CodeElements, AFrameReadFromAFileGrowsToTheCodeButRemembersTheFilesSize)
{
    const std::unique_ptr<QxXMLElement> element = QxXML::elementWithXML(
        u"<Barcode><x>1</x><y>2</y><width>2</width><height>1</height><content>ABC</content></Barcode>"_s);
    ASSERT_TRUE(element);
    const std::unique_ptr<KsBarcode> barcode = KsBarcode::initWithElement(*element, { u"X"_s, u"1.2"_s });
    ASSERT_TRUE(barcode);
    // 68 modules, about 8.51, replace the file's width of 2, and 5.293 replaces its height of 1.
    EXPECT_NEAR(barcode->rect().width, (11 + 3 * 11 + 11 + 13) * module, 1e-9);
    EXPECT_NEAR(barcode->rect().height, smallFont + 3, 1e-9);
    EXPECT_EQ(barcode->tranRect(), barcode->rect());
    EXPECT_DOUBLE_EQ(barcode->rect().x, 1);
    // The size from the file is kept apart from the grown frame.
    EXPECT_DOUBLE_EQ(barcode->initializeWidth(), 2);
    EXPECT_DOUBLE_EQ(barcode->initializeHeight(), 1);
}

// Worked by hand from the search: h from the dots shared evenly, q the module share, l the width per bar.
TEST(CodeElements, BarDotsSettleOnTheWidthPerBarThatLeavesRoomForTheMargin)
{
    struct Case
    {
        double dots;
        int bars;
        double scWidth, mcWidth;
        int mcBars;
        double margin;
        int mgBars;
        double l, q;
    };
    // In each case the dots are used up exactly: 10 * 8.5 + 10 * 1 + 5 = 100, 10 * 9.901 + 10 *
    // 0.099 = 100 and (10 + 2) * 10 = 120.
    const Case cases[] {
        { 100, 10, 10, 2, 1, 5, 0, 8.5, 1 },
        { 100, 10, 10, 100, 1, 0, 0, 9.901, 0.099 },
        { 120, 10, 0, 1, 0, 0, 2, 10, 0 },
    };
    for (const Case &c : cases) {
        const std::array<double, 2> result
            = KsBarcode::calcBarDots(c.dots, c.bars, c.scWidth, c.mcWidth, c.mcBars, c.margin, c.mgBars);
        EXPECT_NEAR(result[0], c.l, 1e-9) << c.dots << " " << c.mcWidth;
        EXPECT_NEAR(result[1], c.q, 1e-9) << c.dots << " " << c.mcWidth;
    }
    // No bars and no module width give no number; the search still ends.
    const std::array<double, 2> none = KsBarcode::calcBarDots(100, 0, 1, 0, 1, 0, 0);
    // Either result of dividing by zero will do; what matters is that the call returns.
    EXPECT_TRUE(std::isnan(none[0]) || std::isinf(none[0]));
}

TEST(CodeElements, APDF417DropsItsSymbolWhenItsContentChanges)
{
    KsLabel label(u"P"_s, 60, 60, 2, 0);
    auto *code = static_cast<KsPDF417 *>(label.addChild(std::make_unique<KsPDF417>()));
    code->setImage(QImage(4, 4, QImage::Format_Mono));
    code->setDataColumn(3);
    // Setting the data columns has left the image alone, so its loss below is due to the new
    // content.
    EXPECT_FALSE(code->image().isNull());
    code->setContent(u"new"_s);
    EXPECT_TRUE(code->image().isNull());
}
