/*
 * Opens a fresh 203 dpi label, lets the caller's draw() fill it, with drawPlainText() as a
 * shorthand for text, and turns the preview into black and white dots.
 */
#include "printer/support/CanvasPage.h"

#include "printer/support/PrintedDots.h"

namespace KsTest {

QImage drawnDots(int width, int height, const std::function<void(PtBitmapHelper &)> &draw, bool usingOldFont)
{
    const double scale = double(203.0f / 25.4f);
    PtBitmapHelper canvas(usingOldFont);
    // 100 dots become 100.5 / 7.992 = 12.575 mm; the spare half dot keeps a small rounding error
    // from turning them into 99 when converted back.
    canvas.startDrawLabelWithWidth((width + 0.5) / scale, (height + 0.5) / scale, 0, 0, 0, 203);
    draw(canvas);
    return printedDots(canvas.previewImage());
}

void drawPlainText(PtBitmapHelper &canvas, const QString &text, double fontHeight, const QRectF &box,
    Qx::HorAlignment horAlignment, Qx::VerAlignment verAlignment, bool isAutoReturn, Qx::FontStyles style)
{
    canvas.drawText(text, textFont, QStringLiteral("ttf"), QString(), fontHeight, style, box.x(), box.y(), box.width(),
        box.height(), horAlignment, verAlignment, 0, 0, isAutoReturn, false);
}

} // namespace KsTest
