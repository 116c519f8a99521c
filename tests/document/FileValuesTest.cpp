/*
 * Checks how text from label files becomes numbers and flags. The leading part that can be read
 * counts, the rest is ignored, and text without a number gives 0.
 */
#include "document/file/FileValues.h"

#include "support/KsDecimalCommaLocale.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

TEST(FileValues, IntegersTakeTheLeadingDigitsAndStopAtTheLimits)
{
    EXPECT_EQ(Ks::integerValue(u"  -42px"_s), -42);
    EXPECT_EQ(Ks::integerValue(u"+7"_s), 7);
    EXPECT_EQ(Ks::integerValue(u"x7"_s), 0);
    EXPECT_EQ(Ks::integerValue(QString()), 0);
    EXPECT_EQ(Ks::integerValue(u"99999999999"_s), std::numeric_limits<qint32>::max());
    EXPECT_EQ(Ks::integerValue(u"-99999999999"_s), std::numeric_limits<qint32>::min());
    EXPECT_EQ(Ks::longValue(u"99999999999"_s), 99999999999LL);
    EXPECT_EQ(Ks::longValue(u"-99999999999999999999"_s), std::numeric_limits<qint64>::min());
}

TEST(FileValues, RealsAreReadInSinglePrecisionWhateverTheLocale)
{
    KsTest::DecimalCommaLocale comma;
    // The float nearest to 25.4, widened to double; a reading in double precision would fail here.
    EXPECT_EQ(Ks::realValue(u"25.400"_s), 25.399999618530273);
    EXPECT_EQ(Ks::realValue(u" -1.5e2mm"_s), -150.0);
    EXPECT_EQ(Ks::realValue(u".5"_s), 0.5);
    EXPECT_EQ(Ks::realValue(u"5."_s), 5.0);
    EXPECT_EQ(Ks::realValue(u"3e"_s), 3.0);
    EXPECT_EQ(Ks::realValue(u"1,5"_s), 1.0);
    EXPECT_EQ(Ks::realValue(u"abc"_s), 0.0);
    EXPECT_EQ(Ks::realValue(u"inf"_s), 0.0);
    // Beyond the float range of about 3.4e38, so it overflows to infinity, while the word inf
    // above is not a number.
    EXPECT_EQ(Ks::realValue(u"1e99"_s), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Ks::millimetreText(2.5), u"2.500"_s);
    // Three decimals round the single precision error away.
    EXPECT_EQ(Ks::millimetreText(Ks::realValue(u"25.4"_s)), u"25.400"_s);
}

TEST(FileValues, FlagsAreTrueForYesTrueAndNonZeroDigits)
{
    // Signs and leading zeros are passed over, so -007 counts by its 7.
    for (const QString &text : { u"yes"_s, u"YES"_s, u"true"_s, u" t"_s, u"1"_s, u"-007"_s, u"+9"_s })
        EXPECT_TRUE(Ks::boolValue(text)) << text.toStdString();
    for (const QString &text : { u"no"_s, u"0"_s, u"000"_s, u""_s, u"false"_s, u"on"_s })
        EXPECT_FALSE(Ks::boolValue(text)) << text.toStdString();
}
