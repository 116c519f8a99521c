/*
 * Draws the rows of the history list and turns mouse releases on the two painted buttons into
 * signals. The buttons are no widgets: static functions compute their rectangles from the row, and
 * both paint and editorEvent call them, so a change of layout moves the picture and the pressable
 * area together. What is drawn comes from the model's roles, and asking for the preview is also
 * what starts its loading.
 */
#include "app/KsPrintHistoryTableViewCell.h"

#include "app/KsPrintHistoryModel.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxTheme.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

constexpr int inset = 8;
constexpr int buttonHeight = 32;

} // namespace

KsPrintHistoryTableViewCell::KsPrintHistoryTableViewCell(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , view(view)
{ }

int KsPrintHistoryTableViewCell::rowHeight(int windowHeight)
{
    // A window 720 high gives (720 - 128) / 3.5 = 169. The lower bound of 3 * 32 + 3 * 8 = 120
    // leaves room for both buttons and a strip of text, and takes effect in windows lower than
    // 368.
    const double k = windowHeight < 500 ? 2 : windowHeight < 600 ? 2.5 : windowHeight < 700 ? 3 : 3.5;
    return std::max(3 * buttonHeight + 3 * inset, int((windowHeight - 128) / k));
}

QRect KsPrintHistoryTableViewCell::previewRect(const QRect &row, QSize image)
{
    if (image.isEmpty())
        return {};
    const int W = row.width();
    const int H = row.height();
    // 180 is the side column of 164 plus 8 on either side of the picture. In a row of 500 x 169, a
    // 640 x 200 picture becomes 320 x 100 and is centred vertically, at y 34.
    const double width = W - 180;
    const double height = width * image.height() / image.width();
    if (height <= H - 16)
        return QRect(row.x() + 8, row.y() + int((H - height) / 2), int(width), int(height));
    // Too tall at full width, so the height decides: in the same row, 640 x 400 would need a
    // height of 200 where 153 is free. It becomes 244 x 153, centred in the space left of the side
    // column, at x 45.
    const double fittedWidth = (H - 16) * double(image.width()) / image.height();
    return QRect(row.x() + int((W - sideWidth - fittedWidth) / 2), row.y() + 8, int(fittedWidth), H - 16);
}

QRect KsPrintHistoryTableViewCell::infoRect(const QRect &row)
{
    const QRect side(row.right() - sideWidth + 1, row.y(), sideWidth, row.height());
    // Leaves out the two buttons and the three gaps below, between and above them, so the text
    // ends 8 above the upper button.
    return side.adjusted(inset, inset, -inset, -2 * buttonHeight - 3 * inset);
}

QRect KsPrintHistoryTableViewCell::selectButtonRect(const QRect &row)
{
    // QRect's right and bottom are the last pixels inside the row, hence the + 1. In a row 169
    // high the button starts at 89 and the print button at 129, which leaves 8 below it.
    return QRect(row.right() - sideWidth + 1 + inset, row.bottom() - 2 * buttonHeight - 2 * inset + 1,
        sideWidth - 2 * inset, buttonHeight);
}

QRect KsPrintHistoryTableViewCell::printButtonRect(const QRect &row)
{
    return selectButtonRect(row).translated(0, buttonHeight + inset);
}

QSize KsPrintHistoryTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(KsPrintHistoryModel::IsHeaderRole).toBool())
        return QSize(option.rect.width(), headerHeight);
    const QWidget *window = view ? view->window() : nullptr;
    return QSize(option.rect.width(), rowHeight(window ? window->height() : 720));
}

void KsPrintHistoryTableViewCell::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(KsPrintHistoryModel::IsHeaderRole).toBool()) {
        paintHeader(painter, option, index);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect.adjusted(0, 0, 0, -1);
    painter->fillRect(row, QxTheme::cardColor(option.palette));
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(QxTheme::tint(), 1.5));
        painter->drawRect(row.adjusted(1, 1, -1, -1));
    }
    painter->setPen(QxTheme::separatorColor(option.palette));
    painter->drawLine(row.bottomLeft(), row.bottomRight());

    const QImage preview = index.data(KsPrintHistoryModel::PreviewRole).value<QImage>();
    if (!preview.isNull()) {
        const QRect frame = previewRect(row, preview.size());
        QPainterPath clip;
        clip.addRoundedRect(frame, 5, 5);
        painter->setClipPath(clip);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(frame, preview);
        // The clip has to go before the outline is drawn, or it would cut off the outer half of
        // the line, and the text and buttons after it would vanish.
        painter->setClipping(false);
        painter->setPen(QPen(QColor(Qt::lightGray), 0.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(frame, 5, 5);
    }

    const QString info = index.data(KsPrintHistoryModel::InfoTextRole).toString();
    const QRect infoArea = infoRect(row);
    QFont font = option.font;
    // Shrinks to fit the lines in, down to a tenth of the size.
    const int fullSize = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    // The pixel size is -1 for a font set in points, hence the fallback above. The width is tested
    // too because a single long word cannot wrap. If no size fits, the smallest one tried stays in
    // use.
    for (int size = fullSize; size >= std::max(1, fullSize / 10); --size) {
        font.setPixelSize(size);
        const QRect needed
            = QFontMetrics(font).boundingRect(infoArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, info);
        if (needed.height() <= infoArea.height() && needed.width() <= infoArea.width())
            break;
    }
    painter->setFont(font);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(infoArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, info);
    // paintButton draws with the painter's current font, which would otherwise still be the
    // shrunken one.
    painter->setFont(option.font);

    paintButton(painter, selectButtonRect(row), text(u"打开标签"_s), true);
    // The text is empty when the file name could not be parsed, and such a page cannot be printed
    // again. The grey is paint only: editorEvent still emits the signal, and the screen then
    // ignores that name.
    paintButton(painter, printButtonRect(row), text(u"再次打印"_s), !info.isEmpty());
    painter->restore();
}

void KsPrintHistoryTableViewCell::paintHeader(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setPen(QxTheme::secondaryTextColor(option.palette));
    painter->setFont(QxTheme::boldFont());
    painter->drawText(option.rect.adjusted(QxTheme::margin, 0, -QxTheme::margin, -4), Qt::AlignLeft | Qt::AlignBottom,
        index.data(Qt::DisplayRole).toString());
    painter->restore();
}

void KsPrintHistoryTableViewCell::paintButton(
    QPainter *painter, const QRect &rect, const QString &title, bool enabled) const
{
    // Pen and brush stay changed afterwards; the save and restore in paint cover that.
    painter->setPen(Qt::NoPen);
    painter->setBrush(enabled ? QxTheme::primaryColor() : QColor(Qt::lightGray));
    painter->drawRoundedRect(rect, 5, 5);
    painter->setPen(Qt::white);
    const QFontMetrics metrics(painter->font());
    painter->drawText(rect, Qt::AlignCenter, metrics.elidedText(title, Qt::ElideRight, rect.width() - 8));
}

bool KsPrintHistoryTableViewCell::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Reacts to the release, not the press. Returning true marks the event as handled; everything
    // else, headers included, goes to the base class.
    if (event->type() == QEvent::MouseButtonRelease && !index.data(KsPrintHistoryModel::IsHeaderRole).toBool()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton && selectButtonRect(option.rect).contains(at)) {
            Q_EMIT selectCurrentLabel(index);
            return true;
        }
        if (mouse->button() == Qt::LeftButton && printButtonRect(option.rect).contains(at)) {
            Q_EMIT printLabel(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
