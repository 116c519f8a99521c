/*
 * Shows the camera picture with a scanning frame on top and turns a code seen by the camera, or
 * found in a photo, into one call of the handler. viewDidLoad builds the views, opens the source
 * and starts it; each frame then goes to handleFrame, which paints it and may send it to a worker,
 * whose result returns through handleReadCode. Photos take a separate path, from openPicture to
 * handlePickedPhoto. m_scanning and m_pickingPhoto decide whether a late result of either path
 * still counts. m_source stays null without a camera, so its users check it first.
 */
#include "base/ui/QxScanCodeViewController.h"

#include "base/foundation/Background.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxCamera.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxTween.h"
#include "base/ui/ScanCodeReading.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcScan, "kesto.scan")

constexpr int lineTickMsecs = 1050;
// Shorter than the tick of 1050 ms, so one sweep is over 50 ms before the next begins.
constexpr int lineMoveMsecs = 1000;
// The picture is shown twice as large as it fits, so that a code held at a distance fills the window.
constexpr double previewScale = 2.0;
const QColor dimmed(0, 0, 0, 128);
const QColor lineColor(0x20, 0xd8, 0x1f);

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

QWidget *makeStrip(const QString &name, QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(name);
    strip->setAccessibleName(name);
    // Without this the palette's window colour would not be painted for a plain child widget.
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, dimmed);
    strip->setPalette(palette);
    return strip;
}

// Rounds outwards to whole pixels, so neighbouring strips leave no gap: an edge span from 10.4 to
// 20.2 becomes 10 to 21.
QRect pixels(const QRectF &rect)
{
    return rect.toAlignedRect();
}

} // namespace

QxScanCodeViewController::QxScanCodeViewController(QWidget *parent)
    : QxBaseViewController(parent)
{
    setObjectName(u"QxScanCodeViewController"_s);
    setAccessibleName(u"QxScanCodeViewController"_s);
    setFocusPolicy(Qt::StrongFocus);
}

QxScanCodeViewController::~QxScanCodeViewController() = default;

void QxScanCodeViewController::didReadCodeHandler(ReadCodeHandler handler)
{
    m_didReadCodeBlock = std::move(handler);
}

// The order matters: openCamera may write to the message label that buildViews creates, and the
// source is started only after its signals are connected.
void QxScanCodeViewController::viewDidLoad()
{
    QxBaseViewController::viewDidLoad();
    buildViews();
    openCamera();
    startRefreshBaseLine();
}

// Siblings created later lie on top, so the line is above the strips. viewSacn and imageScan fill
// no background, which lets the picture painted by this widget show through. The buttons are
// children of the upper and lower strips, so their rectangles in m_layout are relative to those
// strips.
void QxScanCodeViewController::buildViews()
{
    viewSacn = new QWidget(this);
    viewSacn->setObjectName(u"viewSacn"_s);
    imageScan = new QWidget(viewSacn);
    imageScan->setObjectName(u"imageScan"_s);
    viewUp = makeStrip(u"viewUp"_s, viewSacn);
    viewLeft = makeStrip(u"viewLeft"_s, viewSacn);
    viewRight = makeStrip(u"viewRight"_s, viewSacn);
    viewDown = makeStrip(u"viewDown"_s, viewSacn);
    viewLine = new QWidget(viewSacn);
    viewLine->setObjectName(u"viewLine"_s);
    viewLine->setAutoFillBackground(true);
    QPalette linePalette = viewLine->palette();
    linePalette.setColor(QPalette::Window, lineColor);
    viewLine->setPalette(linePalette);

    cameraMessage = new QLabel(imageScan);
    cameraMessage->setObjectName(u"cameraMessage"_s);
    cameraMessage->setAlignment(Qt::AlignCenter);
    cameraMessage->setWordWrap(true);
    cameraMessage->setStyleSheet(u"color: white; font-size: 16px;"_s);
    cameraMessage->hide();

    buttonClose = makeButton(u"buttonClose"_s, u"close"_s, text(u"关闭"_s), viewDown);
    connect(buttonClose, &QToolButton::clicked, this, &QxScanCodeViewController::dismiss);
    buttonFlashlight = makeButton(u"buttonFlashlight"_s, u"closeFlashlight"_s, text(u"手电筒"_s), viewUp);
    buttonFlashlight->setCheckable(true);
    // The torch's own state sets the button (handleTorchMode), not the click.
    connect(buttonFlashlight, &QToolButton::clicked, this, [this] {
        // The click has already toggled the checkable button. This puts it back to the torch's
        // real state, where it stays if there is no camera or the torch cannot be switched.
        showTorchSelected(m_source && m_source->torchMode() == QxFrameSource::TorchMode::On);
        openFlashlight();
    });
    buttonPicture = makeButton(u"buttonPicture"_s, u"openPicture"_s, text(u"从相册选择"_s), viewUp);
    connect(buttonPicture, &QToolButton::clicked, this, &QxScanCodeViewController::openPicture);

    lineMotion = new QxTween(this);
    // Only the interval is set here; startRefreshBaseLine starts the timer.
    _refreshTimer = new QxTimer(this);
    _refreshTimer->setInterval(lineTickMsecs);
    connect(_refreshTimer, &QxTimer::timeout, this, &QxScanCodeViewController::refreshBaseLine);
}

QToolButton *QxScanCodeViewController::makeButton(
    const QString &name, const QString &image, const QString &title, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(title);
    button->setToolTip(title);
    button->setIcon(QxIcon::icon(image, Qt::white));
    button->setIconSize(QSize(28, 28));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QToolButton { background: black; border: none; border-radius: 6px; }"
                          u"QToolButton:hover { background: #303030; }"
                          u"QToolButton:focus { border: 1px solid white; }"_s);
    return button;
}

// A missing camera leaves m_source null and shows a message. An error reported later shows one
// too, but keeps the source.
void QxScanCodeViewController::openCamera()
{
    m_source = QxFrameSource::create();
    if (!m_source) {
        qCInfo(lcScan).noquote() << u"未授予相机权限"_s;
        showCameraMessage(text(u"本电脑没有连接相机"_s));
        return;
    }
    connect(m_source.get(), &QxFrameSource::frameAvailable, this, &QxScanCodeViewController::handleFrame);
    connect(m_source.get(), &QxFrameSource::errorOccurred, this, [this](const QString &message) {
        qCWarning(lcScan).noquote() << u"相机无法打开："_s << message;
        showCameraMessage(text(u"相机无法打开"_s));
    });
}

void QxScanCodeViewController::showCameraMessage(const QString &message)
{
    cameraMessage->setText(message);
    cameraMessage->setAccessibleName(message);
    cameraMessage->show();
}

void QxScanCodeViewController::viewWillAppear()
{
    QxBaseViewController::viewWillAppear();
    if (QxNavigationController *stack = navigationController())
        stack->setNavigationBarHidden(true);
    // Begins with the button off, because handleTorchMode ignores an automatic torch and would
    // leave an old state standing.
    showTorchSelected(false);
    if (m_source) {
        m_torchObserver = connect(
            m_source.get(), &QxFrameSource::torchModeChanged, this, &QxScanCodeViewController::handleTorchMode);
        // A torch already on, by whoever, shows as such.
        handleTorchMode(m_source->torchMode());
    }
    // Comes after the bar is hidden, since the layout's top depends on whether the bar shows.
    changeViewsFrame();
}

void QxScanCodeViewController::viewDidAppear()
{
    QxBaseViewController::viewDidAppear();
    // Keys go to the scanner, not to the shortcuts of the screen beneath it.
    setFocus(Qt::OtherFocusReason);
}

void QxScanCodeViewController::viewWillDisappear()
{
    // Pairs with the connect in viewWillAppear; otherwise each new appearance would add another
    // connection.
    disconnect(m_torchObserver);
    QxBaseViewController::viewWillDisappear();
}

void QxScanCodeViewController::actionWhenRotateOrientation()
{
    QxBaseViewController::actionWhenRotateOrientation();
    // A running sweep holds start and end positions of the old layout and would pull the line back
    // to them.
    lineMotion->stop();
    changeViewsFrame();
}

void QxScanCodeViewController::changeViewsFrame()
{
    // A call may come before viewDidLoad has built the views; there is nothing to place then.
    if (!viewSacn)
        return;
    const QxNavigationController *stack = navigationController();
    const double top = !stack || stack->isNavigationBarHidden() ? 0.0 : navBarRect().bottom();
    m_layout = Qx::scanCodeLayout(size(), top);
    viewSacn->setGeometry(pixels(m_layout.overlay));
    imageScan->setGeometry(pixels(m_layout.window));
    cameraMessage->setGeometry(imageScan->rect().adjusted(12, 12, -12, -12));
    viewUp->setGeometry(pixels(m_layout.up));
    viewLeft->setGeometry(pixels(m_layout.left));
    viewRight->setGeometry(pixels(m_layout.right));
    viewDown->setGeometry(pixels(m_layout.down));
    // Puts the line back at the layout's starting place; the next tick sweeps on from there.
    viewLineRect = m_layout.line;
    viewLine->setGeometry(pixels(viewLineRect));
    buttonClose->setGeometry(pixels(m_layout.closeButton));
    buttonFlashlight->setGeometry(pixels(m_layout.torchButton));
    buttonPicture->setGeometry(pixels(m_layout.pictureButton));
    update();
}

void QxScanCodeViewController::startRefreshBaseLine()
{
    if (m_source) {
        // Set before the start, so that a frame delivered at once is already read. Without a
        // camera the line still sweeps.
        m_scanning = true;
        m_source->start();
    }
    _refreshTimer->start();
}

void QxScanCodeViewController::stopRefreshBaseLine()
{
    if (m_source) {
        // Cleared before the stop, so neither a last frame nor a result still on its way from the
        // worker is used.
        m_scanning = false;
        m_source->stop();
    }
    // The timer and the motion are null until the views are built, and clean can reach this
    // earlier.
    if (_refreshTimer)
        _refreshTimer->stop();
    if (lineMotion)
        lineMotion->stop();
}

void QxScanCodeViewController::refreshBaseLine()
{
    const double from = viewLineRect.y();
    const double to = Qx::nextScanLineY(m_layout, from);
    // viewLineRect takes the end position at once and serves as the start of the next tick; only
    // the widget moves gradually. From 100 to 180, a progress of 0.25 places it at 120.
    viewLineRect.moveTop(to);
    lineMotion->start(lineMoveMsecs, [this, from, to](double progress) {
        QRectF place = viewLineRect;
        place.moveTop(from + (to - from) * progress);
        viewLine->setGeometry(pixels(place));
    });
}

void QxScanCodeViewController::handleFrame(const QImage &frame)
{
    // Every frame is kept for painting, also when it is not read, so the picture stays live while
    // the worker is busy.
    m_frame = frame;
    update();
    if (m_reading || !m_scanning)
        return;
    m_reading = true;
    Qx::runInBackground(
        this, [frame] { return Qx::readScannedCode(frame); },
        [this](const std::optional<QString> &code) { handleReadCode(code); });
}

void QxScanCodeViewController::handleReadCode(const std::optional<QString> &code)
{
    // Reset before any return, or no further frame would ever be read after one without a code.
    m_reading = false;
    if (!code || !m_scanning)
        return;
    // The handler is called before dismiss, which removes it. A code with a null text still counts
    // as read and closes the screen.
    readCode(*code);
    dismiss();
}

void QxScanCodeViewController::readCode(const QString &text)
{
    // The handler may replace itself; the one installed when the code was read gets it.
    const ReadCodeHandler handler = m_didReadCodeBlock;
    // The local copy also keeps the callable alive while it runs if the handler calls dismiss,
    // which clears the member.
    if (handler)
        handler(text);
}

// Stopping first makes a pending camera result void, and clearing the handler leaves a photo still
// being read with nobody to tell. The presentation ends last, when nothing is running any more.
void QxScanCodeViewController::dismiss()
{
    stopRefreshBaseLine();
    m_didReadCodeBlock = nullptr;
    dismissViewController();
}

void QxScanCodeViewController::openFlashlight()
{
    if (!m_source)
        return;
    using Mode = QxFrameSource::TorchMode;
    const Mode current = m_source->torchMode();
    if (current == Mode::Auto)
        return;
    const Mode wanted = current == Mode::Off ? Mode::On : Mode::Off;
    // An unsupported mode changes nothing. The button is not touched here; it follows when the
    // source reports the new mode.
    if (m_source->isTorchModeSupported(wanted))
        m_source->setTorchMode(wanted);
}

void QxScanCodeViewController::handleTorchMode(QxFrameSource::TorchMode mode)
{
    if (mode == QxFrameSource::TorchMode::Auto)
        return;
    showTorchSelected(mode == QxFrameSource::TorchMode::On);
}

void QxScanCodeViewController::showTorchSelected(bool selected)
{
    // setChecked does not emit clicked, so this cannot switch the torch again.
    buttonFlashlight->setChecked(selected);
    buttonFlashlight->setIcon(QxIcon::icon(selected ? u"openFlashlight"_s : u"closeFlashlight"_s, Qt::white));
}

void QxScanCodeViewController::openPicture()
{
    m_pickingPhoto = true;
    // The picker may call back after this screen is gone; the guarded pointer is then null and the
    // photo is dropped.
    QPointer<QxScanCodeViewController> self(this);
    QxCamera::showCameraInViewController(this, QxCamera::CameraType::PhotoLibrary, QxCamera::MediaType::Image,
        [self](const QImage &photo, const QString &, double) {
            if (self && self->m_pickingPhoto)
                self->handlePickedPhoto(photo);
        });
}

void QxScanCodeViewController::handlePickedPhoto(const QImage &photo)
{
    // A file that holds no picture is not a photo without a code: nothing is read, and the handler is not told.
    if (photo.isNull())
        return;
    Qx::runInBackground(
        this, [photo] { return Qx::readQRCodeInPhoto(photo); },
        [this](const QString &code) {
            // Checked again because clean may have run while the worker was reading. A null text
            // is passed on as well, which tells the handler that the photo held no code.
            if (m_pickingPhoto)
                readCode(code);
        });
}

void QxScanCodeViewController::clean()
{
    stopRefreshBaseLine();
    // A photo picked after this is not read.
    m_pickingPhoto = false;
    QxBaseViewController::clean();
}

// The three rotation steps belong together: this one halts camera and line, the middle one only
// lays the frames out, and the last starts both again.
void QxScanCodeViewController::actionBeforeRotatingOrientation()
{
    stopRefreshBaseLine();
}

void QxScanCodeViewController::actionWhenRotatingOrientation()
{
    changeViewsFrame();
}

void QxScanCodeViewController::actionAfterRotatingOrientation()
{
    startRefreshBaseLine();
}

void QxScanCodeViewController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_frame.isNull())
        return;
    const QRectF area = m_layout.preview;
    // The enlarged picture reaches beyond the preview area, so it is clipped to it.
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 1280 x 720 frame in a 400 x 400 area fits as 400 x 225 and is drawn at 800 x 450 about the
    // same centre, losing 200 pixels on the left and on the right.
    const QSizeF shown = QSizeF(m_frame.size()).scaled(area.size(), Qt::KeepAspectRatio) * previewScale;
    QRectF target(QPointF(), shown);
    target.moveCenter(area.center());
    painter.drawImage(target, m_frame);
}
