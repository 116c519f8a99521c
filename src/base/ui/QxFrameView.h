#pragma once

#include <QImage>
#include <QWidget>

// Shows a camera's latest picture as large as it fits, centred, with its proportions kept; dark while there
// is none. Owned by the screen that shows the camera.
class QxFrameView : public QWidget
{
    Q_OBJECT

public:
    explicit QxFrameView(QWidget *parent = nullptr);

    void setFrame(const QImage &frame);
    const QImage &frame() const;
    // Where the picture is drawn, in the view's coordinates; empty while there is none.
    QRect pictureRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage shown;
};
