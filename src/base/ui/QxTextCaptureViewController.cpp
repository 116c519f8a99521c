/*
 * Shows live camera frames and hands a single image, either the camera's latest frame or a chosen
 * photo, to the handler given at construction. Appearing opens a frame source whose frames go to
 * showFrame, and disappearing stops it. Both buttons lead to capture, which empties m_handler, and
 * from then on startCamera does nothing. A non-null m_source means the camera is in use.
 * viewDidLoad must run first, since the other methods use its widgets without checking them.
 */
#include "base/ui/QxTextCaptureViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/platform/QxFrameSource.h"
#include "base/ui/QxCamera.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The Chinese wording is itself the lookup key, so editing a literal at a call also changes which
// KsCommon entry is looked up.
QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// The style sheet picks a button's look by its qxRole property. The role must be null-terminated,
// because fromUtf16 gets no length.
QPushButton *button(QWidget *parent, const QString &name, const QString &title, const char16_t *role)
{
    auto *made = new QPushButton(title, parent);
    made->setObjectName(name);
    made->setAccessibleName(title);
    made->setProperty("qxRole", QString::fromUtf16(role));
    made->setMinimumHeight(QxTheme::controlHeight);
    return made;
}

} // namespace

QxTextCaptureViewController::QxTextCaptureViewController(CapturedHandler didCaptureImageHandler, QWidget *parent)
    : QxBaseViewController(parent)
    , m_handler(std::move(didCaptureImageHandler))
{
    setObjectName(u"textCapture"_s);
}

// Defined here, where QxFrameSource is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
QxTextCaptureViewController::~QxTextCaptureViewController() = default;

void QxTextCaptureViewController::viewDidLoad()
{
    QxBaseViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"识别图像"_s));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(QxTheme::margin, QxTheme::margin, QxTheme::margin, QxTheme::margin);
    layout->setSpacing(QxTheme::spacing);
    m_preview = new QLabel(this);
    m_preview->setObjectName(u"textCapturePreview"_s);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setWordWrap(true);
    m_preview->setMinimumSize(120, 120);
    // Ignored keeps the pixmap's size out of the layout; otherwise each scaled frame could push
    // the label, and with it the screen, to a new size.
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(m_preview, 1);
    auto *hint = new QLabel(text(u"将文字置于画面中央，清晰平整"_s), this);
    hint->setObjectName(u"textCaptureHint"_s);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setProperty("qxRole", u"secondary"_s);
    layout->addWidget(hint);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(QxTheme::spacing);
    m_pickButton = button(this, u"textCapturePick"_s, text(u"从相册选择"_s), u"plain");
    m_takeButton = button(this, u"textCaptureTake"_s, text(u"拍照识别"_s), u"primary");
    buttons->addWidget(m_pickButton, 1);
    buttons->addWidget(m_takeButton, 1);
    layout->addLayout(buttons);
    connect(m_takeButton, &QPushButton::clicked, this, &QxTextCaptureViewController::takeFrame);
    connect(m_pickButton, &QPushButton::clicked, this, &QxTextCaptureViewController::pickFile);
    // Stays off until showFrame has a frame from a running source.
    m_takeButton->setEnabled(false);
}

void QxTextCaptureViewController::viewWillAppear()
{
    QxBaseViewController::viewWillAppear();
    startCamera();
}

void QxTextCaptureViewController::viewWillDisappear()
{
    QxBaseViewController::viewWillDisappear();
    stopCamera();
}

void QxTextCaptureViewController::resizeEvent(QResizeEvent *event)
{
    QxBaseViewController::resizeEvent(event);
    if (!m_frame.isNull())
        showFrame(m_frame);
}

void QxTextCaptureViewController::startCamera()
{
    // Appearing again with a running camera, or after the picture has been handed over, opens
    // nothing.
    if (m_source || !m_handler)
        return;
    m_source = QxFrameSource::create();
    if (!m_source) {
        showNoCamera();
        return;
    }
    m_preview->setText(text(u"正在打开相机……"_s));
    m_takeButton->show();
    connect(m_source.get(), &QxFrameSource::frameAvailable, this, &QxTextCaptureViewController::showFrame);
    connect(m_source.get(), &QxFrameSource::errorOccurred, this, [this] {
        stopCamera();
        showNoCamera();
    });
    // Started after the connections, so that a frame or error reported straight away is not lost.
    m_source->start();
}

void QxTextCaptureViewController::stopCamera()
{
    if (!m_source)
        return;
    m_source->stop();
    // Dropped later: this may run inside one of the source's own signals.
    m_source.release()->deleteLater();
    m_takeButton->setEnabled(false);
}

void QxTextCaptureViewController::showNoCamera()
{
    // Without this, the next resize would draw the old frame over the message.
    m_frame = QImage();
    m_preview->setPixmap({});
    m_preview->setText(text(u"没有找到相机，可以从相册选择图片"_s));
    m_takeButton->hide();
    // The file is now the one way on, so it takes the main button's look.
    m_pickButton->setProperty("qxRole", u"primary"_s);
    // A style sheet does not re-evaluate property selectors when a property changes, so the button
    // is polished again.
    m_pickButton->style()->unpolish(m_pickButton);
    m_pickButton->style()->polish(m_pickButton);
}

void QxTextCaptureViewController::showFrame(const QImage &frame)
{
    m_frame = frame;
    // resizeEvent also comes here after the camera has stopped; the button then stays off.
    m_takeButton->setEnabled(m_source != nullptr);
    const QSize room = m_preview->contentsRect().size();
    // Scaled in device pixels: room 400x300 at ratio 2 gives an 800x600 box, so a 1920x1080 frame
    // becomes 800x450 and shows as 400x225.
    QPixmap pixmap
        = QPixmap::fromImage(frame.scaled(room * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    m_preview->setPixmap(pixmap);
}

void QxTextCaptureViewController::takeFrame()
{
    if (m_source && !m_source->latestFrame().isNull())
        capture(m_source->latestFrame());
}

void QxTextCaptureViewController::pickFile()
{
    // The callback may find the screen already destroyed; the guarded pointer is then null.
    QPointer<QxTextCaptureViewController> self(this);
    QxCamera::showCameraInViewController(this, QxCamera::CameraType::PhotoLibrary, QxCamera::MediaType::Image,
        [self](const QImage &image, const QString &, double) {
            if (!self)
                return;
            if (image.isNull()) {
                QxProgress::showError(text(u"选择的图片不存在！\n请检查！"_s));
                return;
            }
            self->capture(image);
        });
}

// One picture per screen: the handler is taken, so a second click finds none.
void QxTextCaptureViewController::capture(const QImage &image)
{
    // The handler is called last and from a local, so nothing here touches a member after it has
    // run.
    const CapturedHandler handler = std::exchange(m_handler, {});
    stopCamera();
    if (handler)
        handler(image);
}
