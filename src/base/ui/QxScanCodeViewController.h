#pragma once

#include "base/platform/QxFrameSource.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/ScanCodeLayout.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QToolButton;
class QxTimer;
class QxTween;

// The code scanner: the camera's live picture under a dimmed frame with a clear window and a sweeping green
// line, a close, a torch and a photo button. It reads one code from the camera and hands its text to the
// handler, then closes; a QR code found in a photo goes to the handler too, and the screen stays open. The
// camera runs from loading until the screen is dismissed or cleaned; frames are read on a worker, one at a
// time, and frames that come meanwhile are dropped. Without a camera the screen says so and the photo button
// still works. Presented over the window, whose stack owns it; GUI thread.
class QxScanCodeViewController : public QxBaseViewController
{
    Q_OBJECT

public:
    // The text read, or a null text when a photo holds no QR code (or a code carries no text).
    using ReadCodeHandler = std::function<void(const QString &text)>;

    explicit QxScanCodeViewController(QWidget *parent = nullptr);
    ~QxScanCodeViewController() override;

    // Replaces the handler; an empty one removes it.
    void didReadCodeHandler(ReadCodeHandler handler);

    // Stops the line and the camera, removes the handler and ends the presentation.
    void dismiss();
    // Turns the torch on when off and off when on; an automatic torch is left alone.
    void openFlashlight();
    // Picks a photo and reads a QR code in it.
    void openPicture();

    void changeViewsFrame();
    // The camera and the sweeping line.
    void startRefreshBaseLine();
    void refreshBaseLine();
    void stopRefreshBaseLine();

    void clean() override;
    void actionBeforeRotatingOrientation();
    void actionWhenRotatingOrientation();
    void actionAfterRotatingOrientation();

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;
    // A new window size lays the frames out again; the camera keeps running.
    void actionWhenRotateOrientation() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildViews();
    QToolButton *makeButton(const QString &name, const QString &image, const QString &title, QWidget *parent);
    void openCamera();
    void showCameraMessage(const QString &message);
    void handleFrame(const QImage &frame);
    void handleReadCode(const std::optional<QString> &code);
    void handlePickedPhoto(const QImage &photo);
    void handleTorchMode(QxFrameSource::TorchMode mode);
    void showTorchSelected(bool selected);
    void readCode(const QString &text);

    ReadCodeHandler m_didReadCodeBlock;
    std::unique_ptr<QxFrameSource> m_source;
    QMetaObject::Connection m_torchObserver;
    ScanCodeLayout m_layout;
    QImage m_frame;
    // A frame is being read on a worker.
    bool m_reading = false;
    // Camera reads count between the start of the camera and its stop.
    bool m_scanning = false;
    bool m_pickingPhoto = false;

    QWidget *viewSacn = nullptr;
    QWidget *imageScan = nullptr;
    QWidget *viewUp = nullptr;
    QWidget *viewLeft = nullptr;
    QWidget *viewRight = nullptr;
    QWidget *viewDown = nullptr;
    QWidget *viewLine = nullptr;
    QLabel *cameraMessage = nullptr;
    QToolButton *buttonClose = nullptr;
    QToolButton *buttonFlashlight = nullptr;
    QToolButton *buttonPicture = nullptr;
    QRectF viewLineRect;
    QxTimer *_refreshTimer = nullptr;
    QxTween *lineMotion = nullptr;
};
