#pragma once

#include <QImage>

// A page sent the way the print loop sends it: packed into the printer's packets and fed to the simulated
// printer, which decodes them back into the dots it would burn.
namespace KsTest {

// The printer's page for a printed image (PtBitmapHelper::printedImage()), on a head as wide as the image, one
// byte a dot as printedDots() gives them (0 black, 255 white), cut to the image's width. A null image when the
// printer took no page or complained about one.
QImage simulatorDots(const QImage &printedImage, int dpi);

} // namespace KsTest
