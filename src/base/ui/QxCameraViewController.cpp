/*
 * Shows the live frames of a source and turns one of them, or a recorded movie, into the result of
 * the request. Frames drive the buttons: they start disabled, and the first frame to arrive
 * enables them. A photo is the latest frame, while a movie goes through a QMediaRecorder attached
 * to the camera's capture session, whose state changes and errors decide how the recording ends.
 * Two members hold the state: a non-null recorder means that a recording is under way, and picked
 * means that a result was taken and the screen is leaving.
 */
#include "base/ui/QxCameraViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/platform/PhotoAlbum.h"
#include "base/platform/QxCameraFrameSource.h"
#include "base/ui/QxFrameView.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMediaRecorder>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shares its category name with QxCamera.cpp, so one logging rule governs both.
Q_LOGGING_CATEGORY(lcCameraScreen, "kesto.camera")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

bool has(QxCamera::MediaType mask, QxCamera::MediaType kind)
{
    return (int(mask) & int(kind)) != 0;
}

// Medium leaves the switch and shares the final return, which also serves a value outside the
// enum. Without a default label, compilers can warn when a new enum value is not handled.
QMediaRecorder::Quality recorderQuality(QxCamera::QualityType quality)
{
    switch (quality) {
    case QxCamera::QualityType::High:
        return QMediaRecorder::HighQuality;
    case QxCamera::QualityType::Low:
        return QMediaRecorder::LowQuality;
    case QxCamera::QualityType::Medium:
        break;
    }
    return QMediaRecorder::NormalQuality;
}

QPushButton *button(const QString &objectName, const QString &title, const QString &role)
{
    auto *button = new QPushButton(title);
    button->setObjectName(objectName);
    button->setAccessibleName(title);
    button->setProperty("qxRole", role);
    button->setMinimumHeight(QxTheme::controlHeight);
    return button;
}

} // namespace

// Takes over the source, which must not be null, as later methods use it unchecked. The time limit
// merely stops the recorder; the resulting state change then takes the same path as a press of the
// stop button.
QxCameraViewController::QxCameraViewController(std::unique_ptr<QxFrameSource> source, Show show, QWidget *parent)
    : QxBaseViewController(parent)
    , source(std::move(source))
    , request(std::move(show))
{
    setObjectName(u"cameraScreen"_s);
    recordingLimit.setSingleShot(true);
    connect(&recordingLimit, &QxTimer::timeout, this, [this] {
        if (recorder)
            recorder->stop();
    });
}

QxCameraViewController::~QxCameraViewController() = default;

void QxCameraViewController::viewDidLoad()
{
    QxBaseViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"相机"_s));
    // Comes before the connections and messages below, because showFrame() and showMessage() use
    // the widgets made here.
    buildView();
    connect(source.get(), &QxFrameSource::frameAvailable, this, &QxCameraViewController::showFrame);
    connect(source.get(), &QxFrameSource::errorOccurred, this, [this](const QString &reason) {
        qCWarning(lcCameraScreen).noquote() << u"相机无法启动"_s << reason;
        showMessage(text(u"相机无法启动"_s));
    });
    if (has(request.mediaType, QxCamera::MediaType::Movie) && !canRecord())
        showMessage(text(u"这个相机不能录像，只能拍照"_s));
}

void QxCameraViewController::buildView()
{
    view = new QxFrameView;
    view->setObjectName(u"cameraPreview"_s);
    view->setAccessibleName(text(u"相机"_s));
    message = new QLabel;
    message->setObjectName(u"cameraMessage"_s);
    message->setProperty("qxRole", u"secondary"_s);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->hide();

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(QxTheme::spacing);
    buttons->addStretch();
    // Stills are offered for the picture bit and whenever a movie cannot be recorded.
    if (has(request.mediaType, QxCamera::MediaType::Image) || !canRecord()) {
        photoButton = button(u"takePhotoButton"_s, text(u"拍照"_s), u"primary"_s);
        photoButton->setEnabled(false);
        connect(photoButton, &QPushButton::clicked, this, &QxCameraViewController::takePhoto);
        buttons->addWidget(photoButton);
    }
    if (has(request.mediaType, QxCamera::MediaType::Movie) && canRecord()) {
        recordButton = button(u"recordButton"_s, text(u"录像"_s), u"destructive"_s);
        recordButton->setEnabled(false);
        connect(recordButton, &QPushButton::clicked, this, &QxCameraViewController::toggleRecording);
        buttons->addWidget(recordButton);
    }
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(QxTheme::margin, QxTheme::margin, QxTheme::margin, QxTheme::margin);
    layout->setSpacing(QxTheme::spacing);
    layout->addWidget(view, 1);
    layout->addWidget(message);
    layout->addLayout(buttons);
}

void QxCameraViewController::viewWillAppear()
{
    QxBaseViewController::viewWillAppear();
    source->start();
}

// A running recording needs the camera's frames, so the source goes on while the screen is merely
// covered; clean() stops it when the screen leaves for good.
void QxCameraViewController::viewWillDisappear()
{
    QxBaseViewController::viewWillDisappear();
    if (!recorder)
        source->stop();
}

void QxCameraViewController::clean()
{
    // Leaving while recording keeps nothing of the movie.
    if (recorder) {
        // Disconnected before stop(), since the stopped state would otherwise reach
        // recordingStopped() and hand over the movie that is being thrown away. After a finished
        // recording the recorder is already null and this block is skipped.
        disconnect(recorder, nullptr, this, nullptr);
        const QUrl location = recorder->actualLocation();
        recorder->stop();
        if (location.isLocalFile())
            QFile::remove(location.toLocalFile());
    }
    source->stop();
    QxBaseViewController::clean();
}

// Recording needs the captureSession() of a QxCameraFrameSource; a source of another type can
// supply stills only.
bool QxCameraViewController::canRecord() const
{
    return qobject_cast<QxCameraFrameSource *>(source.get()) != nullptr;
}

// Runs for every frame, so its conditions hold the buttons' state: after a pick both stay
// disabled, and during a recording the photo button does, while the record button stays enabled to
// stop it.
void QxCameraViewController::showFrame(const QImage &frame)
{
    view->setFrame(frame);
    if (picked)
        return;
    if (photoButton && !recorder)
        photoButton->setEnabled(true);
    if (recordButton)
        recordButton->setEnabled(true);
}

void QxCameraViewController::takePhoto()
{
    const QImage photo = source->latestFrame();
    if (picked || photo.isNull())
        return;
    // Set before the handler runs, so that a second click handled in the meantime returns above.
    // The exchange also empties the stored handler, which limits it to one call.
    picked = true;
    // A photo just taken has no file of its own yet: no name, no size.
    if (QxCamera::PickedImageHandler handler = std::exchange(request.imageHandler, {}))
        handler(photo, QString(), 0);
    if (request.needSaved)
        static_cast<void>(Qx::saveImageToPhoto(photo)); // a failure is logged; the photo was handed over
    leave();
}

void QxCameraViewController::toggleRecording()
{
    if (recorder)
        recorder->stop();
    else
        startRecording();
}

void QxCameraViewController::startRecording()
{
    auto *camera = qobject_cast<QxCameraFrameSource *>(source.get());
    if (!camera || picked)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    recorder = new QMediaRecorder(this);
    recorder->setQuality(recorderQuality(request.qualityType));
    // The time down to the millisecond keeps the names of successive movies apart. The name has no
    // extension, and the recorder may add one, so later steps ask for actualLocation() instead of
    // reusing this path.
    recorder->setOutputLocation(QUrl::fromLocalFile(
        QDir(folder).filePath(u"kesto-movie-"_s + QxClock::now().toString(u"yyyyMMdd_HHmmss_zzz"_s))));
    connect(recorder, &QMediaRecorder::recorderStateChanged, this, [this](QMediaRecorder::RecorderState state) {
        if (state == QMediaRecorder::StoppedState)
            recordingStopped();
    });
    connect(recorder, &QMediaRecorder::errorOccurred, this,
        [this](QMediaRecorder::Error, const QString &reason) { recordingFailed(reason); });
    camera->captureSession().setRecorder(recorder);
    recorder->record();
    recordingLimit.start(maximumRecordingMsecs);
    recordButton->setText(text(u"停止录像"_s));
    recordButton->setAccessibleName(recordButton->text());
    if (photoButton)
        photoButton->setEnabled(false);
    showMessage(text(u"正在录像，最长30秒"_s));
}

// Reached when the user stops, when the time limit runs out or when the recorder stops by itself.
// A stop counts as success only if a local file exists; otherwise it is treated as a failed
// recording.
void QxCameraViewController::recordingStopped()
{
    recordingLimit.stop();
    const QUrl movie = recorder ? recorder->actualLocation() : QUrl();
    if (!movie.isLocalFile() || !QFileInfo(movie.toLocalFile()).isFile()) {
        recordingFailed(u"no movie was written"_s);
        return;
    }
    // The location was copied above because this call clears the recorder.
    dropRecorder();
    picked = true;
    // The copy is made before the handler receives the temporary file, so it does not depend on
    // what the handler does with that file.
    if (request.needSaved)
        static_cast<void>(Qx::saveVideoToPhoto(movie.toLocalFile())); // a failure is logged
    if (QxCamera::PickedMovieHandler handler = std::exchange(request.movieHandler, {}))
        handler(movie);
    leave();
}

// Returns the screen to its state before the recording, without setting picked or leaving, so the
// user can try again with a new recorder.
void QxCameraViewController::recordingFailed(const QString &reason)
{
    qCWarning(lcCameraScreen).noquote() << u"录像失败"_s << reason;
    recordingLimit.stop();
    dropRecorder();
    recordButton->setText(text(u"录像"_s));
    recordButton->setAccessibleName(recordButton->text());
    if (photoButton)
        photoButton->setEnabled(true);
    showMessage(text(u"录像失败"_s));
}

void QxCameraViewController::dropRecorder()
{
    if (!recorder)
        return;
    // Cut off first, so that a stop following an error cannot report the same recording twice.
    // Deletion is deferred because this can run inside one of the recorder's own signals.
    disconnect(recorder, nullptr, this, nullptr);
    recorder->deleteLater();
    // Null is what tells the other methods that no recording is running: toggleRecording() would
    // otherwise stop the old recorder instead of starting a new one.
    recorder = nullptr;
    if (auto *camera = qobject_cast<QxCameraFrameSource *>(source.get()))
        camera->captureSession().setRecorder(nullptr);
}

void QxCameraViewController::showMessage(const QString &text)
{
    message->setText(text);
    message->show();
}

// Disables the buttons at once, since the dismissal itself follows in a later turn. Frames may
// still arrive until then; picked, set by the callers, keeps showFrame() from enabling the buttons
// again.
void QxCameraViewController::leave()
{
    if (photoButton)
        photoButton->setEnabled(false);
    if (recordButton)
        recordButton->setEnabled(false);
    dismissViewController();
}
