/*
 * Draws a label row and turns mouse events on it into button signals. The table of button looks
 * fixes their order, and buttonRects turns it into rectangles for the row at hand; paint,
 * editorEvent and helpEvent all call it with the same row, so what is drawn, pressed and explained
 * by a tooltip stays in step. The facts of a row come from the model's roles each time, and the
 * delegate itself keeps only its view and the compact flag. Icons and the detail screen's maker
 * are static and shared by all lists.
 */
#include "library/screens/KsLabelTableViewCell.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxTheme.h"
#include "library/screens/KsLabelListModel.h"
#include "services/KsBaseHelper.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Margin inside the row and also the gap below it: paint ends the card that many pixels above the
// item's bottom edge.
constexpr int inset = 8;
constexpr int iconSize = 22;

// An icon is tinted with the base colour at its first request and then kept under its name, so
// painting a row does not make it again.
const QIcon &tintedImage(const QString &name)
{
    static QHash<QString, QIcon> images;
    auto found = images.find(name);
    if (found == images.end())
        found = images.insert(name, QxIcon::icon(name, KsBaseHelper::myBaseColor()));
    return *found;
}

struct ButtonLook
{
    KsLabelTableViewCell::Button button;
    const char *image;
    const char *title;
};

// The order of the buttons from the left; each is shown or not by the row's facts.
constexpr ButtonLook buttonLooks[] = {
    { KsLabelTableViewCell::Button::Shared, "shared", "分享" },
    { KsLabelTableViewCell::Button::Upload, "upload", "上传" },
    { KsLabelTableViewCell::Button::Delete, "trash", "删除" },
    { KsLabelTableViewCell::Button::More, "more", "更多" },
};

bool isShown(KsLabelTableViewCell::Button button, const Ks::RowButtons &buttons)
{
    switch (button) {
    case KsLabelTableViewCell::Button::Shared:
        return buttons.shared;
    case KsLabelTableViewCell::Button::Upload:
        return buttons.upload;
    case KsLabelTableViewCell::Button::Delete:
        return buttons.remove;
    case KsLabelTableViewCell::Button::More:
        // The row's fact is not enough: without a registered maker there would be no screen to
        // push.
        return buttons.more && KsLabelTableViewCell::detailScreenMaker();
    }
    return false;
}

const ButtonLook &lookOf(KsLabelTableViewCell::Button button)
{
    for (const ButtonLook &look : buttonLooks) {
        if (look.button == button)
            return look;
    }
    // Every enumerator is in the table, so this is reached only with a value that is no Button.
    return buttonLooks[0];
}

// Held in a function's static so that it is constructed at its first use, whatever the start order
// of other statics. It is empty until a maker is set.
KsLabelTableViewCell::DetailScreenMaker &detailMaker()
{
    static KsLabelTableViewCell::DetailScreenMaker maker;
    return maker;
}

} // namespace

KsLabelTableViewCell::KsLabelTableViewCell(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , view(view)
{ }

int KsLabelTableViewCell::cellHeight(int windowHeight)
{
    return Ks::labelCellHeight(windowHeight);
}

const QIcon &KsLabelTableViewCell::image0()
{
    return tintedImage(u"0"_s);
}

const QIcon &KsLabelTableViewCell::image90()
{
    return tintedImage(u"90"_s);
}

const QIcon &KsLabelTableViewCell::image180()
{
    return tintedImage(u"180"_s);
}

const QIcon &KsLabelTableViewCell::image270()
{
    return tintedImage(u"270"_s);
}

const QIcon *KsLabelTableViewCell::imageForOrientation(int orientation)
{
    switch (orientation) {
    case 0:
        return &image0();
    case 90:
        return &image90();
    case 180:
        return &image180();
    case 270:
        return &image270();
    default:
        // The caller must expect null; paint then leaves the icon's place blank.
        return nullptr;
    }
}

void KsLabelTableViewCell::setDetailScreenMaker(DetailScreenMaker maker)
{
    detailMaker() = std::move(maker);
}

const KsLabelTableViewCell::DetailScreenMaker &KsLabelTableViewCell::detailScreenMaker()
{
    return detailMaker();
}

// Works from the right edge leftwards, so a hidden button leaves no gap, and prepends each one so
// that the list reads from left to right. For a row at x 0, 400 wide, the edge starts at 399 - 8 +
// 1 = 392; with all four buttons shown, their left edges are 224, 266, 308 and 350.
QList<std::pair<KsLabelTableViewCell::Button, QRect>> KsLabelTableViewCell::buttonRects(
    const QRect &row, const Ks::RowButtons &buttons)
{
    QList<std::pair<Button, QRect>> rects;
    int right = row.right() - inset + 1;
    for (auto look = std::rbegin(buttonLooks); look != std::rend(buttonLooks); ++look) {
        if (!isShown(look->button, buttons))
            continue;
        right -= buttonWidth;
        rects.prepend({ look->button, QRect(right, row.y() + 2, buttonWidth, titleHeight - 4) });
    }
    return rects;
}

QString KsLabelTableViewCell::buttonTitle(Button button)
{
    // The titles hold Chinese text, so they must be read as UTF-8; the image names are plain
    // ASCII, for which paint uses Latin-1.
    return QxLanguage::stringForKey(QString::fromUtf8(lookOf(button).title), u"KsCommon"_s);
}

// Fits the image below the title line, centred, and enlarges a small one too. A 400 x 176 row
// leaves an area of 384 x 132; a 300 x 100 image becomes 384 x 128 and starts 2 pixels below the
// area's top. No image, or a row too low for one, gives an empty rectangle, and paint then draws
// no frame.
QRect KsLabelTableViewCell::previewRect(const QRect &row, QSize image)
{
    const QRect area = row.adjusted(inset, titleHeight, -inset, -inset);
    if (image.isEmpty() || area.isEmpty())
        return {};
    const QSize fitted = image.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.x() + (area.width() - fitted.width()) / 2, area.y() + (area.height() - fitted.height()) / 2,
        fitted.width(), fitted.height());
}

QSize KsLabelTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const QWidget *window = view ? view->window() : nullptr;
    // The 720 stands in for the window's height when the delegate has no view.
    const int height = cellHeight(window ? window->height() : 720);
    // As wide as the list shows, so that the list never scrolls sideways.
    const int width = view ? view->viewport()->width() : option.rect.width();
    // Multiplying before dividing keeps the integer result close: a height of 240 becomes 160.
    return QSize(width, m_compact ? height * 2 / 3 : height);
}

void KsLabelTableViewCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The selection frame, title line and miniature all follow this shortened rectangle, which
    // leaves the gap between rows.
    const QRect row = option.rect.adjusted(0, 0, 0, -inset);
    painter->fillRect(row, QxTheme::cardColor(option.palette));
    if (option.state & (QStyle::State_HasFocus | QStyle::State_Selected)) {
        painter->setPen(QPen(QxTheme::tint(), 1.5));
        painter->drawRect(row.adjusted(1, 1, -1, -1));
    }

    const QRect iconRect(row.x() + inset, row.y() + (titleHeight - iconSize) / 2, iconSize, iconSize);
    if (const QIcon *image = imageForOrientation(index.data(KsLabelListModel::OrientationRole).toInt()))
        image->paint(painter, iconRect);

    const auto buttons = index.data(KsLabelListModel::ButtonsRole).value<Ks::RowButtons>();
    const QList<std::pair<Button, QRect>> rects = buttonRects(row, buttons);
    // The name ends one inset before the first button. With four buttons in a 400 wide row that is
    // 224 - 8 = 216, and the text gets the 179 pixels from x 37 up to there.
    int textRight = rects.isEmpty() ? row.right() - inset : rects.first().second.left() - inset;
    if (const QVariant mark = index.data(KsLabelListModel::MarkRole); mark.isValid()) {
        const QRect markRect(row.right() - inset - iconSize + 1, iconRect.y(), iconSize, iconSize);
        (mark.toBool() ? QxBaseTableViewCell::selectImage() : QxBaseTableViewCell::unselectImage())
            .paint(painter, markRect);
        // The mark sits at the right edge, so its own left side limits the name instead of the
        // buttons.
        textRight = markRect.left() - inset;
    }
    const QRect textRect(iconRect.right() + inset, row.y(), textRight - iconRect.right() - inset, titleHeight);
    const QVariant colour = index.data(KsLabelListModel::TextColorRole);
    painter->setPen(colour.isValid() ? colour.value<QColor>() : option.palette.color(QPalette::Text));
    const QString text = index.data(Qt::DisplayRole).toString();
    // Eliding in the middle keeps both the start and the end of a long text readable.
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(painter->font()).elidedText(text, Qt::ElideMiddle, textRect.width()));

    for (const auto &[button, rect] : rects) {
        // The rectangle is trimmed evenly to the icon's size: 42 x 32 loses 10 pixels at each side
        // and 5 above and below, which leaves 22 x 22.
        tintedImage(QString::fromLatin1(lookOf(button).image))
            .paint(painter,
                rect.adjusted((rect.width() - iconSize) / 2, (rect.height() - iconSize) / 2,
                    -(rect.width() - iconSize) / 2, -(rect.height() - iconSize) / 2));
    }

    // Only the rows being painted ask for their miniature, so only visible rows draw one.
    const QImage preview = index.data(KsLabelListModel::PreviewRole).value<QImage>();
    const QRect frame = previewRect(row, preview.size());
    if (!frame.isEmpty()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(frame, preview);
        painter->setPen(QPen(QColor(Qt::lightGray), 0.5));
        // Without this a brush left in the painter would fill the frame and cover the miniature
        // just drawn.
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame);
    }
    painter->restore();
}

bool KsLabelTableViewCell::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto buttons = index.data(KsLabelListModel::ButtonsRole).value<Ks::RowButtons>();
        for (const auto &[button, rect] : buttonRects(option.rect.adjusted(0, 0, 0, -inset), buttons)) {
            // Other mouse buttons fall through to the base class, even on top of a row button.
            if (mouse->button() != Qt::LeftButton || !rect.contains(mouse->position().toPoint()))
                continue;
            // The press is taken too, so that a button does not also open the row.
            if (event->type() == QEvent::MouseButtonRelease)
                Q_EMIT buttonClicked(index, button);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool KsLabelTableViewCell::helpEvent(
    QHelpEvent *event, QAbstractItemView *itemView, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const auto buttons = index.data(KsLabelListModel::ButtonsRole).value<Ks::RowButtons>();
    for (const auto &[button, rect] : buttonRects(option.rect.adjusted(0, 0, 0, -inset), buttons)) {
        if (rect.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), buttonTitle(button), itemView);
            return true;
        }
    }
    // Away from the buttons the base class decides, which shows the model's own tooltip if there
    // is one.
    return QStyledItemDelegate::helpEvent(event, itemView, option, index);
}
