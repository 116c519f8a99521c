/*
 * Picks the label to open from relative paths by their folder and by whether the file exists, and
 * derives a printer's model from its name.
 */
#include "app/RecentLabels.h"

using namespace Qt::StringLiterals;

namespace Ks {

namespace {

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

} // namespace

RecentLabelChoice chooseRecentLabel(
    const QStringList &paths, const QString &account, const std::function<bool(const QString &path)> &exists)
{
    const QString ownCloud = account.isEmpty() ? u"Cloud"_s : u"Cloud/"_s + account;
    RecentLabelChoice choice;
    // With account u1 and Local/a missing, the list Local/a, Cloud/u1/b, Cloud/u2/c, Local/d gives
    // Local/d as chosen and removes Local/a and Cloud/u1/b. Entries after the chosen one are not
    // looked at.
    for (const QString &path : paths) {
        const QString folder = folderOf(path);
        if (folder == u"Local"_s) {
            if (exists(path)) {
                choice.chosen = path;
                break;
            }
            choice.removed.append(path);
        } else if (folder == ownCloud) {
            choice.removed.append(path);
        }
    }
    return choice;
}

QString printerModelWithName(const QString &name)
{
    // "AB-12-0034" gives "ab-12". split() returns at least one part even for an empty name, so
    // removeLast() has one to take.
    QStringList parts = name.split(u'-');
    parts.removeLast();
    return parts.join(u'-').toLower();
}

} // namespace Ks
