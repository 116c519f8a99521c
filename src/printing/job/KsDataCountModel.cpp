/*
 * Keeps two lists in step, the shown row numbers and their copy counts, and answers the view from
 * them by role. The cells are not kept: each request fetches them through the reader handed to
 * setRows. Until setRows has been called the model is empty and setCount changes nothing.
 */
#include "printing/job/KsDataCountModel.h"

KsDataCountModel::KsDataCountModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void KsDataCountModel::setRows(const QList<int> &numbers, CellsReader cells)
{
    beginResetModel();
    shown = numbers;
    cellsOfRow = std::move(cells);
    // Made as long as the number list, because data() reads the count at the position it found
    // valid for the numbers.
    copies = QList<int>(numbers.size(), 1);
    endResetModel();
}

void KsDataCountModel::setCount(int row, int count)
{
    if (row < 0 || row >= copies.size())
        return;
    // Goes by the position in the list, not by the row number: with counts 1, 4, 2, setCount(0, 3)
    // leaves 3, 3, 3.
    if (row == 0) {
        copies.fill(count);
        Q_EMIT dataChanged(index(0), index(int(copies.size()) - 1), { CountRole });
        return;
    }
    copies[row] = count;
    Q_EMIT dataChanged(index(row), index(row), { CountRole });
}

QStringList KsDataCountModel::cells(int number) const
{
    return cellsOfRow ? cellsOfRow(number) : QStringList();
}

int KsDataCountModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown.size());
}

QVariant KsDataCountModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= shown.size())
        return {};
    const int number = shown.at(index.row());
    switch (role) {
    case NumberRole:
        return number;
    case CellsRole:
        return cells(number);
    case CountRole:
        return copies.at(index.row());
    case Qt::AccessibleTextRole:
    case Qt::DisplayRole:
        return QString(QString::number(number) + u' ' + cells(number).join(u' '));
    default:
        return {};
    }
}
