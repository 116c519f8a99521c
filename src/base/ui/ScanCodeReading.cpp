/*
 * Reads barcodes from images through ZXing: both public functions go through readCodes, one for a
 * camera frame in many formats, the other for QR codes in a photo.
 */
#include "base/ui/ScanCodeReading.h"

// The decoded texts as UTF-8.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace {

using ZXing::BarcodeFormat;

// The symbologies the camera looks for. ITF covers both Interleaved 2 of 5 and ITF-14.
const ZXing::BarcodeFormats scannedFormats = BarcodeFormat::UPCE | BarcodeFormat::Code39 | BarcodeFormat::EAN13
    | BarcodeFormat::EAN8 | BarcodeFormat::Code128 | BarcodeFormat::PDF417 | BarcodeFormat::Code93
    | BarcodeFormat::QRCode | BarcodeFormat::Aztec | BarcodeFormat::ITF | BarcodeFormat::DataMatrix;

ZXing::Results readCodes(const QImage &picture, ZXing::BarcodeFormats formats, int maxSymbols)
{
    if (picture.isNull())
        return {};
    // The view only points at these pixels, so grey must outlive the read. Rows may be padded,
    // hence bytesPerLine.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(
        grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(formats);
    hints.setTryHarder(true);
    // Held in 8 bits, so 255 is the highest usable limit.
    hints.setMaxNumberOfSymbols(std::uint8_t(maxSymbols));
    return ZXing::ReadBarcodes(view, hints);
}

QString textOf(const ZXing::Result &result)
{
    const std::string text = result.text();
    return text.empty() ? QString() : QString::fromStdString(text);
}

} // namespace

// No code gives nullopt, while a code without text gives an empty string.
std::optional<QString> Qx::readScannedCode(const QImage &frame)
{
    const ZXing::Results results = readCodes(frame, scannedFormats, 1);
    if (results.empty())
        return std::nullopt;
    return textOf(results.front());
}

QString Qx::readQRCodeInPhoto(const QImage &photo)
{
    for (const ZXing::Result &result : readCodes(photo, BarcodeFormat::QRCode, 255)) {
        // Codes with empty text are passed over, so an empty result means that no readable text
        // was found.
        if (QString text = textOf(result); !text.isEmpty())
            return text;
    }
    return {};
}
