#include "library/screens/KsDataTableViewCell.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxTheme.h"
#include "library/screens/KsDataFileModel.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

constexpr int buttonWidth = 64;
constexpr int buttonHeight = 30;
constexpr int checkWidth = 24;

QRect iconRect(const QRect &row)
{
    return { row.left() + QxTheme::margin, row.center().y() - QxTheme::iconSize / 2 + 1, QxTheme::iconSize,
        QxTheme::iconSize };
}

QRect checkRect(const QRect &row)
{
    const QRect button = KsDataTableViewCell::previewButtonRect(row);
    return { button.left() - QxTheme::spacing - checkWidth, row.top(), checkWidth, row.height() };
}

QRect nameRect(const QRect &row)
{
    const int left = iconRect(row).right() + 1 + QxTheme::spacing;
    return { left, row.top(), checkRect(row).left() - QxTheme::spacing - left, row.height() };
}

} // namespace

QString KsDataTableViewCell::imageName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

QRect KsDataTableViewCell::previewButtonRect(const QRect &row)
{
    return { row.right() + 1 - QxTheme::margin - buttonWidth, row.center().y() - buttonHeight / 2 + 1, buttonWidth,
        buttonHeight };
}

void KsDataTableViewCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect row = option.rect;
    const QPalette &palette = option.palette;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(row, QxTheme::cardColor(palette));
    if (selected) {
        // A wash of the tint, as the other lists' hover: a lightened highlight glared, and hid light text.
        QColor wash = QxTheme::tint();
        wash.setAlphaF(QxTheme::isDark(palette) ? 0.25 : 0.15);
        painter->fillRect(row, wash);
    }
    painter->setPen(QxTheme::separatorColor(palette));
    painter->drawLine(row.bottomLeft(), row.bottomRight());

    const QString fileName = index.data(KsDataFileModel::FileNameRole).toString();
    const QIcon icon = QxIcon::icon(imageName(fileName), QxTheme::primaryColor());
    if (!icon.isNull())
        icon.paint(painter, iconRect(row));

    // A file a label uses is greyed out: it is there to choose, but not to delete.
    const bool isUsing = index.data(KsDataFileModel::IsUsingRole).toBool();
    const QString mark = isUsing ? text(u"（使用中）"_s) : QString();
    const QRect names = nameRect(row);
    const QFontMetrics metrics(option.font);
    const int markWidth = isUsing ? metrics.horizontalAdvance(mark) : 0;
    const QString name
        = metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideLeft, qMax(0, names.width() - markWidth));
    painter->setFont(option.font);
    painter->setPen(isUsing ? QxTheme::secondaryTextColor(palette) : palette.color(QPalette::Text));
    painter->drawText(names, Qt::AlignLeft | Qt::AlignVCenter, name + mark);

    if (index.data(KsDataFileModel::IsCurrentRole).toBool())
        QxIcon::icon(u"check"_s, QxTheme::primaryColor()).paint(painter, checkRect(row));

    const QRect button = previewButtonRect(row);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QxTheme::primaryColor());
    painter->drawRoundedRect(button, 5, 5);
    painter->setPen(Qt::white);
    painter->drawText(button, Qt::AlignCenter, metrics.elidedText(text(u"预览"_s), Qt::ElideRight, button.width() - 8));
    painter->restore();
}

QSize KsDataTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return { QStyledItemDelegate::sizeHint(option, index).width(), rowHeight };
}

bool KsDataTableViewCell::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (release || press) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && previewButtonRect(option.rect).contains(mouse->position().toPoint())) {
            // The press is taken too, so that the button's row is not chosen under it.
            if (release)
                Q_EMIT preview(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
