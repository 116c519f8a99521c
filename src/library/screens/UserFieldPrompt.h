#pragma once

#include "base/ui/QxAlert.h"

#include <QString>

#include <functional>

class QxBaseViewController;

// The prompts in which the user screens take a name, phone or password, and how a password stands in a row.
namespace KsUserFields {

struct Field
{
    // The keys of the prompt's title and placeholder.
    QString titleKey;
    QString placeholderKey;
    QString current;
    QxKeyboardType keyboard = QxKeyboardType::Default;
};

// Asks for the field on the screen with "取消" and "确定"; the handler gets the entry trimmed of white space
// at both ends, or as typed for a password (whose spaces are its own).
void prompt(QxBaseViewController *screen, const Field &field, std::function<void(const QString &entry)> handler);

// What a row shows for a password: a fixed run of dots, so that neither the password nor its length shows.
QString masked(const QString &password);

} // namespace KsUserFields
