/*
 * Covers the window with a dimmed layer and a box that reports running work or its outcome. The
 * static shows get the single widget from make and pass their choice to hudMake, which stores
 * text, mark and spinner state, has resizeView compute the rectangles and then sets the timer.
 * paintEvent draws from those stored rectangles. The timer or dismiss ends in hideView, which
 * gives the focus back and destroys the widget, so the next show starts with a fresh one.
 */
#include "base/ui/QxProgressView.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxSpinner.h"
#include "base/ui/QxTheme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int textWidth = 220;
constexpr int textMaxHeight = 300;
constexpr int markSize = 28;
constexpr int boxMinSide = 104;

QPointer<QxProgressView> current;

QFont hudFont()
{
    return QxTheme::boldFont(1);
}

// The text as it fits in the width, cut after the last line that fits in the height, that line elided.
QString fittedText(const QString &text, const QFont &font, int width, int maxHeight, QSize *size)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    int height = 0;
    int widest = 0;
    bool cut = false;
    const QStringList paragraphs = text.split(u'\n');
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // A line is kept only if it fits whole: with a spacing of 20 and a limit of 300, 15
            // lines stay and the 16th sets cut, which also ends the outer loop.
            if (height + metrics.lineSpacing() > maxHeight) {
                cut = true;
                break;
            }
            height += metrics.lineSpacing();
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
            widest = std::max(widest, int(std::ceil(line.naturalTextWidth())));
        }
        layout.endLayout();
        if (cut)
            break;
    }
    // The ellipsis is appended before eliding, so that the cut shows even when the last line is
    // short; a line that becomes too wide loses its end instead.
    if (cut && !lines.isEmpty())
        lines.last() = metrics.elidedText(lines.last() + u"\u2026"_s, Qt::ElideRight, width);
    *size = QSize(std::min(widest, width), height);
    // The breaks found here are written into the text, so paintEvent draws it without wrapping
    // again.
    return lines.join(u'\n');
}

// Five characters give 1500 ms. Without a text the stored time-out counts, and a value of zero or
// less becomes 1000 ms.
int hideMsecsFor(const QString &text)
{
    const double seconds = text.isEmpty() ? QxProgress::loadTimeout() : text.size() * 0.1 + 1.0;
    return int(std::lround((seconds > 0 ? seconds : 1.0) * 1000));
}

} // namespace

QxProgressView::QxProgressView(QWidget *window)
    : QxOverlay(Level::Hud, window)
    , spinner(new QxSpinner(this))
    , hideTimer(new QxTimer(this))
{
    setObjectName(u"hud"_s);
    setAccessibleName(u"hud"_s);
    setFocusPolicy(Qt::StrongFocus);
    spinner->resize(40, 40);
    hideTimer->setSingleShot(true);
    connect(hideTimer, &QxTimer::timeout, this, &QxProgressView::hideView);
}

QxProgressView *QxProgressView::shared()
{
    return current;
}

// Returns the HUD on screen or creates one; without a current window it returns nullptr and the
// calling show does nothing.
QxProgressView *QxProgressView::make()
{
    if (current)
        return current;
    QWidget *window = QxMainWindow::currentWindow();
    if (!window)
        return nullptr;
    current = new QxProgressView(window);
    // Must be read before setFocus below, or the HUD would remember itself.
    current->focusBefore = QApplication::focusWidget();
    // Qualified because the static show(text) of this class hides the inherited one.
    current->QWidget::show();
    current->setFocus(Qt::OtherFocusReason);
    return current;
}

void QxProgressView::show(const QString &text)
{
    if (auto *hud = make())
        hud->hudMake(text, Mark::None, false, true);
}

void QxProgressView::showSuccess(const QString &text)
{
    if (auto *hud = make())
        hud->hudMake(text, Mark::Success, false, true);
}

void QxProgressView::showError(const QString &text)
{
    if (auto *hud = make())
        hud->hudMake(text, Mark::Error, false, true);
}

// Sets no timer, so the HUD stays until a dismiss or a later show that hides by itself.
void QxProgressView::showState(const QString &text)
{
    if (auto *hud = make())
        hud->hudMake(text, Mark::None, true, false);
}

void QxProgressView::showLoad()
{
    showLoad(0);
}

void QxProgressView::showLoad(double seconds)
{
    if (auto *hud = make()) {
        // The time is started after hudMake, which stops any running timer; hide is false so that
        // the caller's seconds are used. Zero or negative seconds count as 1 s.
        hud->hudMake({}, Mark::None, true, false);
        hud->hideTimer->start(int(std::lround((seconds > 0 ? seconds : 1.0) * 1000)));
    }
}

void QxProgressView::dismiss()
{
    if (current)
        current->hideView();
}

void QxProgressView::hudMake(const QString &text, Mark mark, bool spin, bool hide)
{
    shownText = text;
    shownMark = mark;
    setAccessibleDescription(text);
    // The spinner has to be switched before resizeView, which asks it whether to leave room for an
    // icon.
    if (spin)
        spinner->startAnimating();
    else
        spinner->stopAnimating();
    resizeView();
    bringToFront();
    // Ends the time of an earlier show, which would otherwise hide the new content too soon.
    hideTimer->stop();
    if (hide)
        hideTimer->start(hideMsecsFor(text));
    update();
}

void QxProgressView::hideView()
{
    hideTimer->stop();
    // The focus goes back only if the HUD still holds it and the earlier widget still exists. This
    // happens before hiding, while hasFocus still tells who had it.
    if (focusBefore && hasFocus())
        focusBefore->setFocus(Qt::OtherFocusReason);
    // The deletion is deferred; clearing the pointer now keeps a show made meanwhile from picking
    // up this dying widget.
    if (current == this)
        current = nullptr;
    QWidget::hide();
    deleteLater();
}

QString QxProgressView::text() const
{
    return shownText;
}

QxProgressView::Mark QxProgressView::mark() const
{
    return shownMark;
}

bool QxProgressView::isSpinning() const
{
    return spinner->isAnimating();
}

int QxProgressView::remainingMsecs() const
{
    // The timer counts on the app's clock, which is what tests move.
    return hideTimer->isActive() ? hideTimer->interval() : -1;
}

QRect QxProgressView::boxGeometry() const
{
    return box;
}

// Lays out text, box and spinner from the current state. It has to run again whenever the text,
// the mark, the spinner or the window size changes.
void QxProgressView::resizeView()
{
    const bool hasIcon = shownMark != Mark::None || spinner->isAnimating();
    QSize measured;
    drawnText = shownText.isEmpty() ? QString() : fittedText(shownText, hudFont(), textWidth, textMaxHeight, &measured);
    const int textTop = hasIcon ? 76 : 22;
    QSize boxSize(boxMinSide, boxMinSide);
    if (!drawnText.isEmpty()) {
        // A text of 100 x 20 gives 140 x (76 + 20 + 22) = 140 x 118 with an icon, and 140 x 64
        // without one.
        boxSize = QSize(std::max(measured.width() + 40, boxMinSide), textTop + measured.height() + 22);
        boxSize.setHeight(std::max(boxSize.height(), hasIcon ? boxMinSide : 64));
    }
    box = QRect(QPoint(0, 0), boxSize);
    box.moveCenter(QPoint(width() / 2, height() / 3));
    // In a low window the box would rise past the top edge, so its top is held at the spacing.
    box.moveTop(std::max(box.top(), QxTheme::spacing));
    const int textY = hasIcon ? textTop : (box.height() - measured.height()) / 2;
    textRect = QRect(
        box.left() + (box.width() - measured.width()) / 2, box.top() + textY, measured.width(), measured.height());
    // With a text the icon is centred 40 below the top; the 40 pixel spinner then ends near 60,
    // above the text at 76. paintEvent uses the same centre for the mark.
    const QPoint markCentre = drawnText.isEmpty() ? box.center() : QPoint(box.center().x(), box.top() + 40);
    QRect spinnerRect = spinner->rect();
    spinnerRect.moveCenter(markCentre);
    spinner->setGeometry(spinnerRect);
}

void QxProgressView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QxTheme::dimColor(palette()));
    QPainterPath outline;
    outline.addRoundedRect(QRectF(box), QxTheme::radius, QxTheme::radius);
    painter.fillPath(outline, QxTheme::hudBackground(palette()));
    if (shownMark != Mark::None) {
        const QPoint centre = drawnText.isEmpty() ? box.center() : QPoint(box.center().x(), box.top() + 40);
        const QRect markRect(centre - QPoint(markSize / 2, markSize / 2), QSize(markSize, markSize));
        const qreal ratio = devicePixelRatioF();
        // Named where they are drawn, so that the check of image names finds them.
        painter.drawPixmap(markRect,
            shownMark == Mark::Success
                ? QxIcon::pixmap(u"QxCommon.bundle/success-white.png"_s, markRect.size(), ratio, QxTheme::accent())
                : QxIcon::pixmap(
                    u"QxCommon.bundle/error-white.png"_s, markRect.size(), ratio, QColor(0xff, 0x6b, 0x6b)));
    }
    if (!drawnText.isEmpty()) {
        painter.setFont(hudFont());
        painter.setPen(Qt::white);
        painter.drawText(textRect.adjusted(-2, 0, 2, 0), Qt::AlignHCenter | Qt::AlignTop, drawnText);
    }
}

void QxProgressView::resizeEvent(QResizeEvent *event)
{
    QxOverlay::resizeEvent(event);
    resizeView();
}

void QxProgressView::keyPressEvent(QKeyEvent *event)
{
    // The screen beneath waits for the work behind the HUD; no key reaches it meanwhile.
    event->accept();
}

// Reports Tab as handled without moving the focus, so it cannot wander to a widget beneath the
// HUD.
bool QxProgressView::focusNextPrevChild(bool)
{
    return true;
}
