/*
 * Turns a label's name, size and place into what a list shows: the row text, the buttons, the row
 * height and whether a search finds it. Nothing here keeps state, so a result depends on the
 * arguments and, for the folder prefix, on the current language. A search returns positions in the
 * list it was given, so the caller must not reorder that list before using them.
 */
#include "library/screens/LabelListRules.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/StringFloat.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace Ks {

QString labelRowText(const QString &labelName, double width, double height)
{
    return labelName.trimmed() + u"  ("_s + Qx::stringWithFloat(width) + u" x "_s + Qx::stringWithFloat(height) + u')';
}

QString signedRowText(const QString &rowText, LabelFolder folder)
{
    const auto sign = [](const QString &key) { return QxLanguage::stringForKey(key, u"KsCommon"_s); };
    switch (folder) {
    case LabelFolder::Local:
        return u"("_s + sign(u"本地"_s) + u")  "_s + rowText;
    case LabelFolder::AccountCloud:
        return u"("_s + sign(u"云"_s) + u")  "_s + rowText;
    case LabelFolder::Other:
        break;
    }
    return rowText;
}

bool labelMatchesSearch(const QStringList &words, const QString &labelName, double width, double height)
{
    // A size beyond the whole numbers matches no word, rather than a wrapped-around one.
    const auto whole = [](double value) -> std::optional<qlonglong> {
        // NaN and infinity have no whole part, and 9e15 lies below 2^53, so a double that passes
        // still holds whole numbers exactly and fits the cast.
        if (!std::isfinite(value) || std::abs(value) > 9e15)
            return std::nullopt;
        return qlonglong(std::trunc(value));
    };
    const std::optional<qlonglong> w = whole(width);
    const std::optional<qlonglong> h = whole(height);
    for (const QString &word : words) {
        // contains() is true for an empty word, so the second test sends such a word on to the
        // number comparison.
        if (labelName.contains(word, Qt::CaseInsensitive) && !word.isEmpty())
            continue;
        // A word that is no number reads 0, as a typed number does.
        const qlonglong number = word.toLongLong();
        // A label 50.8 wide is found by the word "50", because its width was cut to 50.
        if ((w && *w == number) || (h && *h == number))
            continue;
        return false;
    }
    return true;
}

QList<qsizetype> labelsMatchingSearch(const QString &searchText, const QList<LabelSearchFacts> &labels)
{
    const QStringList words = searchText.split(u' ');
    QList<qsizetype> found;
    for (qsizetype at = 0; at < labels.size(); ++at) {
        const LabelSearchFacts &label = labels[at];
        if (searchText.isEmpty() || labelMatchesSearch(words, label.name, label.width, label.height))
            found.append(at);
    }
    return found;
}

int labelCellHeight(int screenHeight)
{
    // A height of 800 gives (800 - 128) / 3.5 = 192, and 480 gives 352 / 2 = 176. From 320 down
    // the floor of 96 holds.
    const double h = screenHeight - 128;
    const double k = screenHeight < 500 ? 2 : screenHeight < 600 ? 2.5 : screenHeight < 700 ? 3 : 3.5;
    return std::max(96, int(h / k));
}

RowButtons rowButtons(const RowButtonFacts &facts)
{
    RowButtons shown;
    if (facts.mode != LabelListMode::Library)
        return shown;
    shown.more = true;
    if (!facts.showAction)
        return shown;
    switch (facts.folder) {
    case LabelFolder::Local:
        shown.remove = true;
        // Removing a local label needs no network. Upload and share exclude each other: an account
        // that may upload gets the first, another the second.
        if (facts.networkUp) {
            shown.upload = facts.canUpload;
            shown.shared = !facts.canUpload;
        }
        break;
    case LabelFolder::AccountCloud:
        if (facts.networkUp) {
            shown.remove = facts.canUpload;
            shown.upload = facts.canUpload;
            shown.shared = !facts.canUpload;
        }
        break;
    case LabelFolder::Other:
        break;
    }
    return shown;
}

bool hasUserList(qint64 loginType)
{
    return loginType == 1 || loginType == 2 || loginType == 6;
}

bool canChangeCloud(qint64 loginType)
{
    return loginType >= 1 && loginType <= 3;
}

} // namespace Ks
