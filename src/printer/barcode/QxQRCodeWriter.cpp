/*
 * Turns a text into UTF-8 segments, has qrcodegen build the symbol, and draws it centred in a bit
 * matrix with a quiet zone. Bad requests and library exceptions both come back as a message.
 */
#include "printer/barcode/QxQRCodeWriter.h"

#include <qrcodegen/qrcodegen.hpp>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A quiet zone from a label file is kept within reason, so that no file can ask for an image of gigabytes.
constexpr int maxQuietZone = 100;

// Levels above 3 are capped before the lookup, since a larger index would read past the array.
qrcodegen::QrCode::Ecc eccOf(unsigned level)
{
    static const qrcodegen::QrCode::Ecc levels[] = {
        qrcodegen::QrCode::Ecc::LOW,
        qrcodegen::QrCode::Ecc::MEDIUM,
        qrcodegen::QrCode::Ecc::QUARTILE,
        qrcodegen::QrCode::Ecc::HIGH,
    };
    return levels[std::min(level, 3u)];
}

// makeSegments() reads a C string; a text with a NUL character goes as bytes, whole.
std::vector<qrcodegen::QrSegment> segmentsOf(const QByteArray &utf8)
{
    // A C string ends at its first NUL, so makeSegments() would drop the rest of such a text.
    if (utf8.contains('\0'))
        return { qrcodegen::QrSegment::makeBytes(std::vector<std::uint8_t>(utf8.begin(), utf8.end())) };
    return qrcodegen::QrSegment::makeSegments(utf8.constData());
}

} // namespace

QxEncodeResult QxQRCodeWriter::encodeQRCode(
    const QString &text, int width, int height, int zoneSize, unsigned recLevel) const
{
    if (text.isEmpty())
        return QxEncodeResult::failure(u"Found empty contents"_s);
    if (width < 0 || height < 0)
        return QxEncodeResult::failure(u"Requested dimensions are too small: %1x%2"_s.arg(width).arg(height));
    try {
        // Versions 1 to 40 are allowed and -1 leaves the mask to the library. The final false
        // keeps the requested level; with true the library could raise it when the version has
        // room. A text too long for version 40 throws.
        const qrcodegen::QrCode code
            = qrcodegen::QrCode::encodeSegments(segmentsOf(text.toUtf8()), eccOf(recLevel), 1, 40, -1, false);
        return { renderResult(code, width, height, std::clamp(zoneSize, 0, maxQuietZone)), {} };
    } catch (const std::exception &failure) {
        return QxEncodeResult::failure(QString::fromUtf8(failure.what()));
    }
}

// A symbol of 21 modules with a quiet zone of 4 needs 29. Asked for 100 x 100, it is drawn at
// scale 3, 63 wide, from offset 18; the odd pixel left over falls on the right and at the bottom.
ZXing::BitMatrix QxQRCodeWriter::renderResult(const qrcodegen::QrCode &code, int width, int height, int quietZone)
{
    const int modules = code.getSize();
    const int full = modules + 2 * quietZone;
    // Raising the size to the full symbol keeps the scale at 1 or more, however small the request.
    const int outputWidth = std::max(width, full);
    const int outputHeight = std::max(height, full);
    const int scale = std::min(outputWidth / full, outputHeight / full);
    const int left = (outputWidth - modules * scale) / 2;
    const int top = (outputHeight - modules * scale) / 2;
    ZXing::BitMatrix matrix(outputWidth, outputHeight);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if (code.getModule(x, y))
                matrix.setRegion(left + x * scale, top + y * scale, scale, scale);
        }
    }
    return matrix;
}
