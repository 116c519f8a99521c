#include "base/ui/QxCamera.h"

#include "base/foundation/QxLanguage.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCamera, "kesto.camera")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

QPointer<QFileDialog> &openDialog()
{
    static QPointer<QFileDialog> dialog;
    return dialog;
}

} // namespace

void QxCamera::showCameraInViewController(
    QWidget *parent, CameraType, MediaType mediaType, PickedImageHandler didPickedImageHandler)
{
    if (mediaType != MediaType::Image || openDialog())
        return;
    QWidget *window = parent ? parent->window() : nullptr;
    auto *dialog = new QFileDialog(window, text(u"选择图片"_s));
    dialog->setObjectName(u"photoPicker"_s);
    // The same dialog on every desktop, which a test can drive as well.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(text(u"图片"_s) + u" (*.png *.jpg *.jpeg *.heic *.heif)"_s);
    // The pictures folder, or the home folder where a desktop has none, never the program's working folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    dialog->setDirectory(QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The picture is handed over once the dialog has closed, so that what the handler shows is not under it.
    QObject::connect(
        dialog, &QFileDialog::fileSelected, qApp, [handler = std::move(didPickedImageHandler)](const QString &path) {
            QMetaObject::invokeMethod(
                qApp, [handler, path] { readPicture(path, handler); }, Qt::QueuedConnection);
        });
    openDialog() = dialog;
    dialog->open();
}

QFileDialog *QxCamera::currentDialog()
{
    return openDialog();
}

void QxCamera::readPicture(const QString &path, const PickedImageHandler &handler)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcCamera).noquote() << u"读取图片失败："_s << path << reader.errorString();
    const QFileInfo file(path);
    if (handler)
        handler(image, file.fileName(), double(file.size()));
}
