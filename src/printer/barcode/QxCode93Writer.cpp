#include "printer/barcode/QxCode93Writer.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int maxCharacters = 107;

// The symbology's 47 characters; a, b, c and d stand for the shifts ($), (%), (/) and (+).
const QString characterSet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%abcd"_s;

// The run widths of each character of the set, in its order.
const char16_t *const characterWidths[] = {
    u"131112",
    u"111213",
    u"111312",
    u"111411",
    u"121113",
    u"121212",
    u"121311",
    u"111114",
    u"131211",
    u"141111",
    u"211113",
    u"211212",
    u"211311",
    u"221112",
    u"221211",
    u"231111",
    u"112113",
    u"112212",
    u"112311",
    u"122112",
    u"132111",
    u"111123",
    u"111222",
    u"111321",
    u"121122",
    u"131121",
    u"212112",
    u"212211",
    u"211122",
    u"211221",
    u"221121",
    u"222111",
    u"112122",
    u"112221",
    u"122121",
    u"123111",
    u"121131",
    u"311112",
    u"311211",
    u"321111",
    u"112131",
    u"113121",
    u"211131",
    u"121221",
    u"312111",
    u"311121",
    u"122211",
};

const QString startWidths = u"111141"_s;
// The stop pattern and its final bar.
const QString stopWidths = u"1111411"_s;

// A character of 0 to 127 in the symbology's own set.
QString fullAscii(char16_t c)
{
    const auto shifted = [](char16_t shift, int letter) {
        const QChar pair[] = { QChar(shift), QChar(u'A' + letter) };
        return QString(pair, 2);
    };
    if (c == 0)
        return u"bU"_s;
    if (c <= 26)
        return shifted(u'a', c - 1);
    if (c <= 31)
        return shifted(u'b', c - 27);
    if (c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))
        return QString(QChar(c));
    if (c <= u'/')
        return shifted(u'c', c - u'!');
    if (c == u':')
        return u"cZ"_s;
    if (c <= u'?')
        return shifted(u'b', c - u';' + 5);
    if (c == u'@')
        return u"bV"_s;
    if (c <= u'_')
        return shifted(u'b', c - u'[' + 10);
    if (c == u'`')
        return u"bW"_s;
    if (c <= u'z')
        return shifted(u'd', c - u'a');
    return shifted(u'b', c - u'{' + 15);
}

// Weights 1, 2, ... maxWeight, 1, 2 ... counted from the rightmost character.
QChar checkCharacter(const QString &text, int maxWeight)
{
    int sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int weight = int((text.size() - 1 - i) % maxWeight) + 1;
        sum += int(characterSet.indexOf(text[i])) * weight;
    }
    return characterSet[sum % 47];
}

} // namespace

QxEncodedRow QxCode93Writer::encode(const QString &text) const
{
    if (text.size() > maxCharacters) {
        return QxEncodedRow::failure(
            u"Requested contents should be less than %1 digits long, but got %2"_s.arg(maxCharacters).arg(text.size()));
    }
    QString expanded;
    for (const QChar c : text) {
        if (c.unicode() > 127)
            return QxEncodedRow::failure(u"Requested content contains a non-encodable character: '%1'"_s.arg(c));
        expanded += fullAscii(c.unicode());
    }
    expanded += checkCharacter(expanded, 20);
    expanded += checkCharacter(expanded, 15);
    QString widths = startWidths;
    for (const QChar c : expanded)
        widths += QString::fromUtf16(characterWidths[characterSet.indexOf(c)]);
    return { toPattern(widths + stopWidths), {} };
}

std::vector<bool> QxCode93Writer::toPattern(const QString &widths)
{
    QList<int> runs;
    for (const QChar digit : widths)
        runs.append(digit.unicode() - u'0');
    std::vector<bool> row;
    appendPattern(row, 0, runs, true);
    return row;
}
