/*
 * Keeps one image, replaced by setFrame, and paints it over a black ground in the rectangle that
 * pictureRect works out anew from the current widget size.
 */
#include "base/ui/QxFrameView.h"

#include <QPainter>

QxFrameView::QxFrameView(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 120);
}

void QxFrameView::setFrame(const QImage &frame)
{
    shown = frame;
    update();
}

const QImage &QxFrameView::frame() const
{
    return shown;
}

QRect QxFrameView::pictureRect() const
{
    if (shown.isNull())
        return {};
    // A 1280 x 720 frame in a 640 x 480 view becomes 640 x 360 and starts at (0, 60).
    const QSize size = shown.size().scaled(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QSize QxFrameView::sizeHint() const
{
    return { 640, 480 };
}

void QxFrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!shown.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureRect(), shown);
    }
}
