/*
 * Shows a one-field prompt on a user screen, passes the confirmed entry to a handler, and supplies
 * the dots that stand for a password.
 */
#include "library/screens/UserFieldPrompt.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxBaseViewController.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

void KsUserFields::prompt(
    QxBaseViewController *screen, const Field &field, std::function<void(const QString &entry)> handler)
{
    // Copied out because the handler runs later, when the referenced field may be gone.
    const bool password = field.keyboard == QxKeyboardType::Password;
    screen->showAlertViewWithTitle(text(field.titleKey), QString(), field.current, text(field.placeholderKey),
        field.keyboard, text(u"取消"_s), text(u"确定"_s),
        [password, handler = std::move(handler)](const QString &entry) {
            if (handler)
                handler(password ? entry : entry.trimmed());
        });
}

QString KsUserFields::masked(const QString &password)
{
    // No password gives an empty text, so a row still tells unset from set.
    return password.isEmpty() ? QString() : QString(6, QChar(0x2022));
}
