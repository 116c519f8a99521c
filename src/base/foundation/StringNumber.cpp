#include "base/foundation/StringNumber.h"

namespace {

// A longer run would no longer fit the counter the label document keeps.
constexpr qsizetype longestRun = 9;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

namespace Qx {

QString numberStrValue(const QString &text, QString *head, QString *footer)
{
    qsizetype last = text.size() - 1;
    while (last >= 0 && !isAsciiDigit(text.at(last)))
        --last;
    if (last < 0)
        return {};
    const qsizetype lowest = std::max<qsizetype>(0, last - (longestRun - 1));
    qsizetype first = last;
    while (first > lowest && isAsciiDigit(text.at(first - 1)))
        --first;
    if (head)
        *head = text.left(first);
    if (footer)
        *footer = text.mid(last + 1);
    return text.mid(first, last - first + 1);
}

} // namespace Qx
