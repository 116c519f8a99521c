/*
 * Finds the writer for a mode in a table of factories, creates it, and passes on the text and the
 * requested size. The result is a value that outlives the writer. QR codes bypass the table and go
 * straight to their own writer.
 */
#include "printer/barcode/QxMultiFormatWriter.h"

#include "printer/barcode/QxChinaPostWriter.h"
#include "printer/barcode/QxCode93Writer.h"
#include "printer/barcode/QxEcode39Writer.h"
#include "printer/barcode/QxIndustrial25Writer.h"
#include "printer/barcode/QxLibraryCodeWriter.h"
#include "printer/barcode/QxMatrix25Writer.h"
#include "printer/barcode/QxQRCodeWriter.h"

using Qx::EncodeMode;
using ZXing::BarcodeFormat;

namespace {

std::unique_ptr<QxOneDimensionalCodeWriter> library(BarcodeFormat format)
{
    return std::make_unique<QxLibraryCodeWriter>(format);
}

// Gives a writer class without constructor arguments the same factory signature as the lambdas
// around library(), so both kinds fit in one table.
template<class Writer> std::unique_ptr<QxOneDimensionalCodeWriter> own()
{
    return std::make_unique<Writer>();
}

// The row holds a factory and not a writer, so calls from several threads share no writer object.
struct WriterRow
{
    EncodeMode mode;
    std::function<std::unique_ptr<QxOneDimensionalCodeWriter>()> make;
};

// ISBN shares the EAN-13 format and ITF14 the ITF format. A new mode needs a row here, or
// encodeBarcode() finds nothing for it.
const WriterRow writers[] = {
    { EncodeMode::UPCA, [] { return library(BarcodeFormat::UPCA); } },
    { EncodeMode::UPCE, [] { return library(BarcodeFormat::UPCE); } },
    { EncodeMode::EAN13, [] { return library(BarcodeFormat::EAN13); } },
    { EncodeMode::ISBN, [] { return library(BarcodeFormat::EAN13); } },
    { EncodeMode::EAN8, [] { return library(BarcodeFormat::EAN8); } },
    { EncodeMode::Code39, [] { return library(BarcodeFormat::Code39); } },
    { EncodeMode::ITF25, [] { return library(BarcodeFormat::ITF); } },
    { EncodeMode::ITF14, [] { return library(BarcodeFormat::ITF); } },
    { EncodeMode::Codabar, [] { return library(BarcodeFormat::Codabar); } },
    { EncodeMode::Code93, own<QxCode93Writer> },
    { EncodeMode::Code128, [] { return library(BarcodeFormat::Code128); } },
    { EncodeMode::ExtendedCode39, own<QxEcode39Writer> },
    { EncodeMode::ChinaPost, own<QxChinaPostWriter> },
    { EncodeMode::Matrix25, own<QxMatrix25Writer> },
    { EncodeMode::Industrial25, own<QxIndustrial25Writer> },
};

// EAN-13 takes thirteen digits; of a longer text the last thirteen.
QString textFor(EncodeMode mode, const QString &text)
{
    // A text of 14 characters, "06901234567892", loses its first and becomes "6901234567892".
    // Shorter texts pass unchanged, and the library judges their length.
    const bool ean13 = mode == EncodeMode::EAN13 || mode == EncodeMode::ISBN;
    return ean13 && text.size() >= 14 ? text.right(13) : text;
}

} // namespace

QxEncodeResult QxMultiFormatWriter::encodeBarcode(const QString &text, EncodeMode format, int width, int height) const
{
    for (const WriterRow &row : writers) {
        // The temporary writer lives until the end of this statement, long enough for the whole
        // encoding.
        if (row.mode == format)
            return row.make()->encodeBarcode(textFor(format, text), width, height);
    }
    // The empty result is not valid yet carries no message, which lets the caller tell an unknown
    // mode from a failed encoding.
    return {};
}

QxEncodeResult QxMultiFormatWriter::encodeQRCode(
    const QString &text, int width, int height, int zoneSize, unsigned recLevel) const
{
    return QxQRCodeWriter().encodeQRCode(text, width, height, zoneSize, recLevel);
}
