/*
 * Checks the request, lets the subclass turn the text into a row of modules, and stretches that
 * row to the requested height. Subclasses can build their rows with appendPattern().
 */
#include "printer/barcode/QxOneDimensionalCodeWriter.h"

using namespace Qt::StringLiterals;

QxEncodeResult QxOneDimensionalCodeWriter::encodeBarcode(const QString &text, int width, int height) const
{
    // Subclasses rely on this check: the 2 of 5 encoder, for one, would draw a bare start and stop
    // for an empty text.
    if (text.isEmpty())
        return QxEncodeResult::failure(u"Found empty contents"_s);
    if (width < 0 || height < 0)
        return QxEncodeResult::failure(u"Negative size is not allowed. Input: %1x%2"_s.arg(width).arg(height));
    const QxEncodedRow row = encode(text);
    if (!row.isValid())
        return QxEncodeResult::failure(row.error);
    return { renderResult(row.modules, width, height), {} };
}

// A height of 0 passes the check in encodeBarcode() and still gives one row.
ZXing::BitMatrix QxOneDimensionalCodeWriter::renderResult(const std::vector<bool> &row, int, int height)
{
    ZXing::BitMatrix matrix(int(row.size()), std::max(height, 1));
    for (int x = 0; x < int(row.size()); ++x) {
        if (row[x])
            matrix.setRegion(x, 0, 1, matrix.height());
    }
    return matrix;
}

// Widths 4, 1, 1 from a bar give 1111, 0, 1 and return 6. The colour is not carried over to the
// next call, so callers state it anew.
int QxOneDimensionalCodeWriter::appendPattern(
    std::vector<bool> &row, int pos, const QList<int> &pattern, bool startColor)
{
    bool color = startColor;
    int written = 0;
    for (const int width : pattern) {
        const auto end = size_t(pos) + size_t(written) + size_t(width);
        if (row.size() < end)
            row.resize(end);
        std::fill_n(row.begin() + pos + written, width, color);
        written += width;
        color = !color;
    }
    return written;
}
