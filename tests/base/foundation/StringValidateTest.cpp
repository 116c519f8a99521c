/*
 * Checks which texts count as digits, letters or Chinese, and which identity numbers are accepted.
 * Each text runs through all the character tests at once, so a row shows where they disagree. The
 * identity tests cover the check itself and then the birth date and sex, which are read from fixed
 * places in the number and have their own answers for input that does not fit.
 */
#include "base/foundation/StringValidate.h"

#include "support/KsTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TextTests, MatchTheWholeText)
{
    // number, hasNumber, english, chinese, hasChinese, numberAndEnglish, word characters
    const struct
    {
        QString text;
        // The digit tests differ on purpose-made input: a full-width digit is no number, yet it
        // counts as containing one and as a word character. "a1\nb" contains a 1 but fails
        // hasNumber, because the whole text has to match and the line break is not matched.
        bool number, hasNumber, english, chinese, hasChinese, numberAndEnglish, word;
    } cases[] = {
        { u"123"_s, true, true, false, false, false, true, true },
        { u"１"_s, false, true, false, false, false, false, true },
        { u"a1\nb"_s, false, false, false, false, false, false, false },
        { u"1\r"_s, false, false, false, false, false, false, false }, // "." matches no carriage return either
        { u"abc"_s, false, false, true, false, false, true, true },
        { u"aB3"_s, false, true, false, false, false, true, true },
        { u"中文"_s, false, false, false, true, true, false, true },
        { u"中a"_s, false, false, false, false, true, false, true },
        { u"龦"_s, false, false, false, false, false, false, true }, // U+9FA6, just past the range
        { u"\U00020000"_s, false, false, false, false, false, false, true },
        { u"a_b"_s, false, false, false, false, false, false, true },
        { u"é"_s, false, false, false, false, false, false, true },
        { u"a b"_s, false, false, false, false, false, false, false },
        { u""_s, false, false, false, false, false, false, false },
    };
    for (const auto &row : cases) {
        // Names the text in a failure, since the seven checks below look alike for each row.
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(Qx::isNumber(row.text), row.number);
        EXPECT_EQ(Qx::hasNumber(row.text), row.hasNumber);
        EXPECT_EQ(Qx::isEnglish(row.text), row.english);
        EXPECT_EQ(Qx::isChinese(row.text), row.chinese);
        EXPECT_EQ(Qx::hasChinese(row.text), row.hasChinese);
        EXPECT_EQ(Qx::isNumberAndEnglish(row.text), row.numberAndEnglish);
        EXPECT_EQ(Qx::isNumberAndEnglishAndUnderLine(row.text), row.word);
    }
}

// The long form is six digits of region, eight of birth date, three of sequence and a check
// character; the short form has a two-digit year and no check character. For 11010519491231002 the
// weighted sum is 167, and 167 % 11 = 2 stands for X. Blanks around the number are ignored and the
// X may be in lower case.
TEST(IdentityNumber, ChecksRegionBirthDateAndCheckCharacter)
{
    // The check characters were worked out separately with the MOD 11-2 weights.
    const std::pair<QString, bool> cases[] = {
        { u"11010519491231002X"_s, true },
        { u"11010519491231002x"_s, true },
        { u" 11010519491231002X\n"_s, true },
        { u"440300199602291239"_s, true }, // 29 February 1996
        { u"110105190002290017"_s, true }, // 1900 counts as a leap year
        { u"110105190102290014"_s, false }, // 29 February 1901
        { u"110105194912310021"_s, false }, // wrong check character
        { u"110105200001011238"_s, false }, // born 2000
        { u"991051949123100212"_s, false }, // no such region
        { u"110105000229123"_s, true }, // the older form, 29 February 1900
        { u"110105010229123"_s, false },
        { u"110105491231002"_s, true },
        { u"11010549123100"_s, false },
        { u"1101051949123100X2"_s, false },
    };
    // In the short form the year is taken as 19xx: 000229 is 29 February 1900 and passes, 010229
    // is the same day in 1901 and does not.
    for (const auto &[number, valid] : cases)
        EXPECT_EQ(Qx::isIDCard(number), valid) << number.toStdString();
}

TEST(IdentityNumber, GivesBirthDateAndSex)
{
    EXPECT_EQ(Qx::birthDateFromIDCard(u"11010519491231002X"_s).date(), QDate(1949, 12, 31));
    EXPECT_EQ(Qx::birthDateFromIDCard(u"11010519491231002X"_s).time(), QTime(0, 0));
    // A day that does not exist gives an invalid date, and so does a number of 17 characters.
    EXPECT_FALSE(Qx::birthDateFromIDCard(u"110105190102290014"_s).isValid());
    EXPECT_FALSE(Qx::birthDateFromIDCard(u"11010519491231002"_s).isValid());

    // The seventeenth character decides: the even 2 gives 女, and the odd 3 in the next number
    // gives 男.
    EXPECT_EQ(Qx::sexFromIDCard(u"11010519491231002X"_s), u"女"_s);
    EXPECT_EQ(Qx::sexFromIDCard(u"440300199602291239"_s), u"男"_s);
    // A letter in that place counts as even, so the sex is given although the number itself would
    // not pass the check.
    EXPECT_EQ(Qx::sexFromIDCard(u"1101051949123100AX"_s), u"女"_s);
    // With the wrong length the result is null, not one of the two words.
    EXPECT_TRUE(Qx::sexFromIDCard(u"11010519491231002"_s).isNull());
}
