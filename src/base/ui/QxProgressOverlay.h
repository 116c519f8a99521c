#pragma once

#include "base/foundation/QxProgress.h"

// Hands QxProgress's calls to the HUD (QxProgressView) and the toast (QxProView) over the current window.
// One process-wide instance; the main window installs it while it exists.
class QxProgressOverlay : public QxProgressPresenter
{
public:
    static void install();
    static void uninstall();

    void showSuccess(const QString &text) override;
    void showError(const QString &text) override;
    void showState(const QString &text) override;
    void showLoad(double seconds) override;
    void dismiss() override;
    void showMark(const QString &text) override;
};
