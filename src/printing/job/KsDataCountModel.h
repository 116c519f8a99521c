#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <functional>

// The rows of the copies screen, the title row first, each with its copy count. A list of any length: a row's
// cells are read when it is drawn, and the screen's view draws only the rows in sight. Owned by the copies
// screen.
class KsDataCountModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The cells of a row by its number; the sheet is the picker's.
    using CellsReader = std::function<QStringList(int number)>;
    // The row number (0 for the title row), the cells as a QStringList, the copy count.
    enum Role { NumberRole = Qt::UserRole + 1, CellsRole, CountRole };

    explicit KsDataCountModel(QObject *parent = nullptr);

    // Every row starts with one copy.
    void setRows(const QList<int> &numbers, CellsReader cells);
    const QList<int> &numbers() const { return shown; }
    const QList<int> &counts() const { return copies; }
    // The title row's count goes to every row.
    void setCount(int row, int count);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QStringList cells(int number) const;

    QList<int> shown;
    CellsReader cellsOfRow;
    QList<int> copies;
};
