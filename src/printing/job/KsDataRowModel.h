#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QSet>

class QxExcel;

// The rows of a label's data sheet that the picker shows: the title row first, then the data rows, all or
// those that pass a filter. Cells are read from the workbook when a row is drawn, so that a sheet of 50,000
// rows lists at once. Owned by the picker.
class KsDataRowModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The row number (0 for the title row), the cells as a QStringList, whether the row is selected.
    enum Role { NumberRole = Qt::UserRole + 1, CellsRole, SelectedRole };

    explicit KsDataRowModel(QObject *parent = nullptr);

    void setSheet(QxExcel *excel, int sheet);
    // Every row of the sheet.
    void showAll();
    struct Filter
    {
        // 1-based column, the keyword; a filter without both does not count.
        int column = 0;
        QString keyword;
    };
    // The title row and the rows whose cells contain every active keyword (case-sensitive); false, changing
    // nothing, when no filter is active.
    [[nodiscard]] bool showFiltered(const QList<Filter> &filters);

    void setSelected(const QList<int> &selected);
    // The numbers of the shown rows, the title row's 0 first.
    const QList<int> &shownNumbers() const { return numbers; }
    int sheetColumns() const;
    QStringList columnTitles() const;
    QStringList cellsOfRow(int number) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    int sheetRows() const;

    QPointer<QxExcel> workbook;
    int sheetIndex = 1;
    QList<int> numbers;
    QSet<int> selection;
};
