/*
 * Formats numbers through ICU decimal patterns; the public functions choose the pattern and deal
 * with the sign around one shared helper.
 */
#include "base/foundation/StringThousands.h"

#include "base/foundation/IcuText.h"

#include <cmath>
#include <unicode/decimfmt.h>

using namespace Qt::StringLiterals;

namespace {

// The root locale's symbols are "," for grouping, "." for decimals and "-" for minus.
QString formatted(double value, const QString &pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    // The format adopts the symbols and deletes them, so they must not be freed here.
    auto *symbols = new icu::DecimalFormatSymbols(icu::Locale::getRoot(), status);
    const icu::DecimalFormat format(Qx::toIcu(pattern), symbols, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    format.format(value, text);
    return Qx::fromIcu(text);
}

} // namespace

namespace Qx {

QString stringWithThousands(double value)
{
    const QString text = formatted(value, u"#,##0.00"_s);
    // The sign follows the value before rounding, so 0.001 becomes "+0.00".
    return value > 0 ? u'+' + text : text;
}

QString stringWithUnThousands(double value)
{
    return formatted(std::fabs(value), u"#,##0.00"_s);
}

QString thousandWithCount(int count)
{
    return formatted(count, u"#,##0"_s);
}

QString thousandWithPrice(double value)
{
    // The test is for exact zero: 0.00001 still gets four decimals, "0.0000".
    return formatted(std::fabs(value), value == 0 ? u"#,##0.00"_s : u"#,##0.0000"_s);
}

} // namespace Qx
