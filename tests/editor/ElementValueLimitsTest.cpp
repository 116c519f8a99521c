/*
 * Checks the plain functions that turn a typed or stepped number into one within its bounds. Text
 * is first read as an integer, sizes are then bounded by the element's frame, and the other values
 * by fixed limits. The last test covers the two conversions between a stepper position and a step,
 * which must agree on skipping zero.
 */
#include "editor/panel/ElementValueLimits.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace Limits = ElementValueLimits;

TEST(ElementValueLimits, TheWholeNumberAtTheStartCountsAndAnythingElseReadsZero)
{
    EXPECT_EQ(Limits::typedInteger(u" -25"_s), -25);
    EXPECT_EQ(Limits::typedInteger(u"12.9"_s), 12);
    EXPECT_EQ(Limits::typedInteger(u"99999999999999"_s), std::numeric_limits<int>::max());
    EXPECT_EQ(Limits::typedInteger(u"abc"_s), 0);
}

TEST(ElementValueLimits, SizeBoundsFollowTheFrame)
{
    const KsRect line { 0, 0, 30, 0.5 };
    // The line is 30 long, so 50 is cut to a third of it, 10, while 0.1 is raised to the floor of
    // 0.25.
    EXPECT_DOUBLE_EQ(Limits::dashGap(0.1f, line), 0.25);
    EXPECT_DOUBLE_EQ(Limits::dashGap(50, line), 10);
    // On a tiny line the upper bound wins over the lower one, worked in single precision.
    EXPECT_DOUBLE_EQ(Limits::dashGap(5, { 0, 0, 0.6, 0.6 }), double(0.6f / 3));

    const KsRect box { 0, 0, 20, 10 };
    // Half the shorter side, 10 / 2 = 5, is the ceiling here; with 1 as third argument the corner
    // stops at 4.5.
    EXPECT_DOUBLE_EQ(Limits::lineWidth(8, box), 5);
    EXPECT_DOUBLE_EQ(Limits::lineWidth(0, box), 0.25);
    EXPECT_DOUBLE_EQ(Limits::cornerWidth(9, box, 1), 4.5);
    EXPECT_DOUBLE_EQ(Limits::cornerWidth(2, box, 1), 2);
}

TEST(ElementValueLimits, EnteredValuesAreCutToTheirBounds)
{
    EXPECT_EQ(Limits::threshold(300), 255u);
    EXPECT_EQ(Limits::threshold(255), 255u);
    // A negative number ends at the top, not at 0.
    EXPECT_EQ(Limits::threshold(-1), 255u);
    EXPECT_EQ(Limits::threshold(0), 0u);
    EXPECT_EQ(Limits::dateOffset(12000), 9999);
    EXPECT_EQ(Limits::degreeOffset(-25), -10);
    // Zero is no valid step, so the result is empty rather than a bound.
    EXPECT_EQ(Limits::degreeOffset(0), std::nullopt);
    EXPECT_DOUBLE_EQ(Limits::charSpace(2.125), 2.13);
    EXPECT_DOUBLE_EQ(Limits::charSpace(15), 10);
    EXPECT_EQ(Limits::fixedLineSpace(12), u"10.00"_s);
    EXPECT_EQ(Limits::tableCount(-2), 1);
    EXPECT_EQ(Limits::tableCount(15), 10);
    EXPECT_EQ(Limits::tableSize(0.2f), u"1.000"_s);
}

TEST(ElementValueLimits, TheStepStepperNeverWritesZero)
{
    // Stepper values -10 ... -1 are those steps, 0 ... 9 are 1 ... 10.
    EXPECT_EQ(Limits::degreeOffsetFromStepper(-1), -1);
    EXPECT_EQ(Limits::degreeOffsetFromStepper(0), 1);
    EXPECT_EQ(Limits::degreeOffsetFromStepper(9), 10);
    EXPECT_DOUBLE_EQ(Limits::degreeStepperValue(1), 0);
    EXPECT_DOUBLE_EQ(Limits::degreeStepperValue(-1), -1);
}
