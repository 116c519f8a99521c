/*
 * Paints one logo row in two layers: the style's item background, then the picture scaled to fit.
 * The picture's path comes from the download address in the row's data, and that path is also the
 * key in the shared QPixmapCache. The row height is fixed and the width follows the list's
 * viewport.
 */
#include "library/screens/KsLogoTableViewCell.h"

#include "base/foundation/FilePath.h"
#include "library/services/KsLogoHelper.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

KsLogoTableViewCell::KsLogoTableViewCell(QAbstractItemView *view)
    : QStyledItemDelegate(view)
{ }

// In a 200 by 88 row the room is 184 by 72. A 400 by 100 picture takes the full width, 46 high, at
// (8, 21); a 100 by 100 one would be 184 high, so the height limits it to 72 by 72 at (64, 8).
QRectF KsLogoTableViewCell::fittedRect(const QSizeF &row, const QSizeF &picture)
{
    // Both divisions below need sizes above zero.
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    const double w = row.width();
    const double h = row.height();
    const double fittedHeight = (w - 2 * inset) * picture.height() / picture.width();
    if (fittedHeight <= h - 2 * inset)
        return { double(inset), (h - fittedHeight) / 2, w - 2 * inset, fittedHeight };
    const double fittedWidth = (h - 2 * inset) * picture.width() / picture.height();
    return { (w - fittedWidth) / 2, double(inset), fittedWidth, h - 2 * inset };
}

void KsLogoTableViewCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget *widget = option.widget;
    (widget ? widget->style() : QApplication::style())
        ->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QString path
        = Qx::fullDocumentPath(u"Logo/"_s + KsLogoHelper::logoFileName(index.data(Qt::UserRole).toString()));
    // Only the rows on screen are drawn, and each picture is read once while it stays in the cache.
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture = QPixmap::fromImage(QImageReader(path).read());
        // A failed read is not cached, so a file that arrives later is picked up by a later
        // repaint.
        if (picture.isNull())
            return;
        QPixmapCache::insert(path, picture);
    }
    // fittedRect counts from the row's own corner; the painter needs the row's place in the
    // viewport.
    const QRectF target = fittedRect(option.rect.size(), picture.size()).translated(option.rect.topLeft());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(target, picture, QRectF(picture.rect()));
    painter->restore();
}

QSize KsLogoTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // As wide as the list shows now, so that a narrower window never scrolls the pictures sideways.
    const auto *view = qobject_cast<const QAbstractItemView *>(parent());
    return { view ? view->viewport()->width() : option.rect.width(), rowHeight };
}
