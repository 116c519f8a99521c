/*
 * Stateless conversions between QString and numbers, flags, digests and column letters, with
 * trimming and comparison. Both trimming functions run one loop with different character tests,
 * and both prefixed-number readers run one parser with a different letter and base. Input that
 * can't be used yields an ordinary value such as 0, -1 or false, so callers can't tell "0x0" from
 * a text without the prefix.
 */
#include "base/foundation/StringFormat.h"

#include <QCryptographicHash>
#include <QUuid>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool isSpaceOrTab(QChar c)
{
    // The tab is a control character, outside the space separator category, so it needs its own
    // test.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isLineBreak(QChar c)
{
    return (c >= u'\n' && c <= u'\r') || c == u'\u0085' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString trimmedBy(const QString &text, bool (*trims)(QChar))
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && trims(text.at(begin)))
        ++begin;
    // The bound matters for a text made up wholly of trimmed characters: begin has then reached
    // end, and the result is empty.
    while (end > begin && trims(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// Reads the digits after a two-character prefix; a value too large for 64 bits saturates, as strtoull does.
quint64 prefixedValue(const QString &text, QChar prefixLetter, int base)
{
    if (text.size() <= 2 || text.at(0) != u'0' || text.at(1).toLower() != prefixLetter)
        return 0;
    constexpr quint64 largest = std::numeric_limits<quint64>::max();
    quint64 value = 0;
    for (qsizetype i = 2; i < text.size(); ++i) {
        const int digit = Qx::hexDigitValue(text.at(i));
        // The digit reader accepts hexadecimal digits whatever the base, so the base is tested
        // here: "0b1012" stops at the 2 and gives 5.
        if (digit < 0 || digit >= base)
            break;
        // Tested before multiplying, because unsigned arithmetic would wrap silently. After "0x"
        // sixteen F digits just fit; one more digit returns the largest value.
        if (value > (largest - quint64(digit)) / quint64(base))
            return largest;
        value = value * quint64(base) + quint64(digit);
    }
    return value;
}

} // namespace

namespace Qx {

bool isEqualIgnoreCase(const QString &text, const QString &other)
{
    // QString treats null and empty as equal, so a null other text has to be refused separately.
    return !other.isNull() && text.toUpper() == other.toUpper();
}

QString UUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString MD5(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

QString withoutSpace(const QString &text)
{
    return trimmedBy(text, isSpaceOrTab);
}

QString withoutEnter(const QString &text)
{
    return trimmedBy(text, isLineBreak);
}

quint64 hex(const QString &text)
{
    return prefixedValue(text, u'x', 16);
}

quint64 binary(const QString &text)
{
    return prefixedValue(text, u'b', 2);
}

int hexDigitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

QString stringWithBool(bool value)
{
    return value ? u"yes"_s : u"no"_s;
}

bool boolWithString(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    if (at < text.size() && (text.at(at) == u'+' || text.at(at) == u'-'))
        ++at;
    // "-0012" is decided by its 1 and is true; "+00" runs out of characters here and is false.
    while (at < text.size() && text.at(at) == u'0')
        ++at;
    if (at == text.size())
        return false;
    const QChar first = text.at(at);
    return first == u'Y' || first == u'y' || first == u'T' || first == u't' || (first >= u'1' && first <= u'9');
}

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
    // Column letters have no zero, so a multiple of 26 ends in "Z" and takes one from the first
    // letter: 52 gives quotient 2 and "AZ", while 28 gives 1 and 2, "AB".
    if (remainder == 0)
        return QString(QChar(u'A' + quotient - 2)) + u'Z';
    return QString(QChar(u'A' + quotient - 1)) + QChar(u'A' + remainder - 1);
}

} // namespace Qx
