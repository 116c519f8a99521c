#include "library/screens/KsDataSheetModel.h"

#include "base/foundation/StringFormat.h"
#include "base/spreadsheet/SheetDictionary.h"

KsDataSheetModel::KsDataSheetModel(std::shared_ptr<const SheetDictionary> workbook, int sheet, QObject *parent)
    : QAbstractTableModel(parent)
    , workbook(std::move(workbook))
    , sheet(sheet)
    , rows(this->workbook ? qMax(0, this->workbook->integer(SheetDictionary::rowCountKey(sheet))) : 0)
    , columns(this->workbook ? qMax(0, this->workbook->integer(SheetDictionary::columnCountKey(sheet))) : 0)
{ }

int KsDataSheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows;
}

int KsDataSheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant KsDataSheetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return workbook->text(SheetDictionary::cellKey(sheet, index.column() + 1, index.row() + 1));
}

QVariant KsDataSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? QVariant(Qx::stringWithExcelColumn(section + 1)) : QVariant(section + 1);
}

Qt::ItemFlags KsDataSheetModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
