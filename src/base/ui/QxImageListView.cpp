/*
 * Keeps a list of pictures and the index of the one on show, paints it with its dots, and moves
 * the index by timer, drag, key or a click on a dot. The timer's next() wraps round, while
 * setCurrentPage() stops at both ends. restart() is the one place that starts the timer; new
 * pictures, a new interval, the end of a press, an arrow key and the show event call it, so the
 * interval begins afresh.
 */
#include "base/ui/QxImageListView.h"

#include "base/foundation/QxClock.h"
#include "base/ui/QxTheme.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A drag further than this turns the page; a shorter one is a click.
constexpr int dragDistance = 40;

QImage pictureOf(const QVariant &entry)
{
    if (entry.typeId() == QMetaType::QImage)
        return entry.value<QImage>();
    if (entry.typeId() == QMetaType::QPixmap)
        return entry.value<QPixmap>().toImage();
    return {};
}

} // namespace

QxImageListView::QxImageListView(QWidget *parent)
    : QWidget(parent)
    , timer(new QxTimer(this))
{
    setObjectName(QStringLiteral("imageListView"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    connect(timer, &QxTimer::timeout, this, &QxImageListView::next);
}

QxImageListView::~QxImageListView() = default;

void QxImageListView::didTapImageHandler(std::function<void(int)> block)
{
    tap = std::move(block);
}

void QxImageListView::clean()
{
    tap = nullptr;
    timer->stop();
}

QVariantList QxImageListView::images() const
{
    return pages;
}

void QxImageListView::setImages(const QVariantList &images)
{
    pages = images;
    page = 0;
    restart();
    update();
}

double QxImageListView::runTimeInterval() const
{
    return interval > 0 ? interval : 3;
}

void QxImageListView::setRunTimeInterval(double seconds)
{
    interval = seconds;
    restart();
}

QMargins QxImageListView::marginInsets() const
{
    return margins;
}

void QxImageListView::setMarginInsets(const QMargins &newMargins)
{
    margins = newMargins;
    update();
}

QMargins QxImageListView::marginEdgeInsets() const
{
    // Margins count as unset only when all four are 0: (0, 0, 0, 40) is used as it stands, with no
    // space at the sides.
    return margins.isNull() ? QMargins(16, 8, 16, 8) : margins;
}

int QxImageListView::currentPage() const
{
    return page;
}

void QxImageListView::setCurrentPage(int newPage)
{
    // With no pages the upper bound below would be -1, under the lower bound 0, which std::clamp
    // does not allow.
    if (pages.isEmpty())
        return;
    page = std::clamp(newPage, 0, int(pages.size()) - 1);
    update();
}

bool QxImageListView::isRunning() const
{
    return timer->isActive();
}

void QxImageListView::restart()
{
    timer->stop();
    // One picture has nothing to turn to, and a hidden view does not start turning; showEvent()
    // calls here again for pictures set before the view was shown.
    if (pages.size() > 1 && isVisible())
        timer->start(int(runTimeInterval() * 1000));
}

void QxImageListView::next()
{
    if (pages.isEmpty())
        return;
    page = (page + 1) % int(pages.size());
    update();
}

QRect QxImageListView::dotRect(int index) const
{
    // The slots sit side by side, centred: in a width of 320, five pages take 80, so the first
    // starts at 120 and the third at 152. A slot is a larger target than the dot drawn in it.
    const int count = int(pages.size());
    const int step = 16;
    const int left = (width() - count * step) / 2;
    return { left + index * step, height() - dotsHeight, step, dotsHeight };
}

void QxImageListView::paintEvent(QPaintEvent *)
{
    if (pages.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = rect().marginsRemoved(marginEdgeInsets());
    const QImage picture = pictureOf(pages.value(page));
    if (!picture.isNull() && !area.isEmpty()) {
        QPainterPath corners;
        corners.addRoundedRect(area, 8, 8);
        painter.setClipPath(corners);
        painter.drawImage(area, picture);
        // The focus frame is drawn 3 outside the picture and the dots may lie below it, so the
        // clip must end here.
        painter.setClipping(false);
    }
    if (pages.size() > 1) {
        for (int i = 0; i < pages.size(); ++i) {
            const QRect dot = dotRect(i);
            painter.setPen(Qt::NoPen);
            painter.setBrush(i == page ? QxTheme::tint() : QxTheme::separatorColor(palette()).darker(120));
            painter.drawEllipse(QRectF(dot.center().x() - 3.5, dot.center().y() - 3.5, 7, 7));
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(QxTheme::tintTextColor(palette()), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(-3, -3, 3, 3), 10, 10);
    }
}

void QxImageListView::mousePressEvent(QMouseEvent *event)
{
    // The user holds the page: the timer waits until the press ends.
    pressedAt = event->position().toPoint();
    pressing = true;
    timer->stop();
    event->accept();
}

void QxImageListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressing)
        return;
    pressing = false;
    const int moved = event->position().toPoint().x() - pressedAt.x();
    // A drag is tested first, so it never runs the block: from x 200 to 150 is -50, which turns
    // one page on, while a move of exactly 40 still counts as a click.
    if (std::abs(moved) > dragDistance && !pages.isEmpty()) {
        setCurrentPage(page + (moved < 0 ? 1 : -1));
    } else if (pages.size() > 1 && event->position().y() >= height() - dotsHeight) {
        // With several pages, a click in the dots' band never reaches the tap block, even beside
        // the dots.
        for (int i = 0; i < pages.size(); ++i) {
            if (dotRect(i).contains(event->position().toPoint()))
                setCurrentPage(i);
        }
    } else if (tap) {
        // The block runs from a copy, since it may call clean() or set another block, which would
        // destroy tap while it runs.
        const auto block = tap;
        block(pages.size() > 1 ? page : 0);
    }
    restart();
}

void QxImageListView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentPage(page - 1);
        restart();
        break;
    case Qt::Key_Right:
        setCurrentPage(page + 1);
        restart();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (tap) {
            const auto block = tap;
            block(pages.size() > 1 ? page : 0);
        }
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void QxImageListView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    restart();
}
