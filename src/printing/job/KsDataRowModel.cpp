/*
 * Maps list positions to rows of a workbook sheet: showAll and showFiltered fill the list of row
 * numbers, and data() reads the cells of a number on request. Numbers start at 0 with the title
 * row while the workbook counts from 1, so going between them adds or takes off one. setSheet only
 * stores where to read; a show method has to follow it to rebuild the list. The selection is kept
 * by number, not position, so it outlives a change of filter.
 */
#include "printing/job/KsDataRowModel.h"

#include "base/spreadsheet/QxExcel.h"

KsDataRowModel::KsDataRowModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void KsDataRowModel::setSheet(QxExcel *excel, int sheet)
{
    workbook = excel;
    // A sheet number below 1 means the first sheet.
    sheetIndex = std::max(sheet, 1);
}

int KsDataRowModel::sheetRows() const
{
    // The pointer turns null when the workbook is destroyed; the counts are then 0, which also
    // keeps the column loops from reaching into it.
    return workbook ? workbook->rowCountWithSheetIndex(sheetIndex) : 0;
}

int KsDataRowModel::sheetColumns() const
{
    return workbook ? workbook->colCountWithSheetIndex(sheetIndex) : 0;
}

void KsDataRowModel::showAll()
{
    beginResetModel();
    numbers.clear();
    for (int row = 1; row <= sheetRows(); ++row)
        numbers.append(row - 1);
    endResetModel();
}

bool KsDataRowModel::showFiltered(const QList<Filter> &filters)
{
    QList<Filter> active;
    for (const Filter &filter : filters) {
        // Trimming only decides whether the filter counts. The search takes the keyword as typed,
        // so " a" matches "b a" but not "ba".
        if (filter.column >= 1 && !filter.keyword.trimmed().isEmpty())
            active.append(filter);
    }
    if (active.isEmpty())
        return false;
    beginResetModel();
    numbers.clear();
    for (int row = 1; row <= sheetRows(); ++row) {
        // The title row is listed untested; a data row must pass every active filter, and an empty
        // cell fails.
        const bool listed = row == 1 || std::all_of(active.cbegin(), active.cend(), [&](const Filter &filter) {
            const QString cell = workbook->stringWithSheetIndex(sheetIndex, filter.column, row);
            return !cell.isEmpty() && cell.contains(filter.keyword, Qt::CaseSensitive);
        });
        if (listed)
            numbers.append(row - 1);
    }
    endResetModel();
    return true;
}

void KsDataRowModel::setSelected(const QList<int> &selected)
{
    selection = QSet<int>(selected.cbegin(), selected.cend());
    // With no rows the last index would be -1, which is no range to announce.
    if (!numbers.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(numbers.size()) - 1), { SelectedRole });
}

QStringList KsDataRowModel::columnTitles() const
{
    QStringList titles;
    for (int column = 1; column <= sheetColumns(); ++column)
        titles.append(workbook->titleWithSheetIndex(sheetIndex, column));
    return titles;
}

QStringList KsDataRowModel::cellsOfRow(int number) const
{
    QStringList cells;
    for (int column = 1; column <= sheetColumns(); ++column)
        cells.append(workbook->stringWithSheetIndex(sheetIndex, column, number + 1));
    return cells;
}

int KsDataRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(numbers.size());
}

QVariant KsDataRowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= numbers.size())
        return {};
    const int number = numbers.at(index.row());
    switch (role) {
    case NumberRole:
        return number;
    case CellsRole:
        return cellsOfRow(number);
    case SelectedRole:
        return selection.contains(number);
    case Qt::AccessibleTextRole:
    case Qt::DisplayRole:
        return QString(QString::number(number) + u' ' + cellsOfRow(number).join(u' '));
    default:
        return {};
    }
}
