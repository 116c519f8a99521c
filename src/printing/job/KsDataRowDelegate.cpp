/*
 * Paints a list row in layers: the hover background, the optional selection mark, then number and
 * cells through Ks::drawDataRow. What it draws comes from the model by role at each paint, so the
 * delegate keeps nothing but the choice of showing marks.
 */
#include "printing/job/KsDataRowDelegate.h"

#include "base/ui/QxIcon.h"
#include "printing/job/DataRowDrawing.h"
#include "printing/job/KsDataRowModel.h"

#include <QPainter>

using namespace Qt::StringLiterals;

KsDataRowDelegate::KsDataRowDelegate(bool showsMarks, QObject *parent)
    : QStyledItemDelegate(parent)
    , marks(showsMarks)
{ }

void KsDataRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, option.palette.alternateBase());
    QRectF strip = option.rect.adjusted(4, 2, -4, -2);
    if (marks) {
        const bool selected = index.data(KsDataRowModel::SelectedRole).toBool();
        const QRect markBox(option.rect.x() + 6, option.rect.center().y() - 11, 22, 22);
        QxIcon::icon(selected ? u"select"_s : u"unselect"_s).paint(painter, markBox);
        // setLeft moves the left edge alone: in a row 400 wide at x 0 the strip runs from 36 to
        // 396 with marks, and from 4 to 396 without.
        strip.setLeft(option.rect.x() + markWidth);
    }
    painter->setPen(option.palette.text().color());
    Ks::drawDataRow(*painter, strip, index.data(KsDataRowModel::NumberRole).toInt(),
        index.data(KsDataRowModel::CellsRole).toStringList());
    painter->restore();
}

QSize KsDataRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // As wide as the list: the strip divides whatever width it gets among the columns.
    return { 1, rowHeight };
}
