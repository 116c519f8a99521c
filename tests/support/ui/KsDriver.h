#pragma once

#include "base/ui/QxProgressView.h"
#include "support/KsTest.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class QxBaseViewController;
class QxMainWindow;

// Drives the app's window the way a person does: finds controls by object name, clicks them where they are
// on screen (so a layer above them takes the click, as it would), types into the focused field, presses
// keys, and reads what the window shows: the visible screen and its title, the toast, the HUD, the alert.
// Time is the app's manual clock, moved by advance(); settle() runs what was queued for later turns.
class KsDriver
{
public:
    struct Hud
    {
        bool shown = false;
        QxProgressView::Mark mark = QxProgressView::Mark::None;
        bool spinning = false;
        QString text;
    };

    struct Alert
    {
        bool shown = false;
        bool actionSheet = false;
        QString title;
        QString message;
        // In the order in which the screen gave them (the cancel button first).
        QStringList buttons;
        QStringList fields;
    };

    // Makes the window (820 x 720), shows and activates it, and stops the clock.
    KsDriver();
    ~KsDriver();

    QxMainWindow &window() const;
    // The visible widget of that name, the one on the topmost layer when there are several; nullptr if none.
    QWidget *find(const QString &objectName) const;
    template<typename Widget> Widget *find(const QString &objectName) const
    {
        return qobject_cast<Widget *>(find(objectName));
    }

    // A click in the middle of the named control; fails the test when it is not on screen.
    void click(const QString &objectName);
    void doubleClick(const QString &objectName);
    // A click at a point of the window, reaching whatever is on top there.
    void clickAt(const QPoint &windowPoint);
    // Clicks the field, then types the text into it.
    void type(const QString &objectName, const QString &text);
    // A key to the widget that has the focus (the window when none has).
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Runs what is queued for later turns of the event loop.
    void settle();
    // Moves the clock and runs what falls due.
    void advance(qint64 msecs);

    QxBaseViewController *screen() const;
    QString title() const;
    // Clicks the back button of the visible screen (its own or the bar's).
    void back();

    QString toast() const;
    Hud hud() const;
    Alert alert() const;
    // Clicks the alert's or action sheet's button of that title.
    void pressAlertButton(const QString &title);

private:
    std::unique_ptr<QxMainWindow> shownWindow;
};
