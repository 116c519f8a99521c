#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

// A stream of pictures from a camera of this computer. The scanner, the photo screen and the text capture each
// make one when they open and drop it when they close, so the multimedia system starts on first use only.
// Tests and machines without a camera install a factory of their own (QxImageFrameSource shows given pictures).
// Frames arrive on the GUI thread; a source is used there only.
class QxFrameSource : public QObject
{
    Q_OBJECT

public:
    enum class TorchMode { Off = 0, On = 1, Auto = 2 };
    using Factory = std::function<std::unique_ptr<QxFrameSource>()>;

    // The installed factory's source, else the default camera's; nullptr when there is no camera.
    [[nodiscard]] static std::unique_ptr<QxFrameSource> create();
    // Whether create() would give a source, without starting the camera.
    [[nodiscard]] static bool isAvailable();
    // Installs a factory for create() and isAvailable(); an empty one restores the camera.
    static void setFactory(Factory factory);

    // Frames flow from start() until stop(). A start that fails signals errorOccurred() and sends no frame.
    virtual void start() = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;

    [[nodiscard]] virtual bool isTorchModeSupported(TorchMode mode) const = 0;
    [[nodiscard]] virtual TorchMode torchMode() const = 0;
    // Changes the torch when the mode is supported; torchModeChanged() follows every change, whoever made it.
    virtual void setTorchMode(TorchMode mode) = 0;

    // The latest frame, null before the first.
    [[nodiscard]] const QImage &latestFrame() const { return m_latestFrame; }

Q_SIGNALS:
    void frameAvailable(const QImage &frame);
    void torchModeChanged(QxFrameSource::TorchMode mode);
    void errorOccurred(const QString &message);

protected:
    using QObject::QObject;
    // Keeps the frame as the latest and announces it.
    void deliverFrame(const QImage &frame);

private:
    QImage m_latestFrame;
};
