#pragma once

#include <QDateTime>
#include <QString>

// Tests of what a text consists of. The regular expressions are ICU's and must match the whole text; their "."
// matches no line break.
namespace Qx {

// One or more ASCII digits.
bool isNumber(const QString &text);
// Holds a decimal digit of any script (full-width digits count) and no line break.
bool hasNumber(const QString &text);
// One or more ASCII letters.
bool isEnglish(const QString &text);
// One or more characters, every one in U+4E00 to U+9FA5.
bool isChinese(const QString &text);
// Holds a character in U+4E00 to U+9FA5 and no line break.
bool hasChinese(const QString &text);
// One or more ASCII letters and digits.
bool isNumberAndEnglish(const QString &text);
// One or more word characters: letters of any script, marks, decimal digits, connector punctuation.
bool isNumberAndEnglishAndUnderLine(const QString &text);

// Whether the text, trimmed, is a citizen identity number: 15 digits of the older form, or 17 digits and a
// check character of a person born 1900 to 1999, with a known region and a real birth date.
bool isIDCard(const QString &text);
// The birth date in an 18-unit identity number; invalid for a shorter text or a date that does not exist.
QDateTime birthDateFromIDCard(const QString &text);
// "男" or "女" from the parity of unit 16 of an 18-unit identity number (a non-digit counts as even);
// null for a shorter text.
QString sexFromIDCard(const QString &text);

// hasString: is QString::contains.

} // namespace Qx
