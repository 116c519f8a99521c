#pragma once

#include "base/ui/QxOverlay.h"

#include <QPointer>
#include <QString>

class QxSpinner;
class QxTimer;

// The HUD: a dark rounded box in the upper third of the window with a success or error icon, a spinner, or
// neither, and an optional text, over a dimmed layer that takes every click and key while it is up. There is
// one at a time; it is made on the current window by a show and destroyed when it hides. GUI thread only:
// QxProgress carries calls from other threads here.
class QxProgressView : public QxOverlay
{
    Q_OBJECT

public:
    enum class Mark { None, Success, Error };

    // The HUD on screen, or nullptr.
    static QxProgressView *shared();

    static void show(const QString &text);
    static void showSuccess(const QString &text);
    static void showError(const QString &text);
    static void showState(const QString &text);
    static void showLoad();
    static void showLoad(double seconds);
    static void dismiss();

    // Every show ends here: the text (empty for none), the mark, whether the spinner turns and whether the
    // HUD hides by itself, after the text's length x 0.1 + 1 s or, without a text, the stored load time-out.
    void hudMake(const QString &text, Mark mark, bool spin, bool hide);
    void hideView();

    QString text() const;
    Mark mark() const;
    bool isSpinning() const;
    // The milliseconds until the HUD hides itself; -1 when it stays.
    int remainingMsecs() const;
    // The box, in this layer's coordinates.
    QRect boxGeometry() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    explicit QxProgressView(QWidget *window);
    static QxProgressView *make();
    void resizeView();

    QString shownText;
    QString drawnText;
    Mark shownMark = Mark::None;
    QxSpinner *spinner;
    QxTimer *hideTimer;
    QRect box;
    QRect textRect;
    QPointer<QWidget> focusBefore;
};
