#pragma once

#include "printer/barcode/EncodeMode.h"
#include "printer/barcode/QxEncodeResult.h"

#include <QString>

// Picks the writer for a symbology and asks it for the bit matrix of a text. The text has passed the text
// rules of its mode (barcodeTextWithString). Used by QxBarcode; a new writer serves each call.
class QxMultiFormatWriter
{
public:
    // A mode outside 20 to 34 gives no matrix and no error.
    [[nodiscard]] QxEncodeResult encodeBarcode(const QString &text, Qx::EncodeMode format, int width, int height) const;
    [[nodiscard]] QxEncodeResult encodeQRCode(
        const QString &text, int width, int height, int zoneSize, unsigned recLevel) const;
};
