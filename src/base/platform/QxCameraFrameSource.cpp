#include "base/platform/QxCameraFrameSource.h"

#include <QCameraDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QVideoFrame>

Q_LOGGING_CATEGORY(lcCamera, "kesto.camera")

std::unique_ptr<QxFrameSource> QxCameraFrameSource::defaultCamera()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return nullptr;
    return std::unique_ptr<QxFrameSource>(new QxCameraFrameSource(device));
}

bool QxCameraFrameSource::hasCamera()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

QxCameraFrameSource::QxCameraFrameSource(const QCameraDevice &device)
    : m_camera(device)
{
    m_session.setCamera(&m_camera);
    m_session.setVideoSink(&m_sink);
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        const QImage picture = frame.toImage();
        if (!picture.isNull())
            deliverFrame(picture);
    });
    connect(&m_camera, &QCamera::torchModeChanged, this, [this] { Q_EMIT torchModeChanged(torchMode()); });
    connect(&m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString &message) {
        qCWarning(lcCamera) << "相机出错" << message;
        Q_EMIT errorOccurred(message);
    });
}

void QxCameraFrameSource::start()
{
    m_camera.start();
}

void QxCameraFrameSource::stop()
{
    m_camera.stop();
}

bool QxCameraFrameSource::isActive() const
{
    return m_camera.isActive();
}

bool QxCameraFrameSource::isTorchModeSupported(TorchMode mode) const
{
    return m_camera.isTorchModeSupported(QCamera::TorchMode(int(mode)));
}

QxFrameSource::TorchMode QxCameraFrameSource::torchMode() const
{
    return TorchMode(int(m_camera.torchMode()));
}

void QxCameraFrameSource::setTorchMode(TorchMode mode)
{
    if (isTorchModeSupported(mode))
        m_camera.setTorchMode(QCamera::TorchMode(int(mode)));
}
