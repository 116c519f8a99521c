/*
 * Asks a writer for a bit matrix and copies it into Qt values, a list of bars or a one-bit image.
 * A failure becomes an empty value, and its message goes to the log.
 */
#include "printer/barcode/QxBarcode.h"

#include "printer/barcode/QxMultiFormatWriter.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcBarcode, "kesto.barcode")

QxModuleArray QxBarcode::barcodeArrayWithString(const QString &text, Qx::EncodeMode encodeMode)
{
    // At 1 x 1 the matrix has one column a module and a single row, so row 0 holds the whole
    // symbol.
    const QxEncodeResult result = QxMultiFormatWriter().encodeBarcode(text, encodeMode, 1, 1);
    if (!result.isValid()) {
        if (!result.error.isEmpty())
            qCWarning(lcBarcode).noquote() << u"生成一维码失败，原因：%1"_s.arg(result.error);
        return {};
    }
    QxModuleArray modules(result.matrix->width());
    for (int x = 0; x < result.matrix->width(); ++x)
        modules[x] = result.matrix->get(x, 0);
    return modules;
}

QImage QxBarcode::QRCodeWithString(const QString &text, double width, double height, int zoneSize, unsigned eccLevel)
{
    const QxEncodeResult result = QxMultiFormatWriter().encodeQRCode(text, int(width), int(height), zoneSize, eccLevel);
    if (!result.isValid()) {
        qCWarning(lcBarcode).noquote() << u"生成二维码失败，原因：%1"_s.arg(result.error);
        return {};
    }
    const ZXing::BitMatrix &matrix = *result.matrix;
    QImage image(matrix.width(), matrix.height(), QImage::Format_Mono);
    image.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
    // A new QImage starts with uninitialised pixels and the loop sets only the black ones, so the
    // white has to be laid down first.
    image.fill(0);
    for (int y = 0; y < matrix.height(); ++y) {
        for (int x = 0; x < matrix.width(); ++x) {
            if (matrix.get(x, y))
                image.setPixel(x, y, 1);
        }
    }
    return image;
}
