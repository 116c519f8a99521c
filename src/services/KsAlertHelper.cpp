/*
 * Hands alerts to one installed presenter function, or logs them while none is installed. The
 * presenter is shared by the whole program, so setPresenter() has to run before the first alert
 * that should be seen.
 */
#include "services/KsAlertHelper.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcAlert, "kesto.services")

KsAlertHelper::Presenter &presenter()
{
    // Created on first use, so it exists whenever setPresenter() or showAlert() is called.
    static KsAlertHelper::Presenter installed;
    return installed;
}

} // namespace

void KsAlertHelper::setPresenter(Presenter presenter)
{
    ::presenter() = std::move(presenter);
}

QxAlert KsAlertHelper::alertWithTitle(const QString &title, const QString &message)
{
    QxAlert alert;
    alert.title = title;
    alert.message = message;
    return alert;
}

void KsAlertHelper::showAlert(const QxAlert &alert, QxBaseViewController *screen)
{
    // An empty function counts as not installed; calling it would throw std::bad_function_call if
    // Presenter is a std::function.
    if (!presenter()) {
        qCInfo(lcAlert).noquote() << alert.title << alert.message;
        return;
    }
    presenter()(screen, alert);
}

void KsAlertHelper::showAlertWithTitle(
    const QString &title, const QString &message, const QString &cancel, QxBaseViewController *screen)
{
    QxAlert alert = alertWithTitle(title, message);
    alert.actions.append({ .title = cancel, .style = QxAlertAction::Style::Cancel, .handler = {} });
    showAlert(alert, screen);
}
