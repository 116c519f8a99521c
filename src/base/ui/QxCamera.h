#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>

class QFileDialog;
class QWidget;
class QxCameraViewController;

// Taking or picking a photo or a movie. The photo library is a file dialog (pictures: png, jpg, heic; movies:
// webm, mp4, mkv, ogv, mov), asynchronous, over the window of the given widget; a picture comes turned upright
// by its EXIF orientation. The camera is a screen presented over the main window with the camera's live
// picture (QxCameraViewController); without a camera an alert says so. One dialog or camera screen at a time;
// GUI thread. Each handler runs at most once per show, and closing without a pick runs none.
class QxCamera
{
public:
    enum class CameraType { Camera = 0, PhotoLibrary = 1 };
    // A bit mask.
    enum class MediaType { Image = 2, Movie = 4, ImageAndMovie = 6 };
    // How the camera records movies.
    enum class QualityType { High = 0, Medium = 1, Low = 2 };
    // The picture, its file name and its size in bytes. A photo from the camera has no file: its name is empty
    // and its size 0. A file that could not be read gives a null picture, no name and the size 0.
    using PickedImageHandler = std::function<void(const QImage &image, const QString &fileName, double fileSize)>;
    // The movie's file.
    using PickedMovieHandler = std::function<void(const QUrl &url)>;

    // Medium quality, no editing, nothing saved.
    static void showCameraInViewController(QWidget *parent, CameraType cameraType, MediaType mediaType,
        PickedImageHandler didPickedImageHandler, PickedMovieHandler didPickedMovieHandler = {});
    // With needSaved, what the camera took goes to the user's pictures or videos folder as well, under a new
    // name; a pick from the library is never copied. There is no editing here: allowEditing changes nothing.
    static void showCameraInViewController(QWidget *parent, CameraType cameraType, MediaType mediaType,
        QualityType qualityType, bool allowEditing, bool needSaved, PickedImageHandler didPickedImageHandler,
        PickedMovieHandler didPickedMovieHandler);

    // The dialog that is open, or nullptr.
    static QFileDialog *currentDialog();
    // The camera screen that is shown, or nullptr.
    static QxCameraViewController *currentCameraScreen();
    // What the handler gets for the file.
    static void readPicture(const QString &path, const PickedImageHandler &handler);
};
