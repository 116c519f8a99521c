#pragma once

#include "document/elements/KsRect.h"

#include <QString>

#include <optional>

// The values that the element sections of the property panel write for what the user entered or stepped
// to: each bound in one place, so that the rows, the alerts and their tests agree. Lengths in mm.
namespace ElementValueLimits {

// A whole number typed into a value alert: the integer at the start of the text, 0 when it does not start
// with one, the nearest end of the int range beyond it.
int typedInteger(const QString &text);

inline constexpr int maxDateOffset = 9999;
inline constexpr int maxDegreeOffset = 10;
inline constexpr double maxTextSpace = 10;
inline constexpr int maxTableCount = 10;

int dateOffset(int entered);
// Nothing for 0, which is no step at all.
std::optional<int> degreeOffset(int entered);
// The step stepper skips 0: its values -10 ... -1 stand for those steps and 0 ... 9 for 1 ... 10.
double degreeStepperValue(int degreeOffset);
int degreeOffsetFromStepper(double stepperValue);

// Two decimals, halves away from zero, at most 10.
double charSpace(double entered);
// The fixed line spacing as the text the element keeps.
QString fixedLineSpace(double entered);

// 0 to 255; a negative entry counts as too large.
uint threshold(int entered);
// The size limits are worked in single precision from the element's frame.
double dashGap(float entered, const KsRect &frame);
double lineWidth(float entered, const KsRect &frame);
double cornerWidth(float entered, const KsRect &frame, double lineWidth);

int tableCount(int entered);
// A row height or column width as the table keeps it: at least 1 mm, three decimals.
QString tableSize(float entered);

} // namespace ElementValueLimits
