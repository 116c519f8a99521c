#include "editor/screen/KsEditorRules.h"

#include "base/foundation/PlainFileName.h"
#include "editor/panel/KsPanelRows.h"

#include <algorithm>

namespace KsEditorRules {

double bottomPanHeight(double keyboardHeight, double screenHeight, double toolBarHeight)
{
    double height = keyboardHeight > screenHeight / 2 ? screenHeight / 2 : keyboardHeight;
    if (height + toolBarHeight > screenHeight / 2)
        height = screenHeight / 2 - toolBarHeight;
    return height;
}

TextBar textBarFor(double contentHeight, double visibleHeight)
{
    if (contentHeight <= 100)
        return { contentHeight + 8, 4 };
    return { 120, contentHeight - visibleHeight };
}

int nextOrientation(int degrees)
{
    return degrees < 270 ? degrees + 90 : degrees - 270;
}

std::optional<KsRect> steppedRect(const KsRect &rect, double step, double minWidth, double minHeight)
{
    double width = rect.width + step;
    double height = rect.height + step;
    if (width < minWidth && height < minHeight)
        return std::nullopt;
    return KsRect::rectWithX(rect.x, rect.y, std::max(width, minWidth), std::max(height, minHeight));
}

PaperSide paperSide(const QString &typed)
{
    const double value = KsPanelRows::typedNumber(typed);
    if (value < 1)
        return { 1, true };
    if (value > 300)
        return { 300, true };
    return { value, false };
}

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
    return std::nullopt;
}

} // namespace KsEditorRules
