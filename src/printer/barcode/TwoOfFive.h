#pragma once

#include "printer/barcode/QxEncodeResult.h"

#include <QList>
#include <QString>

// What the three 2-of-5 writers share: the five element widths of each digit (narrow 1, wide 2) and the way
// a row is put together from a start pattern, one pattern for each digit and a stop pattern.
namespace Qx::TwoOfFive {

// The widths of the digit's five elements; digits only.
QList<int> weights(QChar digit);

struct Symbology
{
    int maxDigits;
    QList<int> start;
    QList<int> stop;
    // The run widths of one digit from its five element widths, bar first.
    QList<int> (*digitPattern)(const QList<int> &weights);
};

// Matrix 2 of 5 and China Post: bar, space, bar, space, bar, then a narrow space.
QList<int> alternatingDigitPattern(const QList<int> &weights);

[[nodiscard]] QxEncodedRow encode(const QString &digits, const Symbology &symbology);

} // namespace Qx::TwoOfFive
