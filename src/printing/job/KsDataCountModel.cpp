#include "printing/job/KsDataCountModel.h"

KsDataCountModel::KsDataCountModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void KsDataCountModel::setRows(const QList<Row> &rows)
{
    beginResetModel();
    shown = rows;
    copies = QList<int>(rows.size(), 1);
    endResetModel();
}

void KsDataCountModel::setCount(int row, int count)
{
    if (row < 0 || row >= copies.size())
        return;
    if (row == 0) {
        copies.fill(count);
        Q_EMIT dataChanged(index(0), index(int(copies.size()) - 1), { CountRole });
        return;
    }
    copies[row] = count;
    Q_EMIT dataChanged(index(row), index(row), { CountRole });
}

int KsDataCountModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown.size());
}

QVariant KsDataCountModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= shown.size())
        return {};
    const Row &row = shown.at(index.row());
    switch (role) {
    case NumberRole:
        return row.number;
    case CellsRole:
        return row.cells;
    case CountRole:
        return copies.at(index.row());
    case Qt::AccessibleTextRole:
    case Qt::DisplayRole:
        return QString(QString::number(row.number) + u' ' + row.cells.join(u' '));
    default:
        return {};
    }
}
