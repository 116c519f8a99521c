/*
 * Fits a label into its parent widget, paints it, and turns mouse input into calls on the label.
 * The layout sets the frame and m_scale, which painting and pointer conversion then read together
 * with the scroll bar values. A zoom change alters m_scaleTimes and queues a new layout through
 * reload. The pending finish block is taken out by whichever comes first, a layout that ends
 * without drawing or the next paint.
 */
#include "document/view/KsLabelView.h"

#include "document/elements/KsRect.h"
#include "document/label/KsLabel.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

// The drag handles keep this size on screen, whatever the scale.
constexpr double dragButtonPoints = 32;
constexpr double borderWidth = 0.5;
constexpr double cornerRadius = 5;

} // namespace

KsLabelView::KsLabelView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("labelView"));
    setAccessibleName(QStringLiteral("label"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // With tracking on, moves also arrive while no button is down; mouseMoveEvent drops those
    // because m_press is None.
    viewport()->setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    watchParent();
    updateCursor();
}

KsLabelView::~KsLabelView() = default;

KsLabel *KsLabelView::label() const
{
    return m_label;
}

// Does not lay out: m_scale and the frame stay as they were until the next layoutSubviews, so a
// new label needs a reload.
void KsLabelView::setLabel(KsLabel *label)
{
    m_label = label;
    updateCursor();
}

// The layout is queued, so calls made in the same turn all find the latest block stored when it
// runs.
void KsLabelView::reload(std::function<void()> didFinishedDraw)
{
    m_didFinishedDrawLabelBlock = std::move(didFinishedDraw);
    QMetaObject::invokeMethod(this, &KsLabelView::layoutSubviews, Qt::QueuedConnection);
}

KsLabelView::Fit KsLabelView::fitLabel(
    QSizeF parentSize, double margin, double labelWidth, double labelHeight, double scaleTimes)
{
    Fit fit;
    if (labelWidth <= 0 || labelHeight <= 0)
        return fit;
    const double W = parentSize.width();
    const double H = parentSize.height();
    const double availableWidth = W - 2 * margin;
    const double availableHeight = H - 2 * margin;
    const double ratio = labelHeight / labelWidth;
    const double fillingHeight = availableWidth * ratio;
    double drawnHeight = 0;
    if (fillingHeight <= availableHeight) {
        fit.frame = QRectF(margin, (H - fillingHeight) / 2, availableWidth, fillingHeight);
        drawnHeight = fillingHeight;
    } else {
        // A 40 x 40 mm label in the same parent would need a height of 380, so the height 280
        // decides and the frame is 280 wide, centred at x = 60.
        const double fillingWidth = availableHeight / ratio;
        fit.frame = QRectF((W - fillingWidth) / 2, margin, fillingWidth, availableHeight);
        drawnHeight = availableHeight;
    }
    fit.scale = drawnHeight / labelHeight * scaleTimes;
    return fit;
}

void KsLabelView::layoutSubviews()
{
    watchParent();
    QWidget *superview = parentWidget();
    if (!superview || !m_label) {
        if (auto block = std::exchange(m_didFinishedDrawLabelBlock, {}); block && !m_label)
            block();
        return;
    }
    const Fit fit = fitLabel(superview->size(), m_margin, m_label->labelWidth(), m_label->labelHeight(), m_scaleTimes);
    // A label without size, or margins that leave no room, give no positive scale; the last frame
    // and scale then stay.
    if (fit.scale <= 0)
        return;
    setGeometry(fit.frame.toRect());
    m_scale = fit.scale;
    // The handle width is given in millimetres, so it shrinks as the scale grows: 32 points are 4
    // mm at scale 8 and 2 mm at 16.
    KsRect::setDragButtonWidth(dragButtonPoints / m_scale);
    // Must follow setGeometry, because the range is worked out from the viewport's new size.
    updateScrollRange();
    viewport()->update();
    if (!viewport()->isVisible()) {
        // Nothing draws a canvas that is not on screen; the block still runs once.
        if (auto block = std::exchange(m_didFinishedDrawLabelBlock, {}))
            block();
    }
}

// Adds the scroll offset before dividing: x = 52 with the bar at 100 and a scale of 15.2 is 152 /
// 15.2 = 10 mm. Before the first successful layout the scale is 0 and the result is the origin.
QPointF KsLabelView::labelPoint(QPointF viewportPoint) const
{
    if (m_scale <= 0)
        return {};
    const QPointF content = viewportPoint + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return content / m_scale;
}

void KsLabelView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is inset by half the pen's width, so the border, centred on the path, is not cut
    // off at the viewport's edge.
    const QRectF bounds = QRectF(viewport()->rect()).adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
    QPainterPath outline;
    outline.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.fillPath(outline, Qt::white);
    if (m_label && m_scale > 0) {
        painter.save();
        painter.setClipPath(outline);
        painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        // The same content size as in updateScrollRange; the two must agree, or scrolling would
        // stop short of the label's edge or run past it.
        const QSize content = viewport()->size() * m_scaleTimes;
        const double width = std::max<double>(content.width(), viewport()->width());
        const double height = std::max<double>(content.height(), viewport()->height());
        // Turns points per millimetre into points per printer dot: at 254 DPI there are 10 dots
        // per mm, so a scale of 7.6 becomes 0.76.
        const double dotsPerMillimetre = m_label->DPI() / 25.4;
        m_label->drawInWidth(&painter, width, height, m_scale / dotsPerMillimetre);
        painter.restore();
    }
    painter.setPen(QPen(QColor(Qt::lightGray), borderWidth * 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    // The painter is closed before the block runs, so the block never meets an active painter on
    // the viewport. The member is emptied first, so a block that calls reload can store a new one.
    painter.end();
    if (auto block = std::exchange(m_didFinishedDrawLabelBlock, {}))
        block();
}

void KsLabelView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_label)
        return;
    m_press = Press::Pressed;
    m_pressPoint = event->position();
    m_label->handleTouchDownWithPoint(labelPoint(event->position()));
}

void KsLabelView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_press == Press::None || m_press == Press::Double || !m_label)
        return;
    if (!m_panEnabled) {
        // Zoomed in: one pointer scrolls the content.
        const QPointF moved = event->position() - m_pressPoint;
        // Moving the reference point along makes each event scroll by the distance since the last
        // one.
        m_pressPoint = event->position();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - int(moved.x()));
        verticalScrollBar()->setValue(verticalScrollBar()->value() - int(moved.y()));
        // Marks the press as used, so that its release is not taken for a click.
        m_press = Press::Dragging;
        return;
    }
    const QPointF point = labelPoint(event->position());
    if (m_press == Press::Pressed) {
        // Below the start distance the press stays Pressed, and a release still counts as a click.
        if ((event->position() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
            return;
        m_press = Press::Dragging;
        viewport()->setCursor(Qt::ClosedHandCursor);
        // From where the button went down, so the element follows the pointer exactly.
        // cppcheck-suppress nullPointerRedundantCheck ; the drag may delete the label, which the QPointer then tells
        m_label->handleBeginDragWithPoint(labelPoint(m_pressPoint));
        if (!m_label)
            return;
    }
    m_label->handleDragingWithPoint(point);
}

// A drag that scrolled the zoomed content ends here without a call to the label, since panning is
// off. The cursor is set again because a pan had changed it to the closed hand.
void KsLabelView::mouseReleaseEvent(QMouseEvent *event)
{
    const Press press = std::exchange(m_press, Press::None);
    if (event->button() != Qt::LeftButton || !m_label)
        return;
    const QPointF point = labelPoint(event->position());
    if (press == Press::Pressed)
        m_label->handleClickOnceWithPoint(point);
    else if (press == Press::Dragging && m_panEnabled)
        m_label->handleEndDragWithPoint(point);
    updateCursor();
}

// Qt delivers the first click's press and release before this event, so the single click has
// already been handled. The Double state keeps later moves and the second release from acting as a
// drag or another click.
void KsLabelView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_label)
        return;
    m_press = Press::Double;
    const QPointF point = labelPoint(event->position());
    m_label->handleTouchDownWithPoint(point);
    if (m_label)
        m_label->handleClickTwiceWithPoint(point);
}

// paintEvent reads the offset from the bars itself, so a repaint is enough and no pixels are
// moved.
void KsLabelView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void KsLabelView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Just the sign counts: one event is one zoom step, however large its delta.
    const int steps = event->angleDelta().y();
    if (steps > 0)
        addScaleTimes();
    else if (steps < 0)
        minusScaleTimes();
    event->accept();
}

bool KsLabelView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedParent && event->type() == QEvent::Resize)
        layoutSubviews();
    return QAbstractScrollArea::eventFilter(watched, event);
}

// A step that would leave the range 1 to 10 is refused whole, not clamped: at 10, adding 0.2 gives
// 10.2 and nothing changes.
void KsLabelView::stepScaleTimes(double step)
{
    const double times = m_scaleTimes + step;
    if (times > maxScaleTimes + 1e-9 || times < 1 - 1e-9)
        return;
    // In hundredths, so that steps of 0.2 and 0.05 reach 10 and 1 exactly.
    m_scaleTimes = std::clamp(std::round(times * 100) / 100, 1.0, maxScaleTimes);
    // Zoomed in, one pointer scrolls; back at 1 it pans the label's elements again.
    m_panEnabled = m_scaleTimes <= 1;
    const Qt::ScrollBarPolicy policy = m_panEnabled ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    updateScrollRange();
    updateCursor();
    reload();
}

// A 380 wide viewport at zoom 2 has 760 of content, so the bar runs from 0 to 380; at zoom 1 the
// range is empty and the offset returns to 0.
void KsLabelView::updateScrollRange()
{
    const QSize content = viewport()->size() * m_scaleTimes;
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void KsLabelView::updateCursor()
{
    if (m_label && !m_panEnabled)
        viewport()->setCursor(Qt::OpenHandCursor);
    else if (m_label && m_label->editMode() == LabelEditMode::TapPreview)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
}

// Moves the resize filter to the current parent. Each layout calls it again, so a canvas given a
// new parent stops following the old one.
void KsLabelView::watchParent()
{
    if (m_watchedParent == parentWidget())
        return;
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parentWidget();
    if (m_watchedParent)
        m_watchedParent->installEventFilter(this);
}
