/*
 * Reads, changes and writes the text that describes a table's merged areas, without touching a
 * table. Each editing operation parses the text, works on the list of areas and joins it again, so
 * malformed entries disappear from the result even when the operation changes nothing else.
 */
#include "editor/panel/KsCellRange.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

// Cells between the two areas are covered as well: 1,1,2,2 and 4,3,4,3 give 1,1,4,3.
KsCellRange KsCellRange::united(const KsCellRange &other) const
{
    return { std::min(firstRow, other.firstRow), std::min(firstCol, other.firstCol), std::max(lastRow, other.lastRow),
        std::max(lastCol, other.lastCol) };
}

QString KsCellRange::text() const
{
    return u"%1,%2,%3,%4"_s.arg(firstRow).arg(firstCol).arg(lastRow).arg(lastCol);
}

QList<KsCellRange> KsCellRange::parse(const QString &group)
{
    QList<KsCellRange> ranges;
    for (const QString &entry : group.split(u';', Qt::SkipEmptyParts)) {
        // Empty parts are kept here, so "1,,2,3,4" counts five parts and is rejected instead of
        // passing as four numbers.
        const QStringList numbers = entry.split(u',');
        if (numbers.size() != 4)
            continue;
        int values[4] = {};
        bool valid = true;
        // The loop stops at the first failure, since the next toInt would set the flag to true
        // again.
        for (int i = 0; i < 4 && valid; ++i)
            values[i] = numbers[i].trimmed().toInt(&valid);
        const KsCellRange range { values[0], values[1], values[2], values[3] };
        if (valid && range.firstRow > 0 && range.firstCol > 0 && range.firstRow <= range.lastRow
            && range.firstCol <= range.lastCol)
            ranges.append(range);
    }
    return ranges;
}

QString KsCellRange::join(const QList<KsCellRange> &ranges)
{
    QStringList texts;
    for (const KsCellRange &range : ranges)
        texts.append(range.text());
    return texts.join(u';');
}

namespace KsCellRanges {

Merge merge(const QString &group, const QList<std::pair<int, int>> &cells)
{
    QList<KsCellRange> ranges = KsCellRange::parse(group);
    // With no cells the box stays all zeros, which is not an area, and the group keeps its valid
    // areas.
    if (cells.isEmpty())
        return { {}, KsCellRange::join(ranges) };
    // Starts from the first cell because the zeros of a default range would pull the minimum to 0.
    KsCellRange box { cells.first().first, cells.first().second, cells.first().first, cells.first().second };
    for (const auto &[row, col] : cells)
        box = box.united({ row, col, row, col });
    // Taking in one area can make the box touch another, so go on until a pass changes nothing.
    for (bool widened = true; widened;) {
        // Example: box 1,1,1,2 with areas 3,1,4,1 and 1,2,3,2. The first pass misses the first
        // area but grows to 1,1,3,2 through the second; the next pass reaches the first and gives
        // 1,1,4,2; the third changes nothing.
        widened = false;
        for (const KsCellRange &range : ranges) {
            // Without the inside test an area already taken in would count as a change on every
            // pass, and the loop would never end.
            if (range.overlaps(box) && !range.isInside(box)) {
                box = box.united(range);
                widened = true;
            }
        }
    }
    ranges.removeIf([&](const KsCellRange &range) { return range.isInside(box); });
    ranges.append(box);
    return { box, KsCellRange::join(ranges) };
}

QString split(const QString &group, int row, int col)
{
    QList<KsCellRange> ranges = KsCellRange::parse(group);
    // Only the top left cell identifies an area: for 1,1,2,2 the cell 2,2 removes nothing.
    ranges.removeIf([&](const KsCellRange &range) { return range.firstRow == row && range.firstCol == col; });
    return KsCellRange::join(ranges);
}

bool startsRange(const QString &group, int row, int col)
{
    const QList<KsCellRange> ranges = KsCellRange::parse(group);
    return std::any_of(ranges.begin(), ranges.end(),
        [&](const KsCellRange &range) { return range.firstRow == row && range.firstCol == col; });
}

QString cutToCount(const QString &group, int count, bool isRows)
{
    QList<KsCellRange> kept;
    // The loop variable is a copy, which the references below change in place.
    for (KsCellRange range : KsCellRange::parse(group)) {
        int &first = isRows ? range.firstRow : range.firstCol;
        int &last = isRows ? range.lastRow : range.lastCol;
        if (first > count)
            continue;
        // With rows cut to 3, area 2,1,5,2 becomes 2,1,3,2, while 4,1,5,1 has already been
        // skipped.
        last = std::min(last, count);
        kept.append(range);
    }
    return KsCellRange::join(kept);
}

} // namespace KsCellRanges
