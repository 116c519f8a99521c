#include "printing/job/DataRowSelection.h"

#include <algorithm>

namespace Ks {

QList<int> selectionAfterTap(QList<int> selected, int tapped, const QList<int> &shown, int maxSelectCount)
{
    if (tapped == 0) {
        const bool hadAll = selected.contains(0);
        selected.clear();
        if (!hadAll)
            selected = shown;
        return selected;
    }
    if (selected.contains(tapped)) {
        selected.removeAll(tapped);
        selected.removeAll(0);
        return selected;
    }
    if (maxSelectCount > 0) {
        while (selected.size() > maxSelectCount - 1)
            selected.removeLast();
    }
    selected.append(tapped);
    if (selected.size() >= shown.size() - 1 && !selected.contains(0))
        selected.append(0);
    return selected;
}

QList<int> selectedDataRows(QList<int> selected)
{
    selected.removeAll(0);
    std::sort(selected.begin(), selected.end());
    return selected;
}

PrintRows printListFromCounts(const QList<int> &rows, const QList<int> &counts)
{
    PrintRows result;
    for (qsizetype i = 0; i < rows.size() && i < counts.size(); ++i) {
        if (counts[i] > 0)
            result.printList.append(QList<int>(counts[i], rows[i]));
        if (i > 0 && counts[i - 1] != 0 && counts[i] != counts[i - 1])
            result.sameCount = false;
    }
    return result;
}

} // namespace Ks
