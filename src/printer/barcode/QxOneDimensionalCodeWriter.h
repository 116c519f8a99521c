#pragma once

#include "printer/barcode/QxEncodeResult.h"

#include <QList>
#include <QString>

// The base of every one-dimensional writer: it checks the request, asks the symbology (each subclass) for its
// row of modules and renders the row one module per column, without margin. Writers are made for one call
// by QxMultiFormatWriter.
class QxOneDimensionalCodeWriter
{
public:
    virtual ~QxOneDimensionalCodeWriter() = default;

    [[nodiscard]] QxEncodeResult encodeBarcode(const QString &text, int width, int height) const;
    // The symbology: the modules of the text, left to right.
    [[nodiscard]] virtual QxEncodedRow encode(const QString &text) const = 0;
    // As wide as the row in modules whatever the requested width, max(height, 1) high.
    static ZXing::BitMatrix renderResult(const std::vector<bool> &row, int width, int height);
    // Writes the widths one after another from pos, alternating colours from startColor; gives the number of
    // modules written.
    static int appendPattern(std::vector<bool> &row, int pos, const QList<int> &pattern, bool startColor);
    static int defaultMargin() { return 0; }
};
