#pragma once

#include <QList>

// The choices of the data-row screens, as plain functions: which rows a tap selects, and the print list that
// the copies per row make.
namespace Ks {

// The selection after a tap on the row `tapped` (0 is the title row: everything or nothing). `shown` lists
// the row numbers on screen, the title row's 0 first; `maxSelectCount` 0 allows any number of rows. The
// selection holds 0 while every shown data row is selected.
QList<int> selectionAfterTap(QList<int> selected, int tapped, const QList<int> &shown, int maxSelectCount);

// The selected data rows, ascending, without the title row.
QList<int> selectedDataRows(QList<int> selected);

struct PrintRows
{
    // Each row repeated by its copies, in the order given.
    QList<int> printList;
    // Every row has the same count.
    bool sameCount = true;
};

// The print list of rows with their copy counts, in order.
PrintRows printListFromCounts(const QList<int> &rows, const QList<int> &counts);

} // namespace Ks
