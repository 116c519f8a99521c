/*
 * Turns typed or stepped numbers into the values that elements store, by parsing, rounding and
 * clamping. The functions keep no state between calls, and the size limits depend on the frame
 * passed in.
 */
#include "editor/panel/ElementValueLimits.h"

#include "base/foundation/StringFloat.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ElementValueLimits {

int typedInteger(const QString &text)
{
    // Takes leading blanks, a sign and digits and ignores the rest: " -5mm" gives -5 and "12.7"
    // gives 12.
    static const QRegularExpression number(u"^\\s*[+-]?\\d+"_s);
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const QString digits = match.captured().trimmed();
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    // The pattern guarantees digits, so a failed conversion means the number is too long even for
    // 64 bits; its sign picks the end of the range.
    if (!ok)
        return digits.startsWith(u'-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return int(std::clamp<qlonglong>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int dateOffset(int entered)
{
    return std::clamp(entered, -maxDateOffset, maxDateOffset);
}

std::optional<int> degreeOffset(int entered)
{
    if (entered == 0)
        return std::nullopt;
    return std::clamp(entered, -maxDegreeOffset, maxDegreeOffset);
}

double degreeStepperValue(int degreeOffset)
{
    return degreeOffset > 0 ? degreeOffset - 1 : degreeOffset;
}

int degreeOffsetFromStepper(double stepperValue)
{
    const int value = int(std::lround(stepperValue));
    return value >= 0 ? value + 1 : value;
}

double charSpace(double entered)
{
    return std::min(std::round(entered * 100) / 100, maxTextSpace);
}

QString fixedLineSpace(double entered)
{
    return Qx::stringWithFixed(std::min(entered, maxTextSpace), 2);
}

uint threshold(int entered)
{
    // A negative number wraps to a huge unsigned one: -1 becomes 4294967295 and so ends at 255.
    return uint(entered) < 255 ? uint(entered) : 255;
}

double dashGap(float entered, const KsRect &frame)
{
    const float longer = std::max(float(frame.width), float(frame.height));
    // The upper limit is applied last and wins: with a longer side of 0.6 the result is 0.2, below
    // the 0.25 minimum.
    return std::min(std::max(entered, 0.25f), longer / 3);
}

double lineWidth(float entered, const KsRect &frame)
{
    const float shorter = std::min(float(frame.width), float(frame.height));
    // Here the minimum wins instead: a shorter side of 0.4 allows 0.2, but 0.25 is returned.
    return std::max(std::min(entered, shorter * 0.5f), 0.25f);
}

double cornerWidth(float entered, const KsRect &frame, double lineWidth)
{
    const float shorter = std::min(float(frame.width), float(frame.height));
    // Half the line width is taken off: a shorter side of 10 with a line of 1 allows 4.5.
    return std::min(double(entered), double(shorter * 0.5f) - lineWidth * 0.5);
}

int tableCount(int entered)
{
    return std::clamp(entered, 1, maxTableCount);
}

QString tableSize(float entered)
{
    return Qx::stringWithFixed(std::max(entered, 1.0f), 3);
}

} // namespace ElementValueLimits
