#pragma once

#include <QString>

// Amounts and counts with thousands grouped. The separators are "," and "." whatever the locale, and the last
// decimal is rounded half to even.
namespace Qx {

// "#,##0.00" with a "+" in front of a value above 0: 1234.5 is "+1,234.50", -2 is "-2.00".
QString stringWithThousands(double value);
// "#,##0.00" of the absolute value.
QString stringWithUnThousands(double value);
// "#,##0".
QString thousandWithCount(int count);
// "#,##0.0000" of the absolute value, "0.00" for 0.
QString thousandWithPrice(double value);

} // namespace Qx
