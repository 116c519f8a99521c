#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// Picking a photo. The photo library is a file dialog of pictures (png, jpg, heic), asynchronous, over the
// window of the given widget; the picture comes turned upright by its EXIF orientation. There is no camera
// here: asking for one picks from the library as well. One dialog at a time; GUI thread.
class QxCamera
{
public:
    enum class CameraType { Camera = 0, PhotoLibrary = 1 };
    enum class MediaType { Image = 2, Movie = 4 };
    // The picture (null when the file could not be read), its file name and its size in bytes.
    using PickedImageHandler = std::function<void(const QImage &image, const QString &fileName, double fileSize)>;

    // A chosen file runs the handler once; closing the dialog without a file runs nothing. Movies are not
    // offered.
    static void showCameraInViewController(
        QWidget *parent, CameraType cameraType, MediaType mediaType, PickedImageHandler didPickedImageHandler);

    // The dialog that is open, or nullptr.
    static QFileDialog *currentDialog();
    // What the handler gets for the file.
    static void readPicture(const QString &path, const PickedImageHandler &handler);
};
