#pragma once

#include "base/ui/QxAlert.h"

#include <functional>

class QxBaseViewController;

// How code without widgets asks a question or tells a failure that needs a button: the window's alert on a
// screen. The app installs the presenter at start-up; without one the alert's text is logged and no button
// handler runs. GUI thread.
class KsAlertHelper
{
public:
    // The screen is the one that asks, or null for the screen the user sees.
    using Presenter = std::function<void(QxBaseViewController *screen, const QxAlert &alert)>;

    KsAlertHelper() = delete;

    static void setPresenter(Presenter presenter);
    // An alert without buttons yet.
    static QxAlert alertWithTitle(const QString &title, const QString &message);
    static void showAlert(const QxAlert &alert, QxBaseViewController *screen = nullptr);
    // An alert with one closing button; all three texts come translated.
    static void showAlertWithTitle(
        const QString &title, const QString &message, const QString &cancel, QxBaseViewController *screen = nullptr);
};
