#pragma once

#include <QVariant>

namespace Qx {

// Whether the value holds a number of any C++ type, a bool included: what the app compares by value, so that
// 5, 5u and 5.0 are one value while the text "5" is another.
bool isNumberValue(const QVariant &value);

} // namespace Qx
