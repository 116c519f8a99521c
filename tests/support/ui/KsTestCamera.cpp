/*
 * Puts a frame source factory in place for as long as the object lives, so code that opens a
 * camera gets an image-backed source instead. The factory reads the object's state at each
 * opening, so showFrames() and unplug() affect the next camera, not one already open. codeFrame()
 * needs no instance and draws the pictures to show.
 */
#include "support/ui/KsTestCamera.h"

#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

KsTestCamera::KsTestCamera()
{
    QxFrameSource::setFactory([this]() -> std::unique_ptr<QxFrameSource> {
        if (!plugged)
            return nullptr;
        auto source = std::make_unique<QxImageFrameSource>(frames);
        // The caller owns the source; the QPointer turns null once it is destroyed.
        last = source.get();
        return source;
    });
}

KsTestCamera::~KsTestCamera()
{
    QxFrameSource::setFactory({});
}

void KsTestCamera::showFrames(QList<QImage> shown)
{
    frames = std::move(shown);
    plugged = true;
}

void KsTestCamera::unplug()
{
    plugged = false;
}

QImage KsTestCamera::codeFrame(ZXing::BarcodeFormat format, const QString &text)
{
    const bool square = format == ZXing::BarcodeFormat::QRCode || format == ZXing::BarcodeFormat::DataMatrix
        || format == ZXing::BarcodeFormat::Aztec;
    // With no margin of its own, the code relies on the white frame for its quiet zone.
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(format)
                                        .setMargin(0)
                                        .setEncoding(ZXing::CharacterSet::UTF8)
                                        .encode(text.toStdWString(), square ? 200 : 300, square ? 200 : 120);
    QImage code(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < matrix.height(); ++y) {
        for (int x = 0; x < matrix.width(); ++x)
            code.setPixelColor(x, y, matrix.get(x, y) ? Qt::black : Qt::white);
    }
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.drawImage((frame.width() - code.width()) / 2, (frame.height() - code.height()) / 2, code);
    return frame;
}
