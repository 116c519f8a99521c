#pragma once

#include <QAbstractTableModel>

#include <memory>

class SheetDictionary;

// One sheet of a workbook as a read-only table: its cells' texts, the columns headed by their letters and
// the rows by their numbers, as a spreadsheet program heads them. Owned by the preview that shows it.
class KsDataSheetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Sheets count from 1, as the workbook counts them.
    KsDataSheetModel(std::shared_ptr<const SheetDictionary> workbook, int sheet, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::shared_ptr<const SheetDictionary> workbook;
    int sheet;
    int rows;
    int columns;
};
