/*
 * Hands the shared 2 of 5 encoder a table with its own digit layout.
 */
#include "printer/barcode/QxIndustrial25Writer.h"

#include "printer/barcode/TwoOfFive.h"

QxEncodedRow QxIndustrial25Writer::encode(const QString &text) const
{
    static const Qx::TwoOfFive::Symbology industrial {
        45,
        { 2, 1, 2, 1, 1, 1 },
        { 2, 1, 1, 1, 2 },
        [](const QList<int> &w) {
            // Digit 0 has widths 1, 1, 2, 2, 1; five spaces bring it to 12 modules.
            return QList<int> { w[0], 1, w[1], 1, w[2], 1, w[3], 1, w[4], 1 };
        },
    };
    return Qx::TwoOfFive::encode(text, industrial);
}
