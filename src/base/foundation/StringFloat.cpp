#include "base/foundation/StringFloat.h"

#include <array>
#include <charconv>

using namespace Qt::StringLiterals;

namespace Qx {

QString stringWithFixed(double value, int decimals)
{
    // Room for the 309 integer digits of the largest double, the sign, the point and the decimals.
    std::array<char, 400> buffer {};
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, std::clamp(decimals, 0, 60));
    if (result.ec != std::errc())
        return {};
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString stringWithFloat(double value)
{
    QString text = stringWithFixed(value, 2);
    if (text.endsWith(u"00"_s))
        text.chop(3);
    else if (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

} // namespace Qx
