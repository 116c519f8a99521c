/*
 * Judges a name by what follows its last "-", testing length and digits before it looks at the
 * fifth one.
 */
#include "printer/wifi/WiFiPrinterName.h"

#include <QStringList>

namespace {

constexpr qsizetype leastDigits = 9;
constexpr qsizetype markDigit = 4;

bool isDecimalDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

namespace Qx {

bool isMyWiFiPrinterName(const QString &name)
{
    const QStringList parts = name.toUpper().split(u'-');
    if (parts.size() < 2)
        return false;
    const QString &serial = parts.last();
    if (serial.size() < leastDigits || !isDecimalDigits(serial))
        return false;
    // "P-123456789" passes with a 5 here, "P-123446789" fails with a 4.
    return serial.at(markDigit) >= u'5';
}

} // namespace Qx
