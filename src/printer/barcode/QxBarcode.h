#pragma once

#include "printer/barcode/EncodeMode.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QxBaseViewController;

// A one-dimensional symbol as its modules from left to right, true for a bar.
using QxModuleArray = QList<bool>;

// Turns a text into the modules of a one-dimensional symbol or into the image of a QR code, through
// QxMultiFormatWriter, and logs every failure of the writers; stateless and callable from any thread. Also
// the way to the camera's code scanner, with one stored handler for the scanned texts (GUI thread only; those
// three are built with the widgets, in the library kesto_printer_ui).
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

    using ScanedCodeHandler = std::function<void(const QString &text)>;
    // Replaces the handler that every scanner shown gets its texts through (a null text: no QR code in a photo).
    static void didScanedCodeHandler(ScanedCodeHandler handler);
    // Forgets the handler.
    static void clean();
    // Shows the scanner over the screen, in a later turn. It uses the handler stored when a code is read.
    static void showScanerInViewController(QxBaseViewController *screen);
};
