/*
 * Reads a colour text by stripping its blanks and prefix and then taking two hexadecimal digits
 * per component; only a wrong length rejects it.
 */
#include "base/foundation/ColorFormat.h"

using namespace Qt::StringLiterals;

namespace Qx {

namespace {

// The text is upper-cased before it is read.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

int hexPair(QStringView pair)
{
    int value = 0;
    for (const QChar c : pair) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

QColor colorWithHex(const QString &text)
{
    // Upper-casing first lets one prefix test cover both 0x and 0X, and leaves hexDigit() only A
    // to F to check.
    QString digits = text.trimmed().toUpper();
    if (digits.startsWith(u"0X"_s))
        digits.remove(0, 2);
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    if (digits.size() != 6 && digits.size() != 8)
        return QColor::fromRgb(0, 0, 0, 0);
    const QStringView view(digits);
    // Six digits mean opaque: "#ff8000" becomes FF8000 and gives red 255, green 128, blue 0 and
    // alpha 255.
    const int alpha = digits.size() == 8 ? hexPair(view.mid(6, 2)) : 255;
    return QColor::fromRgb(hexPair(view.mid(0, 2)), hexPair(view.mid(2, 2)), hexPair(view.mid(4, 2)), alpha);
}

} // namespace Qx
