#pragma once

#include "base/ui/QxOverlay.h"

#include <QImage>
#include <QPointer>

class QLabel;
class QxTween;

// The picture preview: a layer over the main window that darkens it and shows one picture as large as fits
// (64 narrower than the window, 128 lower at most), grown from the middle. A click anywhere or Esc shrinks
// it away. One for the process, made on first use and put back into whichever window is main.
class QxImagePreview : public QxOverlay
{
    Q_OBJECT

public:
    static QxImagePreview *shared();

    void showImage(const QImage &image);
    void hidePreview();
    QLabel *imageView() const;
    // Where the picture ends up in a layer of that size.
    static QRect shownRect(const QSize &image, const QSize &layer);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    explicit QxImagePreview(QWidget *window);
    void step(double progress, bool growing);

    QLabel *picture;
    QxTween *motion;
    QSize imageSize;
    double backdrop = 0.0;
    QPointer<QWidget> focusBefore;
};

namespace Qx {

// Shows the picture in the preview over the main window; a null picture does nothing.
void showOnWindow(const QImage &image);
// The preview layer, made on first use.
QxImagePreview *previewView();
// The picture inside it.
QLabel *imageView();
// Hides the preview, as a click on it does.
void handleTapGesture();

} // namespace Qx
