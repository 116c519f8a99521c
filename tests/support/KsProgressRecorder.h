#pragma once

#include "base/foundation/QxProgress.h"

#include <QStringList>

namespace KsTest {

// Records every HUD and toast call in order, as "success: <text>", "error: <text>", "state: <text>",
// "toast: <text>", "load" and "dismiss", in place of the window's presenter while it lives. Calls from other
// threads arrive through the event loop.
class ProgressRecorder : public QxProgressPresenter
{
public:
    ProgressRecorder() { QxProgress::setPresenter(this); }
    ~ProgressRecorder() override { QxProgress::setPresenter(nullptr); }
    ProgressRecorder(const ProgressRecorder &) = delete;
    ProgressRecorder &operator=(const ProgressRecorder &) = delete;

    void showSuccess(const QString &text) override { shown.append(QStringLiteral("success: ") + text); }
    void showError(const QString &text) override { shown.append(QStringLiteral("error: ") + text); }
    void showState(const QString &text) override { shown.append(QStringLiteral("state: ") + text); }
    void showLoad(double) override { shown.append(QStringLiteral("load")); }
    void dismiss() override { shown.append(QStringLiteral("dismiss")); }
    void showMark(const QString &text) override { shown.append(QStringLiteral("toast: ") + text); }

    QStringList shown;
};

} // namespace KsTest
