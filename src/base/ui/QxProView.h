#pragma once

#include "base/ui/QxOverlay.h"

#include <QString>

class QxTimer;
class QxTween;

// The toast: a small dark box near the top of the window that shows a text and fades away by itself after
// the text's length x 0.1 + 1 s. Clicks pass through it to the screen beneath. One at a time: a new text
// replaces the shown one in place and starts its time anew, also while the old one fades out. Made on the
// current window by a show, destroyed when it has faded. GUI thread only.
class QxProView : public QxOverlay
{
    Q_OBJECT

public:
    // The toast on screen (also while it fades), or nullptr.
    static QxProView *shared();
    static void show(const QString &text);

    void hudMake(const QString &text, bool hide);
    void hideView();

    QString text() const;
    bool isFading() const;
    double opacity() const;
    QRect boxGeometry() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit QxProView(QWidget *window);
    void resizeView();
    void showView();
    void setOpacity(double value);

    QString shownText;
    QxTimer *hideTimer;
    QxTween *fade;
    bool fading = false;
    double shownOpacity = 0.0;
    QRect box;
};
