#pragma once

#include "services/KsUser.h"

#include <QStyledItemDelegate>

class QAbstractItemView;
class QPainter;

// How one user of the company is drawn in a list: the name and, beneath it, the phone (or a note that there
// is none) at the left; whether the user has a manage password and how the company's open access treats the
// user at the right, in the app's base colour; a pick mark at the left while users are picked, a chevron at
// the right otherwise. Reads the rows of KsUserListModel; grouped screens draw a row of theirs with
// paintRow() (KsUserRowView). Owned by the list it draws.
class KsUserTableViewCell : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 64;

    explicit KsUserTableViewCell(QAbstractItemView *view);

    // The phone line, and the right-hand note (empty when there is nothing to say).
    static QString phoneText(const KsUser &user);
    static QString managerText(const KsUser &user);

    // What one row shows.
    struct Row
    {
        QString name;
        QString phone;
        QString note;
        // Whether the row shows a pick mark (instead of the chevron), and whether it is picked.
        bool picking = false;
        bool picked = false;
    };
    static Row rowOf(const KsUser &user);
    // Draws the row's content (not its background) into the option's rectangle.
    static void paintRow(QPainter *painter, const QStyleOptionViewItem &option, const Row &row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
