/*
 * Paints an icon square above a caption strip and runs a stored block on click. The setters store
 * a value and ask for a repaint, and paintEvent then works everything out afresh from the fields,
 * the palette and the pressed state. titleRect and imageRect split the height between them from
 * the same caption height and bottom gap, so a change to one has to be matched in the other.
 */
#include "base/ui/QxImageButton.h"

#include "base/ui/QxTheme.h"

#include <QPainter>
#include <QPainterPath>

QxImageButton::QxImageButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The block runs from a copy, so it may call didTap and replace the stored one while it is
        // still running.
        const auto block = tap;
        if (block)
            block();
    });
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

void QxImageButton::didTap(std::function<void()> block)
{
    tap = std::move(block);
}

QIcon QxImageButton::image() const
{
    return icon;
}

void QxImageButton::setImage(const QIcon &image)
{
    icon = image;
    update();
}

QString QxImageButton::title() const
{
    return caption;
}

void QxImageButton::setTitle(const QString &title)
{
    caption = title;
    setAccessibleName(title);
    update();
}

QFont QxImageButton::titleFont() const
{
    // A QFont has no invalid value to mean "not set", hence the flag. The field hides the
    // inherited font(), so that one is called by its full name.
    return fontSet ? font : QWidget::font();
}

void QxImageButton::setTitleFont(const QFont &newFont)
{
    font = newFont;
    fontSet = true;
    update();
}

Qt::Alignment QxImageButton::textAlignment() const
{
    return alignment;
}

void QxImageButton::setTextAlignment(Qt::Alignment newAlignment)
{
    alignment = newAlignment;
    update();
}

QColor QxImageButton::tintColor() const
{
    return tint;
}

void QxImageButton::setTintColor(const QColor &color)
{
    tint = color;
    update();
}

QColor QxImageButton::tintHightColor() const
{
    return pressedTint;
}

void QxImageButton::setTintHightColor(const QColor &color)
{
    pressedTint = color;
    update();
}

QColor QxImageButton::backgroundColor() const
{
    return background;
}

void QxImageButton::setBackgroundColor(const QColor &color)
{
    background = color;
    update();
}

double QxImageButton::imageMargin() const
{
    return margin;
}

void QxImageButton::setImageMargin(double newMargin)
{
    margin = newMargin;
    update();
}

double QxImageButton::titleBottom() const
{
    return bottom;
}

void QxImageButton::setTitleBottom(double newBottom)
{
    bottom = newBottom;
    update();
}

bool QxImageButton::enableImageTintColor() const
{
    return tintsImage;
}

void QxImageButton::setEnableImageTintColor(bool enable)
{
    tintsImage = enable;
    update();
}

QRectF QxImageButton::titleRect() const
{
    // In a button of 120 x 120 with no bottom gap the strip starts at 90 and is 30 high. A bottom
    // gap lifts it by that amount.
    return { 0, height() - captionHeight - bottom, double(width()), double(captionHeight) };
}

QRectF QxImageButton::imageRect() const
{
    // A square centred across the width, touching the caption when the icon area is at least as wide as high.
    const double area = height() - captionHeight - bottom;
    const double side = std::min<double>(width(), area);
    // The margin is taken off both dimensions, but the vertical offset is doubled so that the
    // whole gap lies on top. At 120 x 120 the side is 90: margin 0 gives a square of 90 at (15,
    // 0), margin 10 one of 70 at (25, 20), and both end at 90, where the caption begins.
    return { margin + (width() - side) / 2, 2 * margin + (area - side) / 2, side - 2 * margin, side - 2 * margin };
}

QSize QxImageButton::sizeHint() const
{
    return { 120, 120 };
}

QColor QxImageButton::restColor() const
{
    return tint.isValid() ? tint : palette().color(QPalette::WindowText);
}

void QxImageButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (background.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(rect(), QxTheme::radius, QxTheme::radius);
    }
    const bool pressed = isDown();
    const QColor color = pressed ? (pressedTint.isValid() ? pressedTint : restColor()) : restColor();
    const QRectF square = imageRect();
    // A margin of half the side or more leaves no square, and the icon is then left out.
    if (!icon.isNull() && square.width() > 0 && square.height() > 0) {
        const qreal ratio = devicePixelRatioF();
        QImage drawn = icon.pixmap(square.size().toSize(), ratio).toImage();
        if (pressed || tintsImage) {
            // Drawn as a template: the icon's shape in one colour.
            QPainter tinter(&drawn);
            // SourceIn keeps the alpha that is already there and replaces the colour, so the
            // icon's transparent ground is not filled.
            tinter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tinter.fillRect(drawn.rect(), color);
        }
        painter.drawImage(square, drawn);
    }
    if (hasFocus()) {
        // The pen is 2 wide and centred on its path, so the path is moved in by 1 to keep the ring
        // inside the button.
        painter.setPen(QPen(QxTheme::tintTextColor(palette()), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), QxTheme::radius, QxTheme::radius);
    }
    painter.setPen(color);
    QFont shown = titleFont();
    // The caption shrinks to fit its width rather than being cut.
    const QRectF line = titleRect().adjusted(4, 0, -4, 0);
    // Goes down in half points and stops at 7 or just below, even if the caption is still too
    // wide. A font sized in pixels reports -1 points and is left as it is.
    while (shown.pointSizeF() > 7 && QFontMetricsF(shown).horizontalAdvance(caption) > line.width())
        shown.setPointSizeF(shown.pointSizeF() - 0.5);
    painter.setFont(shown);
    painter.drawText(line, int(alignment | Qt::AlignVCenter), caption);
}
