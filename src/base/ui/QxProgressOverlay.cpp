/*
 * Forwards each presenter call to the static function of the view that shows it, and keeps no
 * state of its own.
 */
#include "base/ui/QxProgressOverlay.h"

#include "base/ui/QxProView.h"
#include "base/ui/QxProgressView.h"

namespace {

// Built on first use and kept until the process exits, so the installed pointer stays valid.
QxProgressOverlay &presenter()
{
    static QxProgressOverlay shared;
    return shared;
}

} // namespace

void QxProgressOverlay::install()
{
    QxProgress::setPresenter(&presenter());
}

void QxProgressOverlay::uninstall()
{
    QxProgress::setPresenter(nullptr);
}

void QxProgressOverlay::showSuccess(const QString &text)
{
    QxProgressView::showSuccess(text);
}

void QxProgressOverlay::showError(const QString &text)
{
    QxProgressView::showError(text);
}

void QxProgressOverlay::showState(const QString &text)
{
    QxProgressView::showState(text);
}

void QxProgressOverlay::showLoad(double seconds)
{
    QxProgressView::showLoad(seconds);
}

void QxProgressOverlay::dismiss()
{
    QxProgressView::dismiss();
}

// Goes to the toast, so a HUD on screen is left as it is.
void QxProgressOverlay::showMark(const QString &text)
{
    QxProView::show(text);
}
