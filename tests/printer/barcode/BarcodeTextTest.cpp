/*
 * Pins down how typed text becomes the text a barcode carries, before any bars are drawn. Each
 * table row holds a mode, the typed text and the expected result, and one loop sends the rows
 * through barcodeTextWithString. The second test covers barcodeEncodedText, which takes Code 39's
 * asterisks off the finished text again.
 */
#include "printer/barcode/BarcodeText.h"

#include "support/KsTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Qx::EncodeMode;

namespace {

// An empty typed text gives the mode's sample code. For UPC-A, short input is filled with zeros on
// the left and gets a check digit: 12345 becomes 00000012345, its weighted sum 5*3 + 4 + 3*3 + 2 +
// 1*3 is 33, so the last digit is 7.
struct TextCase
{
    EncodeMode mode;
    QString typed;
    QString expected;
};

// Check digits worked by hand (GS1: weights 3 and 1 from the right).
const TextCase textCases[] = {
    { EncodeMode::UPCA, u""_s, u"690123456787"_s },
    { EncodeMode::UPCA, u"12345"_s, u"000000123457"_s },
    { EncodeMode::UPCA, u"69-0123456789"_s, u"690012345673"_s },
    { EncodeMode::EAN13, u""_s, u"6901234567892"_s },
    { EncodeMode::EAN8, u""_s, u"69012341"_s },
    { EncodeMode::UPCE, u""_s, u"01234565"_s },
    { EncodeMode::UPCE, u"1234567"_s, u"12345670"_s },
    { EncodeMode::UPCE, u"425261"_s, u"04252614"_s },
    { EncodeMode::UPCE, u"4252613"_s, u"02526132"_s },
    { EncodeMode::ISBN, u"7111544937"_s, u"9787111544937"_s },
    { EncodeMode::ISBN, u"711154493"_s, u"9787111544937"_s },
    { EncodeMode::ISBN, u"9787111544930"_s, u"9787111544937"_s },
    { EncodeMode::ISBN, u""_s, u"9780123456786"_s },
    { EncodeMode::ITF14, u""_s, u"00012345678905"_s },
    { EncodeMode::ITF25, u"12345"_s, u"012345"_s },
    { EncodeMode::ITF25, u"1a34"_s, u"1034"_s },
    { EncodeMode::Code39, u"abc"_s, u"*ABC*"_s },
    { EncodeMode::Code39, u"*AB*"_s, u"*AB*"_s },
    { EncodeMode::Code39, u"#A*B!"_s, u"*0A0B0*"_s },
    { EncodeMode::Code39, u"a b-$"_s, u"*A B-$*"_s },
    { EncodeMode::Codabar, u"1234"_s, u"A1234A"_s },
    { EncodeMode::Codabar, u"B1234"_s, u"B1234A"_s },
    { EncodeMode::Codabar, u"12中4D"_s, u"A12?4D"_s },
    { EncodeMode::Code128, u"条码Ab"_s, u"??Ab"_s },
    { EncodeMode::Code93, QString(QChar(0)) + u"x"_s, u"?x"_s },
    { EncodeMode::ExtendedCode39, u"é"_s, u"?"_s },
    { EncodeMode::Matrix25, u"12a4"_s, u"1204"_s },
    { EncodeMode::Industrial25, u""_s, u"1234567890"_s },
    { EncodeMode(99), u"anything"_s, u"anything"_s },
    { EncodeMode(99), u""_s, u"1234567890"_s },
};

} // namespace

TEST(BarcodeText, FollowsTheSymbologysRules)
{
    for (const TextCase &row : textCases) {
        // Every row is checked by the same statement, so the trace tells which one failed.
        SCOPED_TRACE(testing::Message() << "mode " << unsigned(row.mode) << " text " << row.typed.toStdString());
        EXPECT_EQ(Qx::barcodeTextWithString(row.typed, row.mode), row.expected);
    }
}

TEST(BarcodeText, EncodesCode39WithoutItsStartAndStop)
{
    EXPECT_EQ(Qx::barcodeEncodedText(u"*ABC*"_s, EncodeMode::Code39), u"ABC"_s);
    // The asterisks come off only as a pair, so a lone one stays.
    EXPECT_EQ(Qx::barcodeEncodedText(u"*A"_s, EncodeMode::Code39), u"*A"_s);
    // Codabar keeps its start and stop letters, which the typed text may choose.
    EXPECT_EQ(Qx::barcodeEncodedText(u"A1234A"_s, EncodeMode::Codabar), u"A1234A"_s);
}
