#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QStackedWidget;
class QxBaseViewController;
class QxNavigationBar;

// One page stack with its navigation bar: the window's own, or the one of a screen presented over it. It owns
// its screens; a screen that leaves the stack for good is torn down (its clean() runs) and deleted. Changes
// happen at once here; the screens queue theirs (QxBaseViewController::pushViewController). Appear and
// disappear hooks are run by the window, which knows which screen is visible.
class QxNavigationController : public QWidget
{
    Q_OBJECT

public:
    explicit QxNavigationController(QWidget *parent = nullptr);
    ~QxNavigationController() override;

    QxNavigationBar *navigationBar() const;
    void setNavigationBarHidden(bool hidden);
    bool isNavigationBarHidden() const;

    // Replaces the whole stack by the one screen.
    void setRootViewController(QxBaseViewController *screen);
    void pushViewController(QxBaseViewController *screen);
    // Pops the top screen; at the root, does nothing.
    void popViewController();
    void popToRootViewController();
    // Pops down to the lowest screen that inherits the class (QObject::inherits()); without one, does nothing.
    void popToViewControllerOfClass(const char *className);
    // Pops the top screen; at the root of a presentation, asks for the presentation to end.
    void popOrDismiss();
    QxBaseViewController *topViewController() const;
    QList<QxBaseViewController *> viewControllers() const;

    // A presented stack: its root, too, has a way back, which ends the presentation.
    void setPresentation(bool presentation);
    bool isPresentation() const;

    // The mouse's back button pops, as the swipe from the edge does on a phone.
    void setBackGestureEnabled(bool enabled);
    bool isBackGestureEnabled() const;

    // Tears every screen down, top first; the stack is empty afterwards.
    void teardownAll();

Q_SIGNALS:
    // The top screen changed.
    void stackChanged();
    // The root of a presentation asked to go back.
    void dismissRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void adopt(QxBaseViewController *screen);
    void release(QxBaseViewController *screen);
    void showTop();
    void goBack();

    QxNavigationBar *bar;
    QStackedWidget *pages;
    QList<QPointer<QxBaseViewController>> stack;
    bool presentation = false;
    bool backGesture = true;
};
