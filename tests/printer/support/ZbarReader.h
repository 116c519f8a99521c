#pragma once

#include <QImage>
#include <QStringList>

// The second reader of the drawn codes: zbar, with every symbology it knows switched on (UPC-A and UPC-E
// reported as themselves, ISBN as EAN-13).
namespace KsTest {

struct ScannedCode
{
    QString symbology;
    QString text;
};

// The codes zbar finds on a one-bit page (printedDots()), looked at three pixels to a dot as a camera sees
// the print; the enlargement keeps every dot as it is.
QList<ScannedCode> scanned(const QImage &dots);
// Their texts only.
QStringList scannedTexts(const QImage &dots);

} // namespace KsTest
