#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

// Picture conversions: the colour modes that prepare a picture for a one-bit printer, resizing, tinting of
// icons, and a Base64 text of a picture with its digest. Plain functions on values, callable from any thread;
// a print worker draws its pages with them as well as the screens.
namespace Qx {

// How a picture element is printed. The numbers are those stored in label files.
enum class ColorMode {
    Colour = 0,
    Grey = 1,
    BlackAndWhite = 2,
    // Black and white with the error spread to the neighbours (Sierra filter), after a grey pass.
    Halftone = 3,
};

// The picture converted for printing with a threshold of 0 to 255 (larger counts as 255). Colour, and
// pictures whose pixels are not 32 bits, come back as they are; every other result is Format_RGBA8888 at
// a device pixel ratio of 1 with the alpha of every pixel kept.
QImage transfromWithColorMode(const QImage &image, ColorMode mode, unsigned threshold);

// One pass of the conversion: a grey, black-and-white or halftone pass on the pixels as they are.
QImage transfrom(const QImage &image, ColorMode type, unsigned threshold);

// The picture stretched smoothly over a transparent image of that many pixels (the size is rounded),
// at a device pixel ratio of 1. A null picture or an empty size gives a null image.
QImage transfromWithSize(const QImage &image, const QSizeF &size);

// transfromWithSize() with the picture's own size in device-independent pixels times the scale.
QImage transfromWithScale(const QImage &image, double scale);

// The picture as a mask in the tint colour: every pixel takes the tint and keeps its own alpha. This is
// how icons follow the colour of the control that shows them.
QImage transRendering(const QImage &image, const QColor &tint);

// The picture's PNG encoding in Base64, with CR LF between lines of 64 characters.
QString base64(const QImage &image);

// The MD5 digest of base64() as 32 upper-case hexadecimal digits, a name that depends only on the picture.
QString MD5(const QImage &image);

// Base64 of any bytes in the same lines of 64 characters, and the digest of that text.
QString base64Text(const QByteArray &data);
QString base64Digest(const QByteArray &data);

} // namespace Qx
