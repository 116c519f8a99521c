/*
 * Converts pictures by working directly on RGBA bytes for the colour modes, and through Qt's
 * scaling and painting for resizing and tinting. A colour mode runs as one pass over the pixels
 * from top left to bottom right; halftone runs a grey pass first and then diffuses errors in the
 * same scan order. The Base64 and digest functions share one PNG encoding and one line layout, so
 * a picture's digest is that of its Base64 text.
 */
#include "base/foundation/ImageFormat.h"

#include "base/foundation/StringFormat.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

namespace Qx {

namespace {

constexpr int maxThreshold = 255;
constexpr qsizetype base64LineLength = 64;

// One byte each of red, green, blue and alpha, in this order whatever the machine's byte order.
constexpr QImage::Format pixelFormat = QImage::Format_RGBA8888;
constexpr qsizetype bytesPerPixel = 4;

// The weights sum to 65536, so the grey value is 0 to 255.
uint greyValue(const uchar *pixel)
{
    // Pure red gives 255 * 19661 >> 16 = 76. Three equal bytes give back their own value, so a
    // grey pixel passes through unchanged.
    return (pixel[0] * 19661u + pixel[1] * 38666u + pixel[2] * 7209u) >> 16;
}

void setGrey(uchar *pixel, uint grey)
{
    // Stops before the fourth byte, which leaves alpha alone.
    std::fill(pixel, pixel + 3, static_cast<uchar>(grey));
}

// The Sierra error-diffusion filter; weights in 32nds. A share that falls outside the picture is dropped.
struct ErrorShare
{
    int dx;
    int dy;
    int weight;
};
// The weights add up to 32. The targets lie to the right or in the two rows below, so a share
// never reaches a pixel that the scan has finished.
constexpr ErrorShare sierraShares[] = {
    { 1, 0, 5 },
    { 2, 0, 3 },
    { -2, 1, 2 },
    { -1, 1, 4 },
    { 0, 1, 5 },
    { 1, 1, 4 },
    { 2, 1, 2 },
    { -1, 2, 2 },
    { 0, 2, 3 },
    { 1, 2, 2 },
};

// Adds an error share to a neighbour's red byte and writes the limited sum to all three colour bytes, so
// the neighbour's grey value has changed when the scan reaches it.
void resetPixelAtIndex(uchar *pixel, int offset)
{
    // Red can stand for the grey value only because the halftone pass gets a picture that is
    // already grey.
    setGrey(pixel, static_cast<uint>(std::clamp(pixel[0] + offset, 0, 255)));
}

void spreadError(QImage &pixels, int x, int y, int error)
{
    for (const ErrorShare &share : sierraShares) {
        const int nx = x + share.dx;
        const int ny = y + share.dy;
        if (nx < 0 || nx >= pixels.width() || ny >= pixels.height())
            continue;
        // Integer division truncates toward zero, for negative errors too.
        resetPixelAtIndex(pixels.scanLine(ny) + nx * bytesPerPixel, error * share.weight / 32);
    }
}

void convertPixel(QImage &pixels, int x, int y, ColorMode type, uint threshold)
{
    uchar *pixel = pixels.scanLine(y) + x * bytesPerPixel;
    const uint grey = greyValue(pixel);
    // With a threshold of 128, grey 200 becomes 255 and leaves an error of -55; the right
    // neighbour then gets -55 * 5 / 32 = -8.
    const uint blackOrWhite = grey >= threshold ? 255 : 0;
    switch (type) {
    case ColorMode::Colour:
        break;
    case ColorMode::Grey:
        setGrey(pixel, grey);
        break;
    case ColorMode::BlackAndWhite:
        setGrey(pixel, blackOrWhite);
        break;
    case ColorMode::Halftone:
        spreadError(pixels, x, y, static_cast<int>(grey) - static_cast<int>(blackOrWhite));
        setGrey(pixel, blackOrWhite);
        break;
    }
}

QByteArray pngData(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

QImage transfromWithColorMode(const QImage &image, ColorMode mode, unsigned threshold)
{
    // The grey pass makes the three colour bytes equal, which the error spreading relies on.
    if (mode == ColorMode::Halftone)
        return transfrom(transfrom(image, ColorMode::Grey, threshold), ColorMode::Halftone, threshold);
    return transfrom(image, mode, threshold);
}

QImage transfrom(const QImage &image, ColorMode type, unsigned threshold)
{
    if (type == ColorMode::Colour || image.depth() != 32)
        return image;
    const uint limited = std::min(threshold, static_cast<unsigned>(maxThreshold));
    // When the format already matches, this shares the caller's pixels; the first scanLine() call
    // detaches them, so the input is not changed.
    QImage pixels = image.convertToFormat(pixelFormat);
    pixels.setDevicePixelRatio(1);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            convertPixel(pixels, x, y, type, limited);
    }
    return pixels;
}

QImage transfromWithSize(const QImage &image, const QSizeF &size)
{
    const QSize pixels = size.toSize();
    // The test follows the rounding, so a side of 0.4 counts as empty.
    if (image.isNull() || pixels.isEmpty())
        return {};
    QImage stretched = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    stretched.setDevicePixelRatio(1);
    return stretched;
}

QImage transfromWithScale(const QImage &image, double scale)
{
    // A picture 200 pixels wide at a device pixel ratio of 2 counts as 100, so a scale of 1.5
    // gives 150 pixels.
    return transfromWithSize(image, image.deviceIndependentSize() * scale);
}

QImage transRendering(const QImage &image, const QColor &tint)
{
    if (image.isNull())
        return image;
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tinted);
    // SourceIn multiplies the tint by the alpha already in the image, so transparent parts stay
    // transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter works in device-independent units here, so the rectangle uses that size to cover
    // the image.
    painter.fillRect(QRectF(QPointF(0, 0), tinted.deviceIndependentSize()), tint);
    return tinted;
}

QString base64(const QImage &image)
{
    return base64Text(pngData(image));
}

QString MD5(const QImage &image)
{
    return base64Digest(pngData(image));
}

QString base64Text(const QByteArray &data)
{
    const QByteArray plain = data.toBase64();
    QByteArray lines;
    // Room for two bytes per line break: 100 bytes give 136 characters in lines of 64, 64 and 8,
    // which makes 140 with two breaks.
    lines.reserve(plain.size() + plain.size() / base64LineLength * 2);
    for (qsizetype start = 0; start < plain.size(); start += base64LineLength) {
        if (start > 0)
            lines += "\r\n";
        lines += plain.mid(start, base64LineLength);
    }
    return QString::fromLatin1(lines);
}

QString base64Digest(const QByteArray &data)
{
    return MD5(base64Text(data));
}

} // namespace Qx
