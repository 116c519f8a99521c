/*
 * Draws a faint ring with a brighter arc turning on it. The timer merely asks for repaints; the
 * angle is computed from the clock in paintEvent(), so late or dropped frames do not slow the
 * turn.
 */
#include "base/ui/QxSpinner.h"

#include "base/foundation/QxClock.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int frameMsecs = 33;
constexpr double turnMsecs = 900.0;

} // namespace

QxSpinner::QxSpinner(QWidget *parent)
    : QWidget(parent)
    , frames(new QxTimer(this))
    , color(Qt::white)
{
    setObjectName(u"spinner"_s);
    setAccessibleName(u"spinner"_s);
    // Clicks pass through to whatever lies beneath the spinner.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    frames->setInterval(frameMsecs);
    connect(frames, &QxTimer::timeout, this, qOverload<>(&QWidget::update));
    hide();
}

void QxSpinner::startAnimating()
{
    show();
    frames->start();
}

void QxSpinner::stopAnimating()
{
    frames->stop();
    hide();
}

bool QxSpinner::isAnimating() const
{
    return frames->isActive();
}

void QxSpinner::setColor(const QColor &newColor)
{
    color = newColor;
    update();
}

QSize QxSpinner::sizeHint() const
{
    return { 36, 36 };
}

void QxSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const double pen = std::max(2.5, side / 10.0);
    // The ring is centred and drawn in by half the pen, so that the stroke stays inside the
    // widget: at 36 by 36 the pen is 3.6 and the ring 32.4 wide.
    const QRectF ring((width() - side) / 2 + pen / 2, (height() - side) / 2 + pen / 2, side - pen, side - pen);
    QColor track = color;
    track.setAlphaF(0.22);
    painter.setPen(QPen(track, pen));
    painter.drawEllipse(ring);
    // The arc's angle follows the clock, so that every repaint shows where the turn is now.
    const double phase = std::fmod(QxClock::elapsed(), turnMsecs) / turnMsecs;
    // Qt counts sixteenths of a degree, anticlockwise from three o'clock, so the minus sign turns
    // the arc clockwise. At 1125 the phase is 225 / 900 = 0.25 and the angle -1440, which is six
    // o'clock.
    const int startAngle = int(-phase * 360.0 * 16);
    painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, startAngle, 100 * 16);
}
