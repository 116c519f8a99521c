#pragma once

#include "printer/barcode/EncodeMode.h"

#include <QImage>
#include <QString>

// Pages with one code on them, drawn by the label canvas the way a barcode or QR element asks for it, and
// printed for a wide head: the one-bit dots that the printer would print.
namespace KsTest {

inline const QString fontName = QStringLiteral("WenQuanYi Micro Hei");
// The default height of a barcode's text: the table's "小六".
constexpr double barcodeFontMm = 2.293;

struct BarcodeRequest
{
    Qx::EncodeMode mode;
    QString text;
    int dpi = 203;
    // The box width in times the minimum code width.
    double widthTimes = 1;
    int orientation = 0;
};

// The minimum code width in dots as a barcode element works it out (one dot a module, room for the outer
// digits of UPC and EAN), plus 0.1 mm, truncated.
int barcodeMinimumWidth(Qx::EncodeMode mode, const QString &text, int dpi);
int qrMinimumWidth(const QString &text, unsigned eccLevel, int zoneSize, int dpi);

// A page with the barcode and its text below, 12 mm high, with 5 mm clear around it, as printedImage() gives
// it for the printer, and its dots.
QImage barcodePage(const BarcodeRequest &request);
QImage barcodeDots(const BarcodeRequest &request);

struct QRRequest
{
    QString text;
    unsigned eccLevel = 0;
    int dpi = 203;
    double widthTimes = 1;
    int orientation = 0;
};

QImage qrPage(const QRRequest &request);
QImage qrDots(const QRRequest &request);

} // namespace KsTest
