/*
 * Answers a request for a picture or a movie with either a file dialog or a camera screen. A call
 * from another thread is queued to the GUI thread first; there a request is dropped while an
 * earlier dialog or camera screen still exists, which two shared guarded pointers tell. The
 * library path sends the chosen file by its suffix either through the picture reader or straight
 * to the movie handler. The camera path creates the frame source before the screen, so that
 * without a source an alert appears instead of an empty preview.
 */
#include "base/ui/QxCamera.h"

#include "base/foundation/QxLanguage.h"
#include "base/platform/QxFrameSource.h"
#include "base/ui/QxAlertSheet.h"
#include "base/ui/QxCameraViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxSheetHost.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCamera, "kesto.camera")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

const QStringList &pictureSuffixes()
{
    static const QStringList suffixes { u"png"_s, u"jpg"_s, u"jpeg"_s, u"heic"_s, u"heif"_s };
    return suffixes;
}

// Returned by reference so that showLibrary() can store the new dialog in it. The QPointer turns
// null when the dialog is destroyed, which lets the next request through without a reset anywhere.
QPointer<QFileDialog> &openDialog()
{
    static QPointer<QFileDialog> dialog;
    return dialog;
}

QPointer<QxCameraViewController> &openCamera()
{
    static QPointer<QxCameraViewController> screen;
    return screen;
}

// Tests one bit of the mask: ImageAndMovie is 6, so 6 & 2 gives 2 and 6 & 4 gives 4, while Movie
// alone gives 4 & 2 = 0.
bool has(QxCamera::MediaType mask, QxCamera::MediaType kind)
{
    return (int(mask) & int(kind)) != 0;
}

// Keep these in lower case: showLibrary() lowers a picked file's suffix before looking it up here.
// The list also builds the dialog's filter, so a new entry changes both what is offered and what
// counts as a movie.
const QStringList &movieSuffixes()
{
    static const QStringList suffixes { u"webm"_s, u"mp4"_s, u"mkv"_s, u"ogv"_s, u"mov"_s };
    return suffixes;
}

// Builds Qt's filter syntax, a title with space-separated patterns in parentheses: the title T
// with png and jpg gives "T (*.png *.jpg)".
QString nameFilter(const QString &title, const QStringList &suffixes)
{
    QStringList patterns;
    for (const QString &suffix : suffixes)
        patterns << u"*."_s + suffix;
    return title + u" ("_s + patterns.join(u' ') + u')';
}

// Without a parent, or when the parent's window is not a QxMainWindow, the app's main window
// presents the screen. If there is no window at all, no source is created and the branch for a
// missing camera runs.
void showCamera(QWidget *parent, QxCameraViewController::Show show)
{
    QxMainWindow *window = parent ? qobject_cast<QxMainWindow *>(parent->window()) : nullptr;
    if (!window)
        window = QxMainWindow::mainWindow();
    std::unique_ptr<QxFrameSource> source = window ? QxFrameSource::create() : nullptr;
    if (!source) {
        qCWarning(lcCamera).noquote() << u"没有可用的相机"_s;
        // The alert needs a sheet host for the parent; where there is none, the log line above is
        // the sole sign. Neither handler runs in this branch.
        if (QxSheetHost *host = QxSheetHost::of(parent)) {
            QxAlert alert;
            alert.title = text(u"相机"_s);
            alert.message = text(u"请在本电脑上连接相机，并允许本程序使用它"_s);
            alert.actions.append({ text(u"知道了"_s), QxAlertAction::Style::Cancel, {} });
            host->present(new QxAlertSheet(alert));
        }
        return;
    }
    auto *screen = new QxCameraViewController(std::move(source), std::move(show));
    // Stored before the presentation, which happens in a later turn, so a second request made in
    // between already finds the camera taken.
    openCamera() = screen;
    window->presentViewController(screen);
}

void showLibrary(QWidget *parent, QxCamera::MediaType mediaType, QxCamera::PickedImageHandler imageHandler,
    QxCamera::PickedMovieHandler movieHandler)
{
    QWidget *window = parent ? parent->window() : nullptr;
    const bool movies = has(mediaType, QxCamera::MediaType::Movie);
    // A mask without the movie bit counts as a request for pictures, so the dialog has at least
    // one filter. With both bits set, the picture title and the pictures folder win.
    const bool images = has(mediaType, QxCamera::MediaType::Image) || !movies;
    auto *dialog = new QFileDialog(window, text(images ? u"选择图片"_s : u"选择视频"_s));
    dialog->setObjectName(u"photoPicker"_s);
    // The same dialog on every desktop, which a test can drive as well.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    QStringList filters;
    // The combined filter goes first because the dialog starts with the first one; the separate
    // filters follow, so that the user can narrow the list.
    if (images && movies)
        filters << nameFilter(text(u"图片和视频"_s), pictureSuffixes() + movieSuffixes());
    if (images)
        filters << nameFilter(text(u"图片"_s), pictureSuffixes());
    if (movies)
        filters << nameFilter(text(u"视频"_s), movieSuffixes());
    dialog->setNameFilters(filters);
    // The pictures folder, or the home folder where a desktop has none, never the program's working folder.
    const QString pictures
        = QStandardPaths::writableLocation(images ? QStandardPaths::PicturesLocation : QStandardPaths::MoviesLocation);
    dialog->setDirectory(QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    // Closing by pick or by cancel deletes the dialog, and that in turn empties openDialog().
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // What was picked is handed over once the dialog has closed, so that what the handler shows is not under it.
    QObject::connect(dialog, &QFileDialog::fileSelected, qApp,
        [imageHandler = std::move(imageHandler), movieHandler = std::move(movieHandler), movies](const QString &path) {
            // The movie bit is tested as well as the suffix: CLIP.MP4 is a movie if movies were
            // asked for, but with a pictures-only mask it goes to readPicture().
            const bool movie = movies && movieSuffixes().contains(QFileInfo(path).suffix().toLower());
            QMetaObject::invokeMethod(
                qApp,
                [imageHandler, movieHandler, path, movie] {
                    if (!movie)
                        QxCamera::readPicture(path, imageHandler);
                    else if (movieHandler)
                        movieHandler(QUrl::fromLocalFile(path));
                },
                Qt::QueuedConnection);
        });
    openDialog() = dialog;
    dialog->open();
}

} // namespace

void QxCamera::showCameraInViewController(QWidget *parent, CameraType cameraType, MediaType mediaType,
    PickedImageHandler didPickedImageHandler, PickedMovieHandler didPickedMovieHandler)
{
    showCameraInViewController(parent, cameraType, mediaType, QualityType::Medium, false, false,
        std::move(didPickedImageHandler), std::move(didPickedMovieHandler));
}

void QxCamera::showCameraInViewController(QWidget *parent, CameraType cameraType, MediaType mediaType,
    QualityType qualityType, bool, bool needSaved, PickedImageHandler didPickedImageHandler,
    PickedMovieHandler didPickedMovieHandler)
{
    // Called from another thread, the show moves to the GUI thread.
    if (QThread::currentThread() != qApp->thread()) {
        // The widget travels as a QPointer because it may be destroyed before the queued call
        // runs; the call then goes on with a null parent. The handlers are moved into the closure,
        // since the caller's stack is gone by then.
        QMetaObject::invokeMethod(
            qApp,
            [parent = QPointer<QWidget>(parent), cameraType, mediaType, qualityType, needSaved,
                image = std::move(didPickedImageHandler), movie = std::move(didPickedMovieHandler)] {
                showCameraInViewController(parent, cameraType, mediaType, qualityType, false, needSaved, image, movie);
            },
            Qt::QueuedConnection);
        return;
    }
    // The later request is dropped without a word to its handlers; the dialog or screen already
    // open keeps its own.
    if (openDialog() || openCamera())
        return;
    if (cameraType == CameraType::Camera) {
        showCamera(parent,
            { .mediaType = mediaType,
                .qualityType = qualityType,
                .needSaved = needSaved,
                .imageHandler = std::move(didPickedImageHandler),
                .movieHandler = std::move(didPickedMovieHandler) });
    } else {
        // Quality and needSaved stop here, as they apply to what the camera takes.
        showLibrary(parent, mediaType, std::move(didPickedImageHandler), std::move(didPickedMovieHandler));
    }
}

QFileDialog *QxCamera::currentDialog()
{
    return openDialog();
}

QxCameraViewController *QxCamera::currentCameraScreen()
{
    return openCamera();
}

void QxCamera::readPicture(const QString &path, const PickedImageHandler &handler)
{
    QImageReader reader(path);
    // Has to be set before read(), which applies the EXIF orientation while it decodes.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (!handler)
        return;
    // A file that holds no picture hands over nothing of itself, as if nothing had been picked.
    if (image.isNull()) {
        qCWarning(lcCamera).noquote() << u"选择的图片不存在"_s << reader.errorString();
        handler(QImage(), QString(), 0);
        return;
    }
    const QFileInfo file(path);
    handler(image, file.fileName(), double(file.size()));
}
