#pragma once

#include <QRectF>
#include <QSizeF>

// Where the pieces of the code scanner go in a view of a given size: the picture, the dimmed strips around
// the clear scan window, the sweeping line and its stops, and the three buttons. The strips and the line lie
// in the overlay, which starts at the top offset; the buttons lie in their strip (torch and photo in the top
// one, close in the bottom one).
struct ScanCodeLayout
{
    QRectF preview;
    QRectF overlay;
    QRectF window;
    QRectF up;
    QRectF left;
    QRectF right;
    QRectF down;
    QRectF line;
    QRectF closeButton;
    QRectF torchButton;
    QRectF pictureButton;
    // The line's y at the top and at the bottom of its sweep.
    double lineTop = 0;
    double lineBottom = 0;
};

namespace Qx {

// The window is a square 64 narrower than the view, centred; on a view wider than tall it shrinks so that
// each strip above and below keeps room for a button. top is the height of the bars above the overlay.
[[nodiscard]] ScanCodeLayout scanCodeLayout(const QSizeF &view, double top);
// Where the line goes on the next tick from y: down from the top, up from the bottom, else it stays.
[[nodiscard]] double nextScanLineY(const ScanCodeLayout &layout, double y);

} // namespace Qx
