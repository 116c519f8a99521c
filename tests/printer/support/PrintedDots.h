#pragma once

#include <QImage>

// A page as the printer prints it: a dot is black where the pixel is not transparent and the grey value of its
// premultiplied bytes (0.30 red, 0.59 green, 0.11 blue in 16-bit fixed point) is at most 128, the page packer's
// rule.
namespace KsTest {

bool isPrintedDot(QRgb pixel);
// One byte a dot, 0 black and 255 white (Format_Grayscale8).
QImage printedDots(const QImage &page);
bool isInk(const QImage &dots, int x, int y);
// The columns and rows that hold black dots; empty for a blank page.
QRect inkBounds(const QImage &dots);
// The dots of one row as "1" (black) and "0", from column `from` for `count` columns.
QString dotRow(const QImage &dots, int row, int from, int count);

} // namespace KsTest
