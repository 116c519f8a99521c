/*
 * Pure calculations behind label editing: panel and text box sizes, rotation, resizing, paper
 * limits, free names and the text of a recognition result. The functions keep no state between
 * calls, so they can be called in any order. Where a name must be free, the caller passes a
 * predicate that answers whether it is taken, and the search here only proposes candidates. The
 * helpers at the top turn loosely typed recognition values into text for recognizedText().
 */
#include "editor/screen/KsEditorRules.h"

#include "base/foundation/PlainFileName.h"
#include "editor/panel/KsPanelRows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isMap(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash;
}

bool isList(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
}

// A value as one line of text: texts and numbers as they are, maps and lists as compact JSON.
QString describe(const QVariant &value)
{
    if (isMap(value))
        return QString::fromUtf8(
            QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
    if (isList(value))
        return QString::fromUtf8(
            QJsonDocument(QJsonArray::fromVariantList(value.toList())).toJson(QJsonDocument::Compact));
    return value.toString();
}

// An entry's "words" when it is a map that has them, else the entry itself.
QString wordsOf(const QVariant &entry)
{
    if (isMap(entry)) {
        const QVariantMap map = entry.toMap();
        if (const auto words = map.constFind(u"words"_s); words != map.constEnd())
            return describe(*words);
    }
    return describe(entry);
}

} // namespace

namespace KsEditorRules {

// Panel and tool bar together get at most half the screen: with a screen of 800, a bar of 56 and a
// keyboard of 380, the sum 436 exceeds 400, so the result is 344.
double bottomPanHeight(double keyboardHeight, double screenHeight, double toolBarHeight)
{
    double height = keyboardHeight > screenHeight / 2 ? screenHeight / 2 : keyboardHeight;
    if (height + toolBarHeight > screenHeight / 2)
        height = screenHeight / 2 - toolBarHeight;
    return height;
}

// Content of 60 gives 68 and 4. Above 100 the first value stays at 120 and the second becomes the
// content that does not fit: 300 with 112 visible gives 188.
TextBar textBarFor(double contentHeight, double visibleHeight)
{
    if (contentHeight <= 100)
        return { contentHeight + 8, 4 };
    return { 120, contentHeight - visibleHeight };
}

// Quarter turns that wrap: 180 becomes 270, and 270 becomes 0.
int nextOrientation(int degrees)
{
    return degrees < 270 ? degrees + 90 : degrees - 270;
}

std::optional<KsRect> steppedRect(const KsRect &rect, double step, double minWidth, double minHeight)
{
    double width = rect.width + step;
    double height = rect.height + step;
    // Refused only when both sides would fall below their minimum; if just one does, it is held at
    // its minimum while the other still changes.
    if (width < minWidth && height < minHeight)
        return std::nullopt;
    return KsRect::rectWithX(rect.x, rect.y, std::max(width, minWidth), std::max(height, minHeight));
}

// The flag is true when the typed number was moved into 1 to 300, so 450 gives 300 and true.
PaperSide paperSide(const QString &typed)
{
    const double value = KsPanelRows::typedNumber(typed);
    if (value < 1)
        return { 1, true };
    if (value > 300)
        return { 300, true };
    return { value, false };
}

// A free name comes back unchanged; otherwise "Tag" is tried as "Tag_1", then "Tag_2".
QString uniqueLabelName(const QString &name, const std::function<bool(const QString &)> &exists)
{
    QString candidate = name;
    // Each round raises the number, so the count of names tried is bounded by the labels there are.
    for (int round = 0; round < 100000 && exists(candidate); ++round) {
        const QStringList parts = candidate.split(u'_');
        const int number = parts.size() > 1 ? parts.at(1).toInt() : 0;
        candidate = parts.first() + u'_' + QString::number(number + 1);
    }
    return candidate;
}

std::optional<QString> copiedPictureName(
    const QString &name, const QString &newFileName, const std::function<bool(const QString &)> &taken)
{
    if (!Qx::isPlainFileName(name))
        return std::nullopt;
    QStringList parts = name.split(u'.');
    const QString extension = parts.size() > 1 ? parts.last() : QString();
    bool numbered = false;
    if (parts.size() == 3)
        parts.at(1).toUInt(&numbered);
    // With the new name "new", "old.3.png" keeps its number and becomes "new.3.png"; if that is
    // taken, numbering starts from 1 below.
    if (numbered) {
        parts[0] = newFileName;
        const QString kept = parts.join(u'.');
        if (!taken(kept))
            return kept;
    }
    for (int number = 1; number < 1000000; ++number) {
        QString candidate = newFileName + u'.' + QString::number(number);
        if (!extension.isEmpty())
            candidate += u'.' + extension;
        if (!taken(candidate))
            return candidate;
    }
    // No free number was found, so the caller gets no name rather than one already in use.
    return std::nullopt;
}

QString recognizedText(const QVariantMap &result)
{
    const auto found = result.constFind(u"words_result"_s);
    if (found == result.constEnd()) {
        // Nothing to pick from: the whole result, for the user to read and edit.
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(result)).toJson(QJsonDocument::Indented))
            .trimmed();
    }
    // Stays empty when the entry is neither a map nor a list.
    QString text = u""_s;
    if (isMap(*found)) {
        const QVariantMap entries = found->toMap();
        for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
            text += entry.key() + u": "_s + wordsOf(entry.value()) + u'\n';
    } else if (isList(*found)) {
        for (const QVariant &entry : found->toList())
            text += wordsOf(entry) + u'\n';
    }
    return text;
}

} // namespace KsEditorRules
