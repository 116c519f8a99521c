#pragma once

#include <QStyledItemDelegate>

// How one row of the cloud tab's user list is drawn: the name inset from both edges and elided at the
// right, on the app's base colour when it is the signed-in row. Owned by the list it draws.
class KsLabelGroupTableViewCell : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 48;
    // The room between the row's edges and its text.
    static constexpr int inset = 16;
    // The row data role that marks the signed-in row.
    static constexpr int SelectedRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
