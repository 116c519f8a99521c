#pragma once

#include <QString>

// Text formatting and tests over QString.
namespace Qx {

// Whether the two texts are equal once both are upper-cased; false when the other text is null.
bool isEqualIgnoreCase(const QString &text, const QString &other);

// A new random UUID, 36 characters in the 8-4-4-4-12 form, upper case.
QString UUID();

// The MD5 digest of the UTF-8 bytes of the text up to its first NUL, as 32 upper-case hexadecimal digits.
QString MD5(const QString &text);

// The text without spaces and tabs (Unicode space separators and U+0009) at both ends; line breaks stay.
QString withoutSpace(const QString &text);
// The text without line breaks (U+000A to U+000D, U+0085, U+2028, U+2029) at both ends.
QString withoutEnter(const QString &text);
// Both at once is QString::trimmed(), whose set of characters is exactly the union of the two.

// The value of a text "0x..." (or "0X...") read up to the first character that is no hexadecimal digit;
// the largest value when it does not fit, 0 for any other text.
quint64 hex(const QString &text);
// The same for "0b..." (or "0B...") and the digits 0 and 1.
quint64 binary(const QString &text);
// The value of one hexadecimal digit (0 to 9, a to f, A to F), -1 for any other character.
int hexDigitValue(QChar c);

// "yes" or "no".
QString stringWithBool(bool value);
// The text read as a flag: true when, after leading white space, an optional sign and leading zeros, it begins
// with Y, y, T, t or a digit 1 to 9. So "YES", "yes", "true" and "1" are true, and "NO", "no", "0" and the empty
// text false, where QVariant::toBool() would take every text but "", "0" and "false" as true.
bool boolWithString(const QString &text);

// Spreadsheet column letters of a 1-based column number: 1 is "A", 27 "AA", 702 "ZZ"; past 702 "ZZ", below 1 "A".
QString stringWithExcelColumn(int column);

} // namespace Qx
