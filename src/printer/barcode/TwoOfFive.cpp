/*
 * Builds the row of a 2 of 5 symbol: start pattern, one pattern for each digit, stop pattern. The
 * symbology supplies the length limit, both end patterns and the function that lays out a digit's
 * five widths.
 */
#include "printer/barcode/TwoOfFive.h"

#include "printer/barcode/QxOneDimensionalCodeWriter.h"

using namespace Qt::StringLiterals;

namespace Qx::TwoOfFive {

namespace {

// N narrow, W wide, in the order of the five elements.
const char16_t *const digitElements[] = {
    u"NNWWN",
    u"WNNNW",
    u"NWNNW",
    u"WWNNN",
    u"NNWNW",
    u"WNWNN",
    u"NWWNN",
    u"NNNWW",
    u"WNNWN",
    u"NWNWN",
};

// Only ASCII digits pass, because weights() uses the distance from "0" as an index into a table of
// ten.
bool isDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// Digit 0, "NNWWN", gives 1, 1, 2, 2, 1. The caller must have checked that the character is a
// digit.
QList<int> weights(QChar digit)
{
    QList<int> widths;
    for (const char16_t *e = digitElements[digit.unicode() - u'0']; *e; ++e)
        widths.append(*e == u'W' ? 2 : 1);
    return widths;
}

// The sixth run is the space that separates this digit from the next bar. Two wide elements and
// three narrow ones make 7 modules, 8 with the space.
QList<int> alternatingDigitPattern(const QList<int> &weights)
{
    return { weights[0], weights[1], weights[2], weights[3], weights[4], 1 };
}

QxEncodedRow encode(const QString &digits, const Symbology &symbology)
{
    if (digits.size() > symbology.maxDigits) {
        return QxEncodedRow::failure(
            u"Requested contents should be less than %1 digits long, but got %2"_s.arg(symbology.maxDigits)
                .arg(digits.size()));
    }
    if (!isDigits(digits))
        return QxEncodedRow::failure(u"Input should only contain digits 0-9"_s);
    std::vector<bool> row;
    int pos = QxOneDimensionalCodeWriter::appendPattern(row, 0, symbology.start, true);
    // Each pattern starts with a bar, so the one before it must end with a space, or the two bars
    // would merge. In Matrix 2 of 5 the text "0" takes 9 + 8 + 8 = 25 modules.
    for (const QChar digit : digits)
        pos += QxOneDimensionalCodeWriter::appendPattern(row, pos, symbology.digitPattern(weights(digit)), true);
    QxOneDimensionalCodeWriter::appendPattern(row, pos, symbology.stop, true);
    return { row, {} };
}

} // namespace Qx::TwoOfFive
