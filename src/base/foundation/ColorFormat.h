#pragma once

#include <QColor>
#include <QString>

// Colours from the hexadecimal texts that labels, settings and screens use.
namespace Qx {

// "RRGGBB" or "RRGGBBAA" (alpha last, unlike Qt's "#AARRGGBB"), optionally after "0x" or "#", in either case,
// with blanks around it. Any other length gives the clear colour (all components 0). Each pair is read from
// its leading hexadecimal digits, so "3G" is 3 and a pair that starts with no such digit is 0.
QColor colorWithHex(const QString &text);

} // namespace Qx
