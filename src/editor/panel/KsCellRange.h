#pragma once

#include <QList>
#include <QString>

// One merged area of a table, 1-based and inclusive, and the table's "group" text of such areas: four
// integers joined by "," (first row, first column, last row, last column), areas joined by ";". A value.
struct KsCellRange
{
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = 0;
    int lastCol = 0;

    bool contains(int row, int col) const
    {
        return firstRow <= row && row <= lastRow && firstCol <= col && col <= lastCol;
    }
    bool isInside(const KsCellRange &box) const
    {
        return firstRow >= box.firstRow && firstCol >= box.firstCol && lastRow <= box.lastRow && lastCol <= box.lastCol;
    }
    bool overlaps(const KsCellRange &other) const
    {
        return firstRow <= other.lastRow && other.firstRow <= lastRow && firstCol <= other.lastCol
            && other.firstCol <= lastCol;
    }
    // The smallest area holding both.
    KsCellRange united(const KsCellRange &other) const;
    QString text() const;

    friend bool operator==(const KsCellRange &, const KsCellRange &) = default;

    // The areas of a group text in order. An entry that is not four positive integers with each first not
    // after its last is left out, so an empty or damaged text never yields an area.
    static QList<KsCellRange> parse(const QString &group);
    static QString join(const QList<KsCellRange> &ranges);
};

// What the panel does to a table's merged areas. Plain functions of the group text.
namespace KsCellRanges {

// Merging the cells (row, col pairs in selection order): the box that holds them, widened by every area it
// touches until no area lies partly inside it, and the group with the areas inside the box replaced by it.
struct Merge
{
    KsCellRange box;
    QString group;
};
Merge merge(const QString &group, const QList<std::pair<int, int>> &cells);

// The group without the areas that start at the cell.
QString split(const QString &group, int row, int col);
bool startsRange(const QString &group, int row, int col);

// The group once the table keeps only `count` rows (isRows) or columns: an area beyond them is dropped, one
// that reaches past them ends at the last one, the others stay.
QString cutToCount(const QString &group, int count, bool isRows);

} // namespace KsCellRanges
