/*
 * Enlarges the dots, hands them to zbar as a tightly packed grey buffer and copies out the symbols
 * found. The scanner, the image and the pixel buffer must all live until the results are copied.
 */
#include "printer/support/ZbarReader.h"

#include <zbar.h>

using namespace zbar;

namespace KsTest {

namespace {

// A camera sees a print finer than its dots; without that, the reader's edge finder misses one-dot bars.
constexpr int pixelsPerDot = 3;

} // namespace

QList<ScannedCode> scanned(const QImage &dots)
{
    // Fast transformation repeats pixels without blending, so each dot becomes a plain 3 x 3
    // block.
    const QImage grey = dots.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(dots.size() * pixelsPerDot, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QByteArray pixels;
    // QImage pads its rows to 4 bytes, so a 15-pixel row takes 16; zbar expects rows with no gap,
    // hence the copy of the width alone.
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());

    zbar_image_scanner_t *scanner = zbar_image_scanner_create();
    // ZBAR_NONE addresses every symbology, so this comes before the settings for single ones,
    // which it would otherwise overwrite.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(scanner, ZBAR_UPCA, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(scanner, ZBAR_UPCE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(scanner, ZBAR_ISBN13, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_ISBN10, ZBAR_CFG_ENABLE, 0);
    zbar_image_t *image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, unsigned(grey.width()), unsigned(grey.height()));
    // Without a cleanup handler zbar does not free the data; it stays owned by pixels.
    zbar_image_set_data(image, pixels.constData(), unsigned(pixels.size()), nullptr);
    zbar_scan_image(scanner, image);

    QList<ScannedCode> codes;
    for (const zbar_symbol_t *symbol = zbar_image_first_symbol(image); symbol; symbol = zbar_symbol_next(symbol)) {
        // The explicit length keeps data that holds zero bytes whole, and the strings are copies
        // that outlast the image destroyed below.
        codes.append({ QString::fromLatin1(zbar_get_symbol_name(zbar_symbol_get_type(symbol))),
            QString::fromUtf8(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol))) });
    }
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return codes;
}

QStringList scannedTexts(const QImage &dots)
{
    QStringList texts;
    for (const ScannedCode &code : scanned(dots))
        texts.append(code.text);
    return texts;
}

} // namespace KsTest
