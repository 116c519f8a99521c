#pragma once

#include <QRectF>
#include <QSizeF>
#include <QStyledItemDelegate>

class QAbstractItemView;

// How one logo of the logo library is drawn: its picture from Documents/Logo, fitted into the row inset by
// 8 points on every side and centred; a picture that cannot be read draws an empty row. Reads the download
// address from the row's Qt::UserRole. Owned by the list it draws.
class KsLogoTableViewCell : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 88;
    static constexpr int inset = 8;

    explicit KsLogoTableViewCell(QAbstractItemView *view);

    // Where a picture of that size goes in a row of that size, its aspect kept.
    static QRectF fittedRect(const QSizeF &row, const QSizeF &picture);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
