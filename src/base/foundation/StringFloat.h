#pragma once

#include <QString>

// Numbers as the short texts that labels and files carry. Both are locale-independent.
namespace Qx {

// The value with the given number of decimals, rounded as printf's "%.Nf" rounds (the exact binary value,
// ties to even), with a "." as the decimal point whatever the locale: 2.5 with 0 decimals is "2".
QString stringWithFixed(double value, int decimals);

// The value with two decimals, then without trailing zeros: 2 is "2", 1.5 "1.5", 1.004 "1", -0.001 "-0".
QString stringWithFloat(double value);

} // namespace Qx
