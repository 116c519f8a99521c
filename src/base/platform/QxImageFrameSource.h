#pragma once

#include "base/foundation/QxClock.h"
#include "base/platform/QxFrameSource.h"

#include <QList>

// A camera that shows given pictures, one a period in turn and over again: for tests, and for machines where
// the pictures stand in for a camera. Its torch supports off and on.
class QxImageFrameSource final : public QxFrameSource
{
    Q_OBJECT

public:
    explicit QxImageFrameSource(QList<QImage> frames, int periodMsecs = 40, QObject *parent = nullptr);

    void start() override;
    void stop() override;
    [[nodiscard]] bool isActive() const override;
    [[nodiscard]] bool isTorchModeSupported(TorchMode mode) const override;
    [[nodiscard]] TorchMode torchMode() const override;
    void setTorchMode(TorchMode mode) override;

private:
    void showNext();

    QList<QImage> m_frames;
    qsizetype m_next = 0;
    QxTimer m_timer;
    TorchMode m_torch = TorchMode::Off;
};
