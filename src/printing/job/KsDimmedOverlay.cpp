/*
 * Covers the window with translucent black and has the subclass set its box again at each resize,
 * after the base class has handled it.
 */
#include "printing/job/KsDimmedOverlay.h"

#include <QPainter>

KsDimmedOverlay::KsDimmedOverlay(Level level, int dimming, QWidget *window)
    : QxOverlay(level, window)
    , dimming(dimming)
{ }

void KsDimmedOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, dimming));
}

void KsDimmedOverlay::resizeEvent(QResizeEvent *event)
{
    QxOverlay::resizeEvent(event);
    place();
}
