#pragma once

#include "base/ui/QxBaseViewController.h"

#include <QImage>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QxFrameSource;

// The screen that takes the picture whose text is to be read: the camera's live picture with a button that
// takes the current frame, and a button that picks a picture file instead. Without a camera it says so and
// still offers the file. The camera runs only while the screen is shown. Whoever presents it owns the
// handler, which gets one picture and then closes the screen; the back button closes it without one.
class QxTextCaptureViewController : public QxBaseViewController
{
    Q_OBJECT

public:
    using CapturedHandler = std::function<void(const QImage &image)>;

    explicit QxTextCaptureViewController(CapturedHandler didCaptureImageHandler, QWidget *parent = nullptr);
    ~QxTextCaptureViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void startCamera();
    void stopCamera();
    void showNoCamera();
    void showFrame(const QImage &frame);
    void takeFrame();
    void pickFile();
    void capture(const QImage &image);

    CapturedHandler m_handler;
    std::unique_ptr<QxFrameSource> m_source;
    QImage m_frame;
    QLabel *m_preview = nullptr;
    QPushButton *m_takeButton = nullptr;
    QPushButton *m_pickButton = nullptr;
};
