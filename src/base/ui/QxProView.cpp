/*
 * Draws one short text in a rounded box at a fixed distance from the top of the window. The static
 * show finds or creates the widget held in current and passes the text to hudMake, which measures
 * the box, makes the widget visible and starts the hide timer. When the timer fires, hideView
 * fades the widget out and destroys it. The fading flag links the two halves: hideView sets it,
 * and showView clears it to keep the widget for a new text.
 */
#include "base/ui/QxProView.h"

#include "base/foundation/QxClock.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxTheme.h"
#include "base/ui/QxTween.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int fadeMsecs = 150;
constexpr int topOffset = 96;
constexpr int minWidth = 160;
constexpr int maxWidth = 360;
constexpr int minHeight = 44;
constexpr int paddingX = 18;
constexpr int paddingY = 11;

// Becomes null when the widget is destroyed by another path too, so the next show makes a new one.
QPointer<QxProView> current;

QFont toastFont()
{
    return QxTheme::boldFont(0);
}

} // namespace

QxProView::QxProView(QWidget *window)
    : QxOverlay(Level::Toast, window)
    , hideTimer(new QxTimer(this))
    , fade(new QxTween(this))
{
    setObjectName(u"toast"_s);
    setAccessibleName(u"toast"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hideTimer->setSingleShot(true);
    connect(hideTimer, &QxTimer::timeout, this, &QxProView::hideView);
}

QxProView *QxProView::shared()
{
    return current;
}

void QxProView::show(const QString &text)
{
    if (!current) {
        QWidget *window = QxMainWindow::currentWindow();
        if (!window)
            return;
        current = new QxProView(window);
    }
    current->hudMake(text, true);
}

void QxProView::hudMake(const QString &text, bool hide)
{
    shownText = text;
    setAccessibleDescription(text);
    resizeView();
    showView();
    if (hide) {
        // A text of 20 characters stays 20 x 0.1 + 1 = 3 s. The start must come after showView,
        // which stops the timer.
        const double seconds = text.isEmpty() ? 1.0 : text.size() * 0.1 + 1.0;
        hideTimer->start(int(std::lround(seconds * 1000)));
    }
    update();
}

void QxProView::showView()
{
    hideTimer->stop();
    bringToFront();
    if (fading) {
        // A new text while the old one fades: the fade stops, so the new text is not destroyed with it.
        fading = false;
        fade->stop();
        setOpacity(1.0);
        return;
    }
    if (isVisible())
        return;
    QWidget::show();
    fade->start(fadeMsecs, [this](double progress) { setOpacity(progress); });
}

void QxProView::hideView()
{
    if (fading)
        return;
    fading = true;
    // Starting from the current opacity avoids a jump when the fade in had not finished: from 0.4,
    // half the progress gives 0.2.
    const double from = shownOpacity;
    fade->start(
        fadeMsecs, [this, from](double progress) { setOpacity(from * (1.0 - progress)); },
        [this] {
            // Cleared before the deferred deletion runs, so a show in between creates a new toast
            // instead of reusing this one.
            if (current == this)
                current = nullptr;
            QWidget::hide();
            deleteLater();
        });
}

QString QxProView::text() const
{
    return shownText;
}

bool QxProView::isFading() const
{
    return fading;
}

double QxProView::opacity() const
{
    return shownOpacity;
}

QRect QxProView::boxGeometry() const
{
    return box;
}

void QxProView::setOpacity(double value)
{
    shownOpacity = value;
    update();
}

void QxProView::resizeView()
{
    // The widest text line without its padding: at most 360 - 36 = 324 pixels, and still 160 - 36
    // = 124 in a very narrow window.
    const int widest = std::max(minWidth, std::min(maxWidth, width() - 2 * QxTheme::margin)) - 2 * paddingX;
    const QFontMetrics metrics(toastFont());
    const QRect measured
        = metrics.boundingRect(QRect(0, 0, widest, 10000), Qt::TextWordWrap | Qt::AlignCenter, shownText);
    // A text measuring 100 x 16 needs 136 x 38, which the minimums raise to 160 x 44.
    const int boxWidth = std::max(minWidth, measured.width() + 2 * paddingX);
    const int boxHeight = std::max(minHeight, measured.height() + 2 * paddingY);
    box = QRect((width() - boxWidth) / 2, topOffset, boxWidth, boxHeight);
}

void QxProView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(shownOpacity);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(box), QxTheme::smallRadius + 2, QxTheme::smallRadius + 2);
    painter.fillPath(outline, QxTheme::hudBackground(palette()));
    painter.setFont(toastFont());
    painter.setPen(Qt::white);
    painter.drawText(
        box.adjusted(paddingX, paddingY, -paddingX, -paddingY), Qt::TextWordWrap | Qt::AlignCenter, shownText);
}

void QxProView::resizeEvent(QResizeEvent *event)
{
    QxOverlay::resizeEvent(event);
    resizeView();
}
