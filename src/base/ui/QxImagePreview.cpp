/*
 * Runs one shared picture layer over the current window. showImage() and hidePreview() start a
 * QxTween whose ticks set the backdrop's darkness and move the label between a point in the middle
 * and shownRect(); paintEvent() fills the backdrop and the label draws the picture itself. The
 * pixmap and the saved focus are kept until the shrinking ends. The Qx functions at the end reach
 * the layer through shared(), except handleTapGesture().
 */
#include "base/ui/QxImagePreview.h"

#include "base/ui/QxMainWindow.h"
#include "base/ui/QxTween.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int animationMsecs = 400;
constexpr double shownBackdrop = 0.5;

// Turns null by itself when the layer is destroyed, so shared() can then make a new one.
QPointer<QxImagePreview> preview;

QRect centredPoint(const QSize &layer)
{
    return QRect(layer.width() / 2, layer.height() / 2, 1, 1);
}

QRect between(const QRect &from, const QRect &to, double progress)
{
    // Progress 0 gives a and 1 gives b; from 1 to 756, half way is 378.5, rounded to 379.
    const auto mix = [progress](int a, int b) { return int(std::lround(a + (b - a) * progress)); };
    return QRect(
        mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()), mix(from.height(), to.height()));
}

} // namespace

QxImagePreview::QxImagePreview(QWidget *window)
    : QxOverlay(Level::Preview, window)
    , picture(new QLabel(this))
    , motion(new QxTween(this))
{
    setObjectName(u"imagePreview"_s);
    setAccessibleName(u"imagePreview"_s);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    picture->setObjectName(u"imagePreviewPicture"_s);
    picture->setAccessibleName(u"imagePreviewPicture"_s);
    picture->setScaledContents(true);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setGeometry(centredPoint(size()));
    hide();
}

QxImagePreview *QxImagePreview::shared()
{
    QWidget *window = QxMainWindow::currentWindow();
    if (!window)
        return preview;
    if (!preview)
        preview = new QxImagePreview(window);
    else if (preview->parentWidget() != window) {
        // setParent() does not move event filters, so the layer is taken off the old window and
        // put on the new one by hand, and then sized to it.
        preview->parentWidget()->removeEventFilter(preview);
        preview->setParent(window);
        window->installEventFilter(preview);
        preview->setGeometry(window->rect());
    }
    return preview;
}

QRect QxImagePreview::shownRect(const QSize &image, const QSize &layer)
{
    if (image.isEmpty())
        return centredPoint(layer);
    // The width is tried first. In an 820 x 720 layer a 500 x 1000 picture would be 756 wide and
    // 1512 high; that is over 592, so it becomes 296 x 592. A small picture is enlarged by the
    // same sums.
    double width = layer.width() - 64;
    double height = width * image.height() / image.width();
    if (height > layer.height() - 128) {
        height = layer.height() - 128;
        width = height * image.width() / image.height();
    }
    QRect shown(0, 0, int(std::lround(width)), int(std::lround(height)));
    shown.moveCenter(QRect(QPoint(0, 0), layer).center());
    return shown;
}

void QxImagePreview::showImage(const QImage &image)
{
    if (image.isNull())
        return;
    imageSize = image.size();
    picture->setPixmap(QPixmap::fromImage(image));
    picture->setAccessibleDescription(u"%1 x %2"_s.arg(image.width()).arg(image.height()));
    // While the layer is up it may hold the focus itself, so a second picture must not overwrite
    // the widget that gets the focus back.
    if (!isVisible())
        focusBefore = QApplication::focusWidget();
    show();
    bringToFront();
    setFocus(Qt::OtherFocusReason);
    motion->start(animationMsecs, [this](double progress) { step(progress, true); });
}

void QxImagePreview::hidePreview()
{
    if (!isVisible())
        return;
    // Fades from the darkness reached so far: a click while the backdrop is still at 0.3 starts at
    // 0.3 and not at 0.5.
    const double from = backdrop;
    motion->start(
        animationMsecs,
        [this, from](double progress) {
            backdrop = from * (1.0 - progress);
            picture->setGeometry(between(shownRect(imageSize, size()), centredPoint(size()), progress));
            update();
        },
        [this] {
            hide();
            picture->clear();
            imageSize = {};
            if (focusBefore)
                focusBefore->setFocus(Qt::OtherFocusReason);
        });
}

QLabel *QxImagePreview::imageView() const
{
    return picture;
}

void QxImagePreview::step(double progress, bool growing)
{
    const double share = growing ? progress : 1.0 - progress;
    backdrop = shownBackdrop * share;
    picture->setGeometry(between(centredPoint(size()), shownRect(imageSize, size()), share));
    update();
}

void QxImagePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, backdrop));
}

void QxImagePreview::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    hidePreview();
}

void QxImagePreview::keyPressEvent(QKeyEvent *event)
{
    // Every key stops here; otherwise Esc would go on to the main window and also leave a screen.
    event->accept();
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space)
        hidePreview();
}

bool QxImagePreview::focusNextPrevChild(bool next)
{
    // While the picture covers the window, Tab stays on it rather than reaching the hidden controls beneath.
    if (isVisible())
        return true;
    return QxOverlay::focusNextPrevChild(next);
}

void Qx::showOnWindow(const QImage &image)
{
    if (image.isNull())
        return;
    if (QxImagePreview *layer = QxImagePreview::shared())
        layer->showImage(image);
}

QxImagePreview *Qx::previewView()
{
    return QxImagePreview::shared();
}

QLabel *Qx::imageView()
{
    QxImagePreview *layer = QxImagePreview::shared();
    return layer ? layer->imageView() : nullptr;
}

void Qx::handleTapGesture()
{
    // Reads the pointer directly, so hiding never makes a layer.
    if (preview)
        preview->hidePreview();
}
