#pragma once

#include <QString>

// What shows the HUD and the toast on screen. The window installs one; without it the messages are logged.
class QxProgressPresenter
{
public:
    virtual ~QxProgressPresenter() = default;

    virtual void showSuccess(const QString &text) = 0;
    virtual void showError(const QString &text) = 0;
    virtual void showState(const QString &text) = 0;
    virtual void showLoad(double seconds) = 0;
    virtual void dismiss() = 0;
    virtual void showMark(const QString &text) = 0;
};

// The app's one HUD and one toast, callable from any thread and from code without widgets. Every call is
// carried out on the GUI thread, in the order made, by the installed presenter.
class QxProgress
{
public:
    static void showSuccess(const QString &text);
    static void showError(const QString &text);
    static void showState(const QString &text);
    static void showLoad();
    static void showLoad(double seconds);
    static void dismiss();
    static void showMark(const QString &text);
    static void showMarkWithDismiss(const QString &text);

    // The seconds of the last showLoad(seconds); 1 until the first.
    static double loadTimeout();

    // The presenter is not owned; pass nullptr before it is destroyed.
    static void setPresenter(QxProgressPresenter *presenter);
};
