#pragma once

#include "base/platform/QxFrameSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QVideoSink>

// The default camera through Qt Multimedia: its frames as pictures, and its torch.
class QxCameraFrameSource final : public QxFrameSource
{
    Q_OBJECT

public:
    // A source on the default camera, or nullptr when none is connected.
    [[nodiscard]] static std::unique_ptr<QxFrameSource> defaultCamera();
    [[nodiscard]] static bool hasCamera();

    void start() override;
    void stop() override;
    [[nodiscard]] bool isActive() const override;
    [[nodiscard]] bool isTorchModeSupported(TorchMode mode) const override;
    [[nodiscard]] TorchMode torchMode() const override;
    void setTorchMode(TorchMode mode) override;

    // The capture session, for recording the camera's movies.
    [[nodiscard]] QMediaCaptureSession &captureSession() { return m_session; }

private:
    explicit QxCameraFrameSource(const QCameraDevice &device);

    QCamera m_camera;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
};
