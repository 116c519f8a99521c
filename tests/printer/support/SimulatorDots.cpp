/*
 * Sends a printed image through the real packer into a simulated printer and returns the page it
 * decoded. Both sides get the same head width and flags, so the packets use line forms the printer
 * is set up for.
 */
#include "printer/support/SimulatorDots.h"

#include "KsSimPrinter.h"
#include "printer/protocol/BitmapPackage.h"

namespace KsTest {

namespace {

// Both run-length line forms, so that the packer uses every form it has.
constexpr quint32 runLengthLines = 0x50;

} // namespace

QImage simulatorDots(const QImage &printedImage, int dpi)
{
    KsSimPrinterConfig config;
    config.dpi = dpi;
    // Rounded up to whole bytes of 8 dots: a 385-dot image gets a 392-dot head, and the 7 extra
    // columns are dropped in the copy below.
    config.headWidth = (printedImage.width() + 7) / 8 * 8;
    config.softwareFlags = runLengthLines;
    config.bufferBytes = 1 << 30;
    KsSimPrinter printer(config);
    BitmapPackage::Settings settings;
    settings.printerWidth = config.headWidth;
    settings.softwareFlags = int(config.softwareFlags);
    for (const QByteArray &packet : BitmapPackage::arrayWithImage(printedImage, settings))
        printer.receive(packet);
    if (printer.pages().size() != 1 || !printer.protocolErrors().isEmpty() || printer.overruns() != 0
        || !printer.pages().first().errors.isEmpty())
        return {};
    const QImage page = printer.pages().first().image;
    QImage dots(printedImage.size(), QImage::Format_Grayscale8);
    // A decoded page smaller than the image leaves the remainder white instead of uninitialised.
    dots.fill(255);
    for (int y = 0; y < std::min(dots.height(), page.height()); ++y) {
        uchar *out = dots.scanLine(y);
        for (int x = 0; x < std::min(dots.width(), page.width()); ++x)
            out[x] = page.pixelIndex(x, y) == 1 ? 0 : 255;
    }
    return dots;
}

} // namespace KsTest
