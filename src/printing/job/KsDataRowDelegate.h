#pragma once

#include <QStyledItemDelegate>

// Draws the picker's rows of KsDataRowModel as data-row strips, with a selection mark in front when the
// picker selects several rows. Owned by the picker's list.
class KsDataRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 48;
    static constexpr int markWidth = 36;

    KsDataRowDelegate(bool showsMarks, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool marks;
};
