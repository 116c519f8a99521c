#include "printer/barcode/QxCode93Writer.h"

#include "printer/barcode/FullAscii.h"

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

// Full ASCII in the symbology's own set: every punctuation mark is shifted.
const Qx::FullAscii::Shifts shifts { u'a', u'b', u'c', u'd', {} };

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
    const std::optional<QString> full = Qx::FullAscii::expand(text, shifts);
    if (!full)
        return QxEncodedRow::failure(Qx::FullAscii::error(text));
    QString expanded = *full + checkCharacter(*full, 20);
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
