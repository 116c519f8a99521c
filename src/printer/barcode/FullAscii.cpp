/*
 * Replaces each character with itself or with a shift and a letter, chosen by range tests in
 * rising order. The whole text is searched first for a character above 127, so the range tests
 * meet only codes of 0 to 127. The same search supplies the character named in the failure
 * message.
 */
#include "printer/barcode/FullAscii.h"

using namespace Qt::StringLiterals;

namespace Qx::FullAscii {

namespace {

// The letter counts from 0 for A, so 20 gives U.
QString shifted(QChar shift, int letter)
{
    const QChar pair[] = { shift, QChar(u'A' + letter) };
    return QString(pair, 2);
}

QString expanded(char16_t c, const Shifts &s)
{
    if (c == 0)
        return shifted(s.percent, u'U' - u'A');
    if (c <= 26)
        return shifted(s.dollar, c - 1);
    if (c <= 31)
        return shifted(s.percent, c - 27);
    if (c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || s.plain.contains(QChar(c)))
        return QString(QChar(c));
    // Space and digits have returned above, so the rest up to "/" starts at "!": "!" gives A and
    // "/" gives O.
    if (c <= u'/')
        return shifted(s.slash, c - u'!');
    if (c == u':')
        return shifted(s.slash, u'Z' - u'A');
    // The percent letters continue after A to E, used for 27 to 31: ";" gives F, "[" K and "{" P.
    if (c <= u'?')
        return shifted(s.percent, c - u';' + 5);
    if (c == u'@')
        return shifted(s.percent, u'V' - u'A');
    if (c <= u'_')
        return shifted(s.percent, c - u'[' + 10);
    if (c == u'`')
        return shifted(s.percent, u'W' - u'A');
    if (c <= u'z')
        return shifted(s.plus, c - u'a');
    return shifted(s.percent, c - u'{' + 15);
}

std::optional<QChar> firstBeyondAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 127)
            return c;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> expand(const QString &text, const Shifts &shifts)
{
    if (firstBeyondAscii(text))
        return std::nullopt;
    QString result;
    for (const QChar c : text)
        result += expanded(c.unicode(), shifts);
    return result;
}

QString error(const QString &text)
{
    return u"Requested content contains a non-encodable character: '%1'"_s.arg(
        firstBeyondAscii(text).value_or(QChar()));
}

} // namespace Qx::FullAscii
