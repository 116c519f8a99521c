/*
 * Wraps each HUD or toast call in a closure and hands it to onGuiThread(), which runs it at once
 * or queues it. The closure looks up the presenter only when it runs, so a queued message goes to
 * whichever one is installed by then. Without a presenter, texts are logged, while showLoad() and
 * dismiss() do nothing.
 */
#include "base/foundation/QxProgress.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <atomic>

Q_LOGGING_CATEGORY(lcProgress, "kesto.progress")

namespace {

// Plain pointer without a lock: set it on the GUI thread, where the closures read it.
QxProgressPresenter *installedPresenter = nullptr;
// Atomic because showLoad() writes it on the caller's thread, before the GUI thread shows
// anything.
std::atomic<double> storedLoadTimeout { 1.0 };

// Runs the call on the GUI thread: at once when already there, else queued in call order.
template<typename Call> void onGuiThread(Call call)
{
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application there is no event loop to queue to, so the call runs on the caller's
    // thread.
    if (!app || QThread::currentThread() == app->thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

} // namespace

void QxProgress::showSuccess(const QString &text)
{
    onGuiThread([text] {
        if (installedPresenter)
            installedPresenter->showSuccess(text);
        else
            qCInfo(lcProgress).noquote() << "success:" << text;
    });
}

void QxProgress::showError(const QString &text)
{
    onGuiThread([text] {
        if (installedPresenter)
            installedPresenter->showError(text);
        else
            qCInfo(lcProgress).noquote() << "error:" << text;
    });
}

void QxProgress::showState(const QString &text)
{
    onGuiThread([text] {
        if (installedPresenter)
            installedPresenter->showState(text);
        else
            qCInfo(lcProgress).noquote() << "state:" << text;
    });
}

void QxProgress::showLoad()
{
    showLoad(0);
}

void QxProgress::showLoad(double seconds)
{
    storedLoadTimeout = seconds;
    // The presenter gets a positive time in place of zero or less: showLoad(0) stores 0 but shows
    // 1.0.
    const double shown = seconds > 0 ? seconds : 1.0;
    onGuiThread([shown] {
        if (installedPresenter)
            installedPresenter->showLoad(shown);
    });
}

void QxProgress::dismiss()
{
    onGuiThread([] {
        if (installedPresenter)
            installedPresenter->dismiss();
    });
}

void QxProgress::showMark(const QString &text)
{
    onGuiThread([text] {
        if (installedPresenter)
            installedPresenter->showMark(text);
        else
            qCInfo(lcProgress).noquote() << "toast:" << text;
    });
}

void QxProgress::showMarkWithDismiss(const QString &text)
{
    // Both calls take the same route, so the dismissal runs before the new toast, also from a
    // worker thread.
    dismiss();
    showMark(text);
}

double QxProgress::loadTimeout()
{
    return storedLoadTimeout;
}

void QxProgress::setPresenter(QxProgressPresenter *presenter)
{
    installedPresenter = presenter;
}
