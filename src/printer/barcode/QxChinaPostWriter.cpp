/*
 * Hands the shared 2 of 5 encoder a table whose start and stop patterns take four modules each.
 */
#include "printer/barcode/QxChinaPostWriter.h"

#include "printer/barcode/TwoOfFive.h"

QxEncodedRow QxChinaPostWriter::encode(const QString &text) const
{
    static const Qx::TwoOfFive::Symbology chinaPost {
        80,
        { 1, 1, 1, 1 },
        { 2, 1, 1 },
        Qx::TwoOfFive::alternatingDigitPattern,
    };
    return Qx::TwoOfFive::encode(text, chinaPost);
}
