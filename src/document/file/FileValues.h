#pragma once

#include <QString>

// The lenient readings of the texts in a label file: each takes what it can from the start of the text and
// never depends on the locale. A text that holds no value gives 0 or false, never a failure.
namespace Ks {

// Leading white space, an optional sign, decimal digits up to the first other character; 0 without digits.
// A value out of range stops at the largest or smallest value of the width.
qint32 integerValue(const QString &text);
qint64 longValue(const QString &text);

// A decimal number with optional fraction and exponent after leading white space, read in single precision
// and widened, so that "25.400" gives 25.399999618530273; 0 without a number, infinity past the float range.
double realValue(const QString &text);

// True when the text, after leading white space, an optional sign and leading zeros, begins with Y, y, T, t
// or a digit 1 to 9: "yes" is true, "no" and "0" false.
bool boolValue(const QString &text);

// Millimetres as written in the file: three decimals with a point.
QString millimetreText(double value);

// The name of a label's own file moved to the label's file name: what comes before the extension, or before
// the number and extension of an inserted picture, becomes the file name. "old.1.png" in label "new" gives
// "new.1.png", "a.b.1.png" in label "a.b" stays; a name without a point gives the file name alone.
QString withLabelPrefix(const QString &name, const QString &fileName);

} // namespace Ks
