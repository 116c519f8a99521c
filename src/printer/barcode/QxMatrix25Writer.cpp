/*
 * Hands the shared 2 of 5 encoder a table with nine start modules and eight stop modules.
 */
#include "printer/barcode/QxMatrix25Writer.h"

#include "printer/barcode/TwoOfFive.h"

QxEncodedRow QxMatrix25Writer::encode(const QString &text) const
{
    static const Qx::TwoOfFive::Symbology matrix {
        80,
        { 4, 1, 1, 1, 1, 1 },
        { 4, 1, 1, 1, 1 },
        Qx::TwoOfFive::alternatingDigitPattern,
    };
    return Qx::TwoOfFive::encode(text, matrix);
}
