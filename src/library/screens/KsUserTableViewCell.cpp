/*
 * Turns a user into the texts of a row and paints them, for lists and for single widgets alike. In
 * a list, paint() draws the item background, collects a Row from the model's roles and passes it
 * to paintRow(); a widget gets its Row from rowOf() and calls paintRow() itself. The texts depend
 * on the login type, factory flag and default user in KsConfigHelper at the time they are asked
 * for.
 */
#include "library/screens/KsUserTableViewCell.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxTheme.h"
#include "library/screens/KsUserListModel.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

constexpr int margin = QxTheme::margin;
constexpr int markSize = 20;
constexpr int chevronSize = 16;
// The right-hand note takes at most this share of the row, so that the name always shows.
constexpr double noteShare = 0.45;

// Bit 0 of the factory flag has to be set: with login type 1, a flag of 3 allows open access and 2
// does not.
bool companyAllowsOpenAccess()
{
    return KsConfigHelper::loginType() == 1 && (KsConfigHelper::factoryFlag() & 1) != 0;
}

} // namespace

KsUserTableViewCell::KsUserTableViewCell(QAbstractItemView *view)
    : QStyledItemDelegate(view)
{ }

QString KsUserTableViewCell::phoneText(const KsUser &user)
{
    return user.userPhone().isEmpty() ? text(u"未填写用户电话"_s) : user.userPhone();
}

// Gives up to two notes with a blank line between them. The open-access one needs both the company
// and the user to allow it, and a default user is named as such instead of as merely open.
QString KsUserTableViewCell::managerText(const KsUser &user)
{
    QString note = user.hasManagePassword() ? text(u"拥有管理密码"_s) : QString();
    if (!companyAllowsOpenAccess() || !user.allowOpenAccess())
        return note;
    if (!note.isEmpty())
        note += u"\n\n"_s;
    // The empty test keeps a user without an id from matching when no default user is set.
    const bool isDefault = !user.userId().isEmpty() && user.userId() == KsConfigHelper::defaultUserId();
    return note + text(isDefault ? u"默认访问用户"_s : u"允许公开访问"_s);
}

KsUserTableViewCell::Row KsUserTableViewCell::rowOf(const KsUser &user)
{
    return { .name = user.username(), .phone = phoneText(user), .note = managerText(user) };
}

void KsUserTableViewCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // The style would otherwise draw the name itself beneath the text painted by paintRow(). What
    // remains is the background with its hover and selection look.
    background.text.clear();
    background.icon = QIcon();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    paintRow(painter, option,
        { .name = index.data().toString(),
            .phone = index.data(KsUserListModel::PhoneRole).toString(),
            .note = index.data(KsUserListModel::ManagerRole).toString(),
            .picking = index.data(KsUserListModel::PickingRole).toBool(),
            .picked = index.data(KsUserListModel::PickedRole).toBool() });
}

// Takes space from both ends first, the mark or chevron and then the note, and gives the name and
// phone what is left. The painter is shared between rows, so its font and pen are restored at the
// end.
void KsUserTableViewCell::paintRow(QPainter *painter, const QStyleOptionViewItem &option, const Row &row)
{
    painter->save();
    QRect area = option.rect.adjusted(margin, 0, -margin, 0);
    const int middle = option.rect.center().y();
    if (row.picking) {
        const QIcon mark = row.picked ? QxBaseTableViewCell::selectImage() : QxBaseTableViewCell::unselectImage();
        mark.paint(painter, QRect(area.left(), middle - markSize / 2, markSize, markSize));
        area.setLeft(area.left() + markSize + margin);
    } else {
        const QRect chevron(area.right() - chevronSize, middle - chevronSize / 2, chevronSize, chevronSize);
        QxIcon::icon(u"disclosure"_s, QxTheme::secondaryTextColor(option.palette)).paint(painter, chevron);
        area.setRight(area.right() - chevronSize - margin / 2);
    }

    QFont small = option.font;
    small.setPointSizeF(option.font.pointSizeF() * 0.85);
    QRect left = area;
    if (!row.note.isEmpty()) {
        // In an area 200 wide the note gets 90, and the name and phone end one margin before it.
        const QRect right(
            area.right() - int(area.width() * noteShare), area.top(), int(area.width() * noteShare), area.height());
        painter->setFont(small);
        painter->setPen(KsBaseHelper::myBaseColor());
        const QFontMetrics metrics(small);
        QStringList lines;
        // Each line is shortened on its own, since elidedText() treats its input as one line; the
        // blank line between two notes stays blank.
        for (const QString &line : row.note.split(u'\n'))
            lines.append(metrics.elidedText(line, Qt::ElideRight, right.width()));
        painter->drawText(right, Qt::AlignRight | Qt::AlignVCenter, lines.join(u'\n'));
        left.setRight(right.left() - margin);
    }

    // In a row 64 high starting at 0, the middle is 31, the name takes 8 to 31 and the phone 33 to
    // 54, so the two never overlap.
    const QRect top(left.left(), option.rect.top() + 8, left.width(), option.rect.height() / 2 - 8);
    const QRect bottom(left.left(), middle + 2, left.width(), option.rect.height() / 2 - 10);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(option.palette.color(QPalette::Text));
    // Measured with the bold font because bold text is wider; the normal metrics could let a long
    // name run past its space.
    painter->drawText(
        top, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(bold).elidedText(row.name, Qt::ElideRight, top.width()));
    painter->setFont(small);
    painter->setPen(QxTheme::secondaryTextColor(option.palette));
    painter->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(small).elidedText(row.phone, Qt::ElideRight, bottom.width()));
    painter->restore();
}

QSize KsUserTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return { option.rect.width(), rowHeight };
}
