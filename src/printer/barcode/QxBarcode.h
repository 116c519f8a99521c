#pragma once

#include "printer/barcode/EncodeMode.h"

#include <QImage>
#include <QList>
#include <QString>

// A one-dimensional symbol as its modules from left to right, true for a bar.
using QxModuleArray = QList<bool>;

// Turns a text into the modules of a one-dimensional symbol or into the image of a QR code, through
// QxMultiFormatWriter, and logs every failure of the writers. Stateless; callable from any thread.
// (The camera's code scanner joins it with the scanner screen.)
class QxBarcode
{
public:
    // The text has passed barcodeTextWithString() (and barcodeEncodedText()) for the mode. Empty, with a log
    // line, when the symbology cannot encode it; empty without one for a mode outside 20 to 34.
    [[nodiscard]] static QxModuleArray barcodeArrayWithString(const QString &text, Qx::EncodeMode encodeMode);

    // One pixel for each bit of the rendered matrix (black set, white clear; Format_Mono, index 1 black) at
    // the truncated size; 1 x 1 gives the natural size of one pixel a module with the quiet zone. eccLevel 0 L,
    // 1 M, 2 Q, 3 H (larger: H). Null, with a log line, when it fails.
    [[nodiscard]] static QImage QRCodeWithString(
        const QString &text, double width, double height, int zoneSize, unsigned eccLevel);
};
