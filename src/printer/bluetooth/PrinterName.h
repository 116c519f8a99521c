#pragma once

#include <QString>

namespace Qx {

// Whether an advertised Bluetooth name is one of the maker's printers: the part after the last "-" is at least
// eight decimal digits, and its fourth digit, the check digit, is 0 or the one that the check rule computes from
// the other digits. The rule is the setting printer/nameCheckRule; without one only check digit 0 passes.
bool isMyPrinterName(const QString &name);

// The same with the rule given: weights separated by commas, taken in turn for the digits other than the check
// digit, left to right, and repeated when there are more digits than weights; the check digit is the weighted
// sum modulo 10. An empty or unreadable rule lets only check digit 0 pass.
bool isMyPrinterName(const QString &name, const QString &checkRule);

} // namespace Qx
