#pragma once

#include "printer/barcode/QxEncodeResult.h"

#include <QString>

namespace qrcodegen {
class QrCode;
}

// QR codes: the encoder picks numeric, alphanumeric or byte mode (UTF-8, no ECI segment) by the content, the
// smallest version that holds the text at the level, and the mask of the lowest penalty. Made for one call
// by QxMultiFormatWriter.
class QxQRCodeWriter
{
public:
    // recLevel 0 L, 1 M, 2 Q, 3 H; a larger index counts as H. The quiet zone is 0 to 100 modules.
    [[nodiscard]] QxEncodeResult encodeQRCode(
        const QString &text, int width, int height, int zoneSize, unsigned recLevel) const;
    // At least the symbol with its quiet zone, scaled by the largest whole number that fits the size and
    // centred; 1 x 1 gives one bit a module.
    static ZXing::BitMatrix renderResult(const qrcodegen::QrCode &code, int width, int height, int quietZone);
};
