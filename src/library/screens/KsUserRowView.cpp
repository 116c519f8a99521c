/*
 * Draws a single user as a standalone widget, using KsUserTableViewCell's texts, height and
 * painting. The texts are taken once in the constructor, so a changed user needs a new row.
 */
#include "library/screens/KsUserRowView.h"

#include <QPainter>
#include <QStyleOption>

KsUserRowView::KsUserRowView(const KsUser &user, QWidget *parent)
    : QxBaseTableViewCell(Layout::Custom, parent)
    , shown(KsUserTableViewCell::rowOf(user))
{
    setAccessibleName(shown.name);
    setAccessibleDescription(shown.phone);
    setToolTip(shown.note);
    setCellStyle(CellStyle::None);
    setTappable(true);
    setMinimumHeight(KsUserTableViewCell::rowHeight);
}

QSize KsUserRowView::sizeHint() const
{
    return { QxBaseTableViewCell::sizeHint().width(), KsUserTableViewCell::rowHeight };
}

void KsUserRowView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The row's own look first (the style sheet's background, hover and pressed), then the user.
    QStyleOption background;
    background.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &background, &painter, this);
    // initFrom() fills in the rectangle, palette and state but not the item's font, and paintRow()
    // derives its fonts from that one.
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.font = font();
    KsUserTableViewCell::paintRow(&painter, option, shown);
}
