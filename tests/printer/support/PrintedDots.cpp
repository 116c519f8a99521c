/*
 * Reduces a page to black and white by one threshold rule, then answers questions about the
 * result. printedDots() makes the one-byte-a-dot image that isInk(), inkBounds() and dotRow() read
 * directly, so they need its format and rows inside the image.
 */
#include "printer/support/PrintedDots.h"

namespace KsTest {

// The bytes as the page holds them, premultiplied.
bool isPrintedDot(QRgb pixel)
{
    // The weights add up to 65536, so equal bytes keep their value: 128 prints and 129 does not.
    // White at alpha 128 is held as 128 and prints too.
    const uint grey = (19661u * qRed(pixel) + 38666u * qGreen(pixel) + 7209u * qBlue(pixel)) >> 16;
    // A clear pixel has grey 0 and would print as black without the alpha test.
    return qAlpha(pixel) != 0 && grey <= 128;
}

QImage printedDots(const QImage &page)
{
    const QImage pixels = page.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage dots(pixels.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        uchar *out = dots.scanLine(y);
        for (int x = 0; x < pixels.width(); ++x)
            out[x] = isPrintedDot(in[x]) ? 0 : 255;
    }
    return dots;
}

bool isInk(const QImage &dots, int x, int y)
{
    return dots.constScanLine(y)[x] == 0;
}

QRect inkBounds(const QImage &dots)
{
    // Starts null, and uniting a null rectangle with a dot's gives the dot's, so the first black
    // dot sets the bounds.
    QRect bounds;
    for (int y = 0; y < dots.height(); ++y) {
        const uchar *row = dots.constScanLine(y);
        for (int x = 0; x < dots.width(); ++x) {
            if (row[x] == 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QString dotRow(const QImage &dots, int row, int from, int count)
{
    QString text;
    const uchar *line = dots.constScanLine(row);
    // Columns outside the image read as 0 and are tested before the byte is touched, so a range
    // may start left of the page.
    for (int x = from; x < from + count; ++x)
        text += x >= 0 && x < dots.width() && line[x] == 0 ? u'1' : u'0';
    return text;
}

} // namespace KsTest
