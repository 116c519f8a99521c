#pragma once

#include "printer/barcode/QxBarcode.h"

#include <QImage>
#include <QString>

// The module arrays and natural-size QR images of the codes drawn lately, so that a screen that redraws an
// unchanged code, and an element that measures it, encode it once. Bounded, least recently used first out,
// so that a job of many different codes does not grow; process-wide and safe to use from any thread.
// Failed encodings are not kept.
class QxCodeCache
{
public:
    static constexpr int maxModuleArrays = 1000;
    static constexpr int maxQRCodes = 300;

    // QxBarcode::barcodeArrayWithString() of the text as encoded (barcodeEncodedText()).
    [[nodiscard]] static QxModuleArray moduleArray(Qx::EncodeMode encodeMode, const QString &encodedText);
    // QxBarcode::QRCodeWithString() at 1 x 1: one pixel a module, quiet zone included.
    [[nodiscard]] static QImage qrCode(unsigned eccLevel, int zoneSize, const QString &text);

    // How many of each are kept now.
    static int moduleArrayCount();
    static int qrCodeCount();
    static void clean();
};
