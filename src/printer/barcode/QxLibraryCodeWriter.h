#pragma once

#include "printer/barcode/QxOneDimensionalCodeWriter.h"

#include <ZXing/BarcodeFormat.h>

// A one-dimensional writer of the barcode encoder library (EAN-13, EAN-8, UPC-A, UPC-E, Code 39, Code 128,
// ITF, Codabar): the library builds the row by the symbology's published rules, without margin, and fails
// with its own message on a text it cannot encode.
class QxLibraryCodeWriter : public QxOneDimensionalCodeWriter
{
public:
    explicit QxLibraryCodeWriter(ZXing::BarcodeFormat format);
    [[nodiscard]] QxEncodedRow encode(const QString &text) const override;

private:
    ZXing::BarcodeFormat format;
};
