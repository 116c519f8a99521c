/*
 * Checks the text helpers for serial numbers, column letters, number formats, comparison, digests,
 * trimming and parsing, mostly with tables of input and expected text. The rows sit on the edges
 * where a rewrite would most easily differ: ties in rounding, null against empty text, full-width
 * digits, and values past the largest number. The decimal and thousands formats run under a German
 * number locale, because their output must keep the decimal point whatever the C library is set
 * to.
 */
#include "base/foundation/StringFormat.h"

#include "base/foundation/StringFloat.h"
#include "base/foundation/StringNumber.h"
#include "base/foundation/StringThousands.h"
#include "support/KsTest.h"

#include <QRegularExpression>

#include <clocale>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Sets the C library's numbers to German, with its decimal comma, for the life of the object.
class GermanNumbers
{
public:
    GermanNumbers() { std::setlocale(LC_NUMERIC, "de_DE.utf8"); }
    // The locale belongs to the whole process; resetting it in the destructor covers every way out
    // of a test.
    ~GermanNumbers() { std::setlocale(LC_NUMERIC, "C"); }
};

} // namespace

TEST(SerialNumberSplit, TakesTheLastRunOfAtMostNineDigits)
{
    // Of the ten digits in "1234567890" the last nine are the number and the leading 1 stays in
    // the head. With several runs the last one wins: "a1b22c" gives 22, and the earlier 1 stays in
    // the head. Leading zeros are kept, as in "001".
    const struct
    {
        QString text, number, head, footer;
    } cases[] = {
        { u"No.12-B"_s, u"12"_s, u"No."_s, u"-B"_s }, { u"1234567890"_s, u"234567890"_s, u"1"_s, u""_s },
        { u"123456789012"_s, u"456789012"_s, u"123"_s, u""_s }, { u"A001"_s, u"001"_s, u"A"_s, u""_s },
        { u"第3号"_s, u"3"_s, u"第"_s, u"号"_s }, { u"12ab"_s, u"12"_s, u""_s, u"ab"_s },
        { u"7 days"_s, u"7"_s, u""_s, u" days"_s }, { u"a1b22c"_s, u"22"_s, u"a1b"_s, u"c"_s },
        { u"５0"_s, u"0"_s, u"５"_s, u""_s }, // a full-width digit is no digit here
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        QString head, footer;
        EXPECT_EQ(Qx::numberStrValue(row.text, &head, &footer), row.number);
        EXPECT_EQ(head, row.head);
        EXPECT_EQ(footer, row.footer);
    }
    // Both outputs are optional.
    EXPECT_EQ(Qx::numberStrValue(u"No.12-B"_s), u"12"_s);
}

TEST(SerialNumberSplit, GivesNothingAndLeavesTheOutputsWithoutADigit)
{
    for (const QString &text : { QString(), u""_s, u"abc"_s, u"１２"_s }) {
        // The filler text tells outputs that were left alone from outputs that were set to empty.
        QString head = u"kept"_s, footer = u"kept"_s;
        EXPECT_TRUE(Qx::numberStrValue(text, &head, &footer).isNull()) << text.toStdString();
        EXPECT_EQ(head, u"kept"_s);
        EXPECT_EQ(footer, u"kept"_s);
    }
}

TEST(ColumnLetters, CountInBase26WithoutZeroUpToZZ)
{
    // There is no digit for zero, so each place counts from 1. For 53, (53 - 1) / 26 = 2 gives B
    // and (53 - 1) % 26 = 0 gives A. Two letters end at 26 + 26 * 26 = 702; numbers beyond that
    // stay at ZZ, and those below 1 at A.
    const std::pair<int, QString> cases[] = { { -3, u"A"_s }, { 0, u"A"_s }, { 1, u"A"_s }, { 26, u"Z"_s },
        { 27, u"AA"_s }, { 52, u"AZ"_s }, { 53, u"BA"_s }, { 701, u"ZY"_s }, { 702, u"ZZ"_s }, { 703, u"ZZ"_s } };
    for (const auto &[column, letters] : cases)
        EXPECT_EQ(Qx::stringWithExcelColumn(column), letters) << column;
}

TEST(FloatText, KeepsTwoDecimalsAndDropsTrailingZeros)
{
    // Zeros are dropped only after the point, so 100 stays whole. Rounding comes first: 1.004
    // becomes 1.00 and then 1, and -0.001 becomes -0.00 and then -0, keeping its sign.
    const std::pair<double, QString> cases[]
        = { { 2, u"2"_s }, { 100, u"100"_s }, { 1.5, u"1.5"_s }, { 1.25, u"1.25"_s }, { 10.1, u"10.1"_s },
              { 0.1, u"0.1"_s }, { 3.14159, u"3.14"_s }, { 1.004, u"1"_s }, { -0.001, u"-0"_s }, { -2.5, u"-2.5"_s },
              // printf rounds the exact binary value, ties to even: 0.125 is exact, 2.675 lies below 2.675.
              { 0.125, u"0.12"_s }, { 0.375, u"0.38"_s }, { 2.675, u"2.67"_s } };
    // With a decimal comma in force, formatting that followed the C locale would give "1,5" and
    // fail.
    const GermanNumbers german;
    for (const auto &[value, text] : cases)
        EXPECT_EQ(Qx::stringWithFloat(value), text) << value;
}

TEST(ThousandsText, GroupsByThousandsAndRoundsHalfToEven)
{
    const GermanNumbers german;
    // This form has two decimals and writes a plus before positive values; zero gets no sign.
    EXPECT_EQ(Qx::stringWithThousands(1234567.891), u"+1,234,567.89"_s);
    EXPECT_EQ(Qx::stringWithThousands(-1234.5), u"-1,234.50"_s);
    EXPECT_EQ(Qx::stringWithThousands(0), u"0.00"_s);
    // 0.125 and 0.375 are exact in binary and so are true ties: one goes down to 0.12 and the
    // other up to 0.38, each ending in an even digit.
    EXPECT_EQ(Qx::stringWithThousands(0.125), u"+0.12"_s);
    EXPECT_EQ(Qx::stringWithThousands(0.375), u"+0.38"_s);
    // The sign is dropped here, while the count below keeps a minus but adds no plus.
    EXPECT_EQ(Qx::stringWithUnThousands(-1234.5), u"1,234.50"_s);
    EXPECT_EQ(Qx::thousandWithCount(-1234567), u"-1,234,567"_s);
    EXPECT_EQ(Qx::thousandWithCount(999), u"999"_s);
    // A price of zero has two decimals, but other prices have four and lose their sign.
    EXPECT_EQ(Qx::thousandWithPrice(0), u"0.00"_s);
    EXPECT_EQ(Qx::thousandWithPrice(-12.5), u"12.5000"_s);
    EXPECT_EQ(Qx::thousandWithPrice(1234.56789), u"1,234.5679"_s);
}

TEST(TextCompare, UpperCasesBothSides)
{
    EXPECT_TRUE(Qx::isEqualIgnoreCase(u"Label"_s, u"LABEL"_s));
    EXPECT_TRUE(Qx::isEqualIgnoreCase(u"straße"_s, u"STRASSE"_s)); // "ß" upper-cases to "SS"
    EXPECT_TRUE(Qx::isEqualIgnoreCase(u""_s, u""_s));
    // QString's own == finds an empty and a null string equal, so this result needs a separate
    // look at null.
    EXPECT_FALSE(Qx::isEqualIgnoreCase(u""_s, QString()));
    EXPECT_FALSE(Qx::isEqualIgnoreCase(u"label"_s, u"labels"_s));
}

TEST(TextDigest, IsMD5OfTheUtf8BytesUpToTheFirstNul)
{
    // Digests from md5sum over the same bytes.
    EXPECT_EQ(Qx::MD5(u""_s), u"D41D8CD98F00B204E9800998ECF8427E"_s);
    EXPECT_EQ(Qx::MD5(u"a"_s), u"0CC175B9C0F1B6A831C399E269772661"_s);
    // The literal holds all four characters, including the NUL, yet the digest is that of "a"
    // alone.
    EXPECT_EQ(Qx::MD5(u"a\0bc"_s), u"0CC175B9C0F1B6A831C399E269772661"_s);
    EXPECT_EQ(Qx::MD5(u"中文"_s), u"A7BAC2239FCDCB3A067903D8077C4A07"_s);
}

TEST(TextUuid, IsNewUpperCaseAndHyphenated)
{
    const QString first = Qx::UUID();
    EXPECT_TRUE(
        QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s).match(first).hasMatch())
        << first.toStdString();
    // A second call must give a new value.
    EXPECT_NE(Qx::UUID(), first);
}

TEST(TextTrim, TakesSpacesOrLineBreaksOffTheEnds)
{
    // The line break is no space here, so it stops the trim at the end and shields the no-break
    // space before it. In the next check a no-break space at the start does go.
    EXPECT_EQ(Qx::withoutSpace(u" \t\u3000a b\u00A0\n"_s), u"a b\u00A0\n"_s);
    EXPECT_EQ(Qx::withoutSpace(u"\u00A0 a \u2028"_s), u"a \u2028"_s);
    // Carriage return, vertical tab and the Unicode line ends all count as breaks, but the spaces
    // next to them stay.
    EXPECT_EQ(Qx::withoutEnter(u"\r\n\u2028 a \u0085\n\v"_s), u" a "_s);
    EXPECT_EQ(Qx::withoutEnter(u"\ta\t"_s), u"\ta\t"_s);
    EXPECT_EQ(Qx::withoutSpace(u" \t "_s), u""_s);
}

TEST(PrefixedNumbers, ReadDigitsAfterThePrefixAndSaturate)
{
    constexpr quint64 largest = std::numeric_limits<quint64>::max();
    // Reading stops at the first character that is no digit, so "0x1G" gives 1 and "0xG1" gives 0.
    // The prefix may be in either case but must come first. The last row is 2^64, one more than
    // fits, and stays at the largest value.
    const std::pair<QString, quint64> hexCases[]
        = { { u"0x"_s, 0 }, { u"0x1G"_s, 1 }, { u"0XfF"_s, 255 }, { u"0xG1"_s, 0 }, { u"12"_s, 0 }, { u"x0x1"_s, 0 },
              { u"0xFFFFFFFFFFFFFFFF"_s, largest }, { u"0x10000000000000000"_s, largest } };
    for (const auto &[text, value] : hexCases)
        EXPECT_EQ(Qx::hex(text), value) << text.toStdString();
    // The 2 ends "0B1121" after the digits 11, which is 3. A one and 64 zeros is again 2^64.
    const std::pair<QString, quint64> binaryCases[] = { { u"0b"_s, 0 }, { u"0b101"_s, 5 }, { u"0B1121"_s, 3 },
        { u"0x101"_s, 0 }, { u"0b"_s + QString(64, u'1'), largest }, { u"0b1"_s + QString(64, u'0'), largest } };
    for (const auto &[text, value] : binaryCases)
        EXPECT_EQ(Qx::binary(text), value) << text.toStdString();
}

TEST(BoolText, IsYesOrNo)
{
    EXPECT_EQ(Qx::stringWithBool(true), u"yes"_s);
    EXPECT_EQ(Qx::stringWithBool(false), u"no"_s);
}

TEST(BoolText, ReadsTheFirstLetterOrDigitAfterBlanksSignAndZeros)
{
    // In " +007" the blank, the sign and the zeros are passed over and the 7 decides.
    for (const QString &yes : { u"YES"_s, u"yes"_s, u"true"_s, u"T"_s, u" +007"_s, u"1"_s, u"-2"_s })
        EXPECT_TRUE(Qx::boolWithString(yes)) << yes.toStdString();
    // In " 0x1" the x is what follows the zero, and it is no yes; the 1 behind it is not looked
    // at. "000" has nothing left to decide on.
    for (const QString &no : { u"NO"_s, u"no"_s, u"false"_s, u""_s, u"000"_s, u" 0x1"_s, u"a"_s, QString() })
        EXPECT_FALSE(Qx::boolWithString(no)) << no.toStdString();
}
