#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Ks {

// The current label among the recent ones (paths relative to Documents, newest first): the first of
// "Local" whose file exists. Missing local files and the current account's cloud labels leave the list;
// other accounts' cloud labels stay in it. The account is empty without a login.
struct RecentLabelChoice
{
    QString chosen;
    QStringList removed;
};
RecentLabelChoice chooseRecentLabel(
    const QStringList &paths, const QString &account, const std::function<bool(const QString &path)> &exists);

// The model of a printer by its name: the parts joined by "-" less the last, lower-cased ("" without "-").
QString printerModelWithName(const QString &name);

} // namespace Ks
