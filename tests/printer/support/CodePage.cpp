/*
 * Works out the narrowest width of a code in dots, draws the code on a page of its own and returns
 * the page as printed or as plain dots. The minimum width comes first, because the box, the page
 * size and the drawing call all depend on it. Lengths pass between millimetres and dots with the
 * same float ratio of dpi to 25.4 throughout.
 */
#include "printer/support/CodePage.h"

#include "printer/barcode/BarcodeText.h"
#include "printer/barcode/QxCodeCache.h"
#include "printer/drawing/PtBitmapHelper.h"
#include "printer/support/PrintedDots.h"

#include <cmath>

using Qx::EncodeMode;

namespace KsTest {

namespace {

constexpr double marginMm = 5;
constexpr int wideHead = 100000;
constexpr int quietZone = 2;

double moduleMm(int dpi)
{
    return double(25.4f / float(dpi));
}

int dotsOf(double mm, int dpi)
{
    // At 203 dpi 0.1 mm is 0.8 dot, so 95 modules come to 95.8 and give 95; at 300 dpi it is 1.18
    // dots, and they give 96.
    return int((mm + 0.1) * double(float(dpi) / 25.4f));
}

// The page size in millimetres that gives the dots.
double pageMm(double dots, int dpi)
{
    return (dots + 0.5) / double(float(dpi) / 25.4f);
}

} // namespace

int barcodeMinimumWidth(EncodeMode mode, const QString &text, int dpi)
{
    const QString encoded = Qx::barcodeEncodedText(Qx::barcodeTextWithString(text, mode), mode);
    const double module = moduleMm(dpi);
    const double bars = double(QxCodeCache::moduleArray(mode, encoded).size()) * module;
    // The 7 modules win only below about 78 dpi; at 203 dpi they are 0.876 mm against 2.293. A
    // UPC-A code of 95 modules is then 11.887 + 2 * 2.293 = 16.473 mm, which dotsOf() turns into
    // 132 dots.
    const double font = std::max(7 * module, barcodeFontMm);
    double width = bars;
    if (mode == EncodeMode::UPCA || mode == EncodeMode::UPCE)
        width += 2 * font;
    else if (mode == EncodeMode::EAN13 || mode == EncodeMode::ISBN)
        width += font + 7 * module;
    else if (mode == EncodeMode::EAN8)
        width += 14 * module;
    return dotsOf(width, dpi);
}

int qrMinimumWidth(const QString &text, unsigned eccLevel, int zoneSize, int dpi)
{
    return dotsOf(QxCodeCache::qrCode(eccLevel, zoneSize, text).width() * moduleMm(dpi), dpi);
}

QImage barcodePage(const BarcodeRequest &request)
{
    PtBitmapHelper canvas;
    const double scale = double(float(request.dpi) / 25.4f);
    const int minimum = barcodeMinimumWidth(request.mode, request.text, request.dpi);
    const double width = std::round(minimum * request.widthTimes);
    const double height = 12 * scale;
    const double margin = marginMm * scale;
    canvas.startDrawLabelWithWidth(pageMm(width + 2 * margin, request.dpi), pageMm(height + 2 * margin, request.dpi), 0,
        0, request.orientation, request.dpi);
    canvas.drawBarcodeWithText(request.text, fontName, QStringLiteral("ttf"), QString(), barcodeFontMm * scale, {},
        margin, margin, width, height, request.mode, Qx::HorAlignment::Centre, Qx::BarcodeTextFlag::Below, false,
        minimum, 0);
    return canvas.printedImage(wideHead);
}

QImage qrPage(const QRRequest &request)
{
    PtBitmapHelper canvas;
    const double scale = double(float(request.dpi) / 25.4f);
    // The quiet zone here must be the one passed to drawQRCodeWithText(), or the minimum would
    // belong to a code of another width.
    const int minimum = qrMinimumWidth(request.text, request.eccLevel, quietZone, request.dpi);
    const int size = int(std::round(minimum * request.widthTimes));
    // Cut to whole dots, so 5 mm at 203 dpi is 39 rather than 39.96 and the code's box starts on a
    // dot edge; barcodePage() keeps the fraction.
    const int margin = int(marginMm * scale);
    canvas.startDrawLabelWithWidth(pageMm(size + 2 * margin, request.dpi), pageMm(size + 2 * margin, request.dpi), 0, 0,
        request.orientation, request.dpi);
    canvas.drawQRCodeWithText(request.text, margin, margin, size, size, quietZone, request.eccLevel, minimum, 0);
    return canvas.printedImage(wideHead);
}

QImage barcodeDots(const BarcodeRequest &request)
{
    return printedDots(barcodePage(request));
}

QImage qrDots(const QRRequest &request)
{
    return printedDots(qrPage(request));
}

} // namespace KsTest
