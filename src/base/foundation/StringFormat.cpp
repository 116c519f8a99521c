#include "base/foundation/StringFormat.h"

namespace Qx {

QString stringWithExcelColumn(int column)
{
    if (column <= 1)
        return QStringLiteral("A");
    if (column <= 26)
        return QString(QChar(u'A' + column - 1));
    if (column > 702)
        return QStringLiteral("ZZ");
    const int quotient = column / 26;
    const int remainder = column % 26;
    if (remainder == 0)
        return QString(QChar(u'A' + quotient - 2)) + u'Z';
    return QString(QChar(u'A' + quotient - 1)) + QChar(u'A' + remainder - 1);
}

} // namespace Qx
