/*
 * Computes the scanner's rectangles from the view size and the top offset, and the turning points
 * between which nextScanLineY sends the line.
 */
#include "base/ui/ScanCodeLayout.h"

#include <algorithm>

namespace {

constexpr double buttonSize = 60;
// Each strip above and below the window holds a button with 10 to spare on either side.
constexpr double leastStrip = buttonSize + 20;
constexpr double windowInset = 64;
constexpr double lineHeight = 2;

} // namespace

ScanCodeLayout Qx::scanCodeLayout(const QSizeF &view, double top)
{
    const double w = view.width();
    const double h = view.height();
    // The smaller of the two limits wins, never below 0. A 400x800 view gives min(336, 640) = 336;
    // a 600x400 one gives min(536, 240) = 240, leaving strips of 80 with the buttons at y 10.
    const double side = std::max(0.0, std::min(w - windowInset, h - 2 * leastStrip));
    const double l = (w - side) * 0.5;
    const double u = (h - side) * 0.5;
    const double v = h - top;
    const double buttonY = (u - buttonSize) * 0.5;

    ScanCodeLayout layout;
    layout.preview = QRectF(0, top, w, v);
    layout.overlay = QRectF(0, top, w, v);
    layout.window = QRectF(l, u, w - 2 * l, v - 2 * u);
    layout.up = QRectF(0, 0, w, u);
    layout.left = QRectF(0, u, l, v - 2 * u);
    layout.right = QRectF(w - l, u, l, v - 2 * u);
    layout.down = QRectF(0, v - u, w, u);
    layout.line = QRectF(l + 5, u + 3, w - 2 * l - 10, lineHeight);
    layout.closeButton = QRectF((w - buttonSize) * 0.5, buttonY, buttonSize, buttonSize);
    layout.torchButton = QRectF(w - l - buttonSize, buttonY, buttonSize, buttonSize);
    layout.pictureButton = QRectF(l, buttonY, buttonSize, buttonSize);
    layout.lineTop = u + 3;
    // The line's y is its upper edge, so its own height is subtracted too.
    layout.lineBottom = v - u - lineHeight - 3;
    return layout;
}

// The comparisons include positions beyond the stops, so an overshooting line still turns round.
double Qx::nextScanLineY(const ScanCodeLayout &layout, double y)
{
    if (y >= layout.lineBottom)
        return layout.lineTop;
    if (y <= layout.lineTop)
        return layout.lineBottom;
    return y;
}
