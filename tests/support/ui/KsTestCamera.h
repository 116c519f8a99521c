#pragma once

#include "base/platform/QxImageFrameSource.h"

#include <QImage>
#include <QList>
#include <QPointer>

#include <ZXing/BarcodeFormat.h>

// A camera for tests: while it lives, every camera the app opens shows the given frames (a frame every 40 ms
// of the app's clock), or there is no camera at all. Remembers the last camera made.
class KsTestCamera
{
public:
    KsTestCamera();
    ~KsTestCamera();

    // Cameras made from now on show these frames; none: a camera that fails to start.
    void showFrames(QList<QImage> frames);
    // From now on there is no camera.
    void unplug();
    QxImageFrameSource *source() const { return last.data(); }

    // A white camera frame of 640 x 480 with the code of the text in its middle, drawn by ZXing's writer.
    static QImage codeFrame(ZXing::BarcodeFormat format, const QString &text);

private:
    QList<QImage> frames;
    bool plugged = true;
    QPointer<QxImageFrameSource> last;
};
