/*
 * Paints one row of a list as a background, an optional focus frame and a single line of elided
 * text, taking its colours from the selected flag in the row's data.
 */
#include "library/screens/KsLabelGroupTableViewCell.h"

#include "base/ui/QxTheme.h"
#include "services/KsBaseHelper.h"

#include <QPainter>

void KsLabelGroupTableViewCell::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = index.data(SelectedRole).toBool();
    painter->save();
    painter->fillRect(option.rect, selected ? KsBaseHelper::myBaseColor() : QxTheme::cardColor(option.palette));
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(selected ? QColor(Qt::white) : QxTheme::tint(), 1));
        // drawRect with a one pixel pen covers one pixel more than the width: a row 100 wide gives
        // a rectangle 97 wide that paints pixels 1 to 98, one pixel clear of both edges.
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    painter->setPen(selected ? QColor(Qt::white) : QxTheme::secondaryTextColor(option.palette));
    painter->setFont(option.font);
    const QRect text = option.rect.adjusted(inset, 0, -inset, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    painter->restore();
}

QSize KsLabelGroupTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return { option.rect.width(), rowHeight };
}
