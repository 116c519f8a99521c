#pragma once

#include "base/foundation/QxClock.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxCamera.h"

#include <QPointer>

#include <memory>

class QLabel;
class QMediaRecorder;
class QPushButton;
class QxFrameSource;
class QxFrameView;

// The camera screen that QxCamera presents: the camera's live picture with a button that takes it as a
// photo and, for movies, one that records up to 30 seconds. A camera that offers no recording says so and
// takes photos only. The picked photo or movie goes to its handler once, then to the album when the show
// asks for that, and the screen leaves; going back picks nothing. The screen owns the camera while it lives.
class QxCameraViewController : public QxBaseViewController
{
    Q_OBJECT

public:
    struct Show
    {
        QxCamera::MediaType mediaType = QxCamera::MediaType::Image;
        QxCamera::QualityType qualityType = QxCamera::QualityType::Medium;
        bool needSaved = false;
        QxCamera::PickedImageHandler imageHandler;
        QxCamera::PickedMovieHandler movieHandler;
    };

    static constexpr int maximumRecordingMsecs = 30000;

    QxCameraViewController(std::unique_ptr<QxFrameSource> source, Show show, QWidget *parent = nullptr);
    ~QxCameraViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void clean() override;

    bool canRecord() const;

private:
    void buildView();
    void showFrame(const QImage &frame);
    void takePhoto();
    void toggleRecording();
    void startRecording();
    void recordingStopped();
    void recordingFailed(const QString &reason);
    void dropRecorder();
    void showMessage(const QString &message);
    void leave();

    std::unique_ptr<QxFrameSource> source;
    Show request;
    QxFrameView *view = nullptr;
    QLabel *message = nullptr;
    QPushButton *photoButton = nullptr;
    QPushButton *recordButton = nullptr;
    QPointer<QMediaRecorder> recorder;
    QxTimer recordingLimit;
    bool picked = false;
};
