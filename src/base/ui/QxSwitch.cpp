/*
 * Paints a switch on top of QAbstractButton, which supplies the checked state, the keyboard
 * handling and the signals. The look is worked out afresh from that state, the palette and the
 * tint at every paint, so nothing here has to be kept in step with it.
 */
#include "base/ui/QxSwitch.h"

#include "base/ui/QxTheme.h"

#include <QPainter>
#include <QPainterPath>

QxSwitch::QxSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void QxSwitch::setTintColor(const QColor &color)
{
    tint = color;
    update();
}

QColor QxSwitch::tintColor() const
{
    // Resolved at each call, so a switch without its own colour takes the theme's tint as it is at
    // that moment.
    return tint.isValid() ? tint : QxTheme::tint();
}

QSize QxSwitch::sizeHint() const
{
    return { 48, 30 };
}

bool QxSwitch::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}

void QxSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colors = palette();
    // The margin leaves room for the focus ring, whose stroke reaches 3 beyond the track. At 48 by
    // 30 the track is 42 by 22.
    const QRectF track = QRectF(rect()).adjusted(3, 4, -3, -4);
    const double radius = track.height() / 2;
    const QColor off = QxTheme::isDark(colors) ? QColor(0x55, 0x5b, 0x61) : QColor(0xc9, 0xce, 0xd3);
    QColor fill = isChecked() ? tintColor() : off;
    if (!isEnabled())
        fill.setAlphaF(isChecked() ? 0.55 : 0.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);
    if (hasFocus()) {
        painter.setPen(QPen(QxTheme::tintTextColor(colors), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
    }
    const double knob = track.height() - 4;
    // The knob keeps a gap of 2 to the track: at 48 by 30 it is 18 wide and starts at 5 when off,
    // at 25 when on.
    const double x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(isEnabled() ? QColor(Qt::white) : QColor(0xf2, 0xf2, 0xf2));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}
