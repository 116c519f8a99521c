#pragma once

#include "printer/drawing/PtBitmapHelper.h"

#include <QImage>

#include <functional>

// A page of the label canvas at 203 dpi for drawing tests, and what it prints.
namespace KsTest {

inline const QString textFont = QStringLiteral("WenQuanYi Micro Hei");

// The dots of a page width x height dots, after draw() drew on it.
QImage drawnDots(int width, int height, const std::function<void(PtBitmapHelper &)> &draw, bool usingOldFont = false);

// drawText() in black with the test font, no spacing.
void drawPlainText(PtBitmapHelper &canvas, const QString &text, double fontHeight, const QRectF &box,
    Qx::HorAlignment horAlignment = Qx::HorAlignment::Left, Qx::VerAlignment verAlignment = Qx::VerAlignment::Top,
    bool isAutoReturn = false, Qx::FontStyles style = {});

} // namespace KsTest
