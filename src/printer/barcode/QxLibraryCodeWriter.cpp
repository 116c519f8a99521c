/*
 * Lets the ZXing library draw the symbol one module high and copies that row into a vector of
 * bars.
 */
#include "printer/barcode/QxLibraryCodeWriter.h"

#include <ZXing/MultiFormatWriter.h>
#include <stdexcept>

QxLibraryCodeWriter::QxLibraryCodeWriter(ZXing::BarcodeFormat format)
    : format(format)
{ }

// Asked for width 0 and no margin, the library gives one bit a module.
QxEncodedRow QxLibraryCodeWriter::encode(const QString &text) const
{
    // The library reports a text it cannot encode by throwing; the exception ends here, so callers
    // see only a row or a message.
    try {
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(format).setMargin(0).encode(text.toStdWString(), 0, 1);
        std::vector<bool> row(matrix.width());
        for (int x = 0; x < matrix.width(); ++x)
            row[x] = matrix.get(x, 0);
        return { row, {} };
    } catch (const std::exception &failure) {
        return QxEncodedRow::failure(QString::fromUtf8(failure.what()));
    }
}
