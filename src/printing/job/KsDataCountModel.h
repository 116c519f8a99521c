#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The rows of the copies screen, the title row first, each with its copy count. A list of any length: the
// screen's view draws only the rows in sight. Owned by the copies screen.
class KsDataCountModel : public QAbstractListModel
{
    Q_OBJECT

public:
    struct Row
    {
        int number = 0;
        QStringList cells;
    };
    // The row number (0 for the title row), the cells as a QStringList, the copy count.
    enum Role { NumberRole = Qt::UserRole + 1, CellsRole, CountRole };

    explicit KsDataCountModel(QObject *parent = nullptr);

    // Every row starts with one copy.
    void setRows(const QList<Row> &rows);
    const QList<Row> &rows() const { return shown; }
    const QList<int> &counts() const { return copies; }
    // The title row's count goes to every row.
    void setCount(int row, int count);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Row> shown;
    QList<int> copies;
};
