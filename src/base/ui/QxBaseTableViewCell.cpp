/*
 * Builds a list row from two nested horizontal layouts: the outer one holds the selection mark,
 * the content area and the chevron, the inner one the labels or a subclass's own controls. The
 * setters for style, select mode and tint store their value and call refresh(), which makes the
 * mark and the chevron on first need and later only shows, hides and recolours them. Mouse, key
 * and hover events become tapped() and the dynamic properties qxHover and qxPressed, which the
 * style sheet reads.
 */
#include "base/ui/QxBaseTableViewCell.h"

#include "base/ui/QxElidedLabel.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxTheme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

constexpr int markSize = 24;

// Made on first use, which keeps it clear of the construction order of other static objects. It
// starts as an invalid colour, which selectImage() takes to mean that no tint is set.
QColor &publicTint()
{
    static QColor tint;
    return tint;
}

} // namespace

QxBaseTableViewCell::QxBaseTableViewCell(Layout layout, QWidget *parent)
    : QWidget(parent)
    , outer(new QHBoxLayout(this))
    , content(new QHBoxLayout)
{
    setObjectName(u"QxBaseTableViewCell"_s);
    setMinimumHeight(QxTheme::rowHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    outer->setContentsMargins(QxTheme::margin, 4, QxTheme::margin, 4);
    outer->setSpacing(QxTheme::spacing + 2);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(QxTheme::spacing + 2);
    outer->addLayout(content, 1);
    if (layout != Layout::Custom) {
        title = new QLabel(this);
        title->setObjectName(u"textLabel"_s);
        title->setTextFormat(Qt::PlainText);
        // In the value layout the title keeps its own width and the value gets the rest; without a
        // value the title takes the whole stretch.
        content->addWidget(title, layout == Layout::Value ? 0 : 1);
    }
    if (layout == Layout::Value) {
        auto *value = new QxElidedLabel(this);
        value->setObjectName(u"detailTextLabel"_s);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setProperty("qxRole", u"secondary"_s);
        // Ignoring the width hint lets a long value shrink to the space left over instead of
        // widening the row.
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        content->addWidget(value, 1);
        detail = value;
    }
    // The hover, pressed and focus looks come from the style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setMouseTracking(true);
}

// Rows already on screen keep the old colour until their next refresh(), as only the shared value
// changes here.
void QxBaseTableViewCell::setPublicTintColor(const QColor &color)
{
    publicTint() = color;
}

QColor QxBaseTableViewCell::publicTintColor()
{
    return publicTint();
}

QIcon QxBaseTableViewCell::selectImage(const QColor &tint)
{
    return tint.isValid() ? QxIcon::icon(u"select"_s, tint) : QxIcon::tintedIcon(u"select"_s);
}

// Static, so there is no row whose palette could be asked; the application's is used.
QIcon QxBaseTableViewCell::unselectImage()
{
    return QxIcon::icon(u"unselect"_s, QxTheme::secondaryTextColor(QApplication::palette()));
}

QxBaseTableViewCell::CellStyle QxBaseTableViewCell::cellStyle() const
{
    return shownStyle;
}

void QxBaseTableViewCell::setCellStyle(CellStyle style)
{
    shownStyle = style;
    refresh();
}

QxBaseTableViewCell::CellSelectMode QxBaseTableViewCell::selectMode() const
{
    return cellSelectMode;
}

void QxBaseTableViewCell::setSelectMode(CellSelectMode mode)
{
    cellSelectMode = mode;
    refresh();
}

void QxBaseTableViewCell::setTintColor(const QColor &color)
{
    markTint = color;
    refresh();
}

bool QxBaseTableViewCell::isTappable() const
{
    return tappable;
}

void QxBaseTableViewCell::setTappable(bool on)
{
    tappable = on;
    // neighbourRow() looks for the Tab part of this policy, so the arrows pass over a row that
    // cannot be tapped.
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!on) {
        setLook("qxHover", false);
        setLook("qxPressed", false);
    }
}

QLabel *QxBaseTableViewCell::textLabel() const
{
    return title;
}

QLabel *QxBaseTableViewCell::detailTextLabel() const
{
    return detail;
}

QHBoxLayout *QxBaseTableViewCell::contentLayout() const
{
    return content;
}

void QxBaseTableViewCell::refresh()
{
    const bool marked = shownStyle == CellStyle::Select || shownStyle == CellStyle::Unselect;
    if (marked && !mark) {
        mark = new QLabel(this);
        mark->setObjectName(u"selectMark"_s);
        mark->setFixedSize(markSize, markSize);
        // Index 0 puts the mark left of the content, which the constructor has already added.
        outer->insertWidget(0, mark);
    }
    if (mark) {
        mark->setVisible(marked);
        // The row's own tint wins over the shared one.
        const QColor tint = markTint.isValid() ? markTint : publicTint();
        const QIcon icon = shownStyle == CellStyle::Select ? selectImage(tint) : unselectImage();
        // The pixel ratio keeps the mark sharp: at a ratio of 2 the 24 by 24 label asks for a
        // pixmap of 48 by 48 pixels.
        mark->setPixmap(icon.pixmap(QSize(markSize, markSize), devicePixelRatioF()));
        mark->setAccessibleName(shownStyle == CellStyle::Select ? u"select"_s : u"unselect"_s);
    }
    // The mark stands close to the edge, as a check box would.
    outer->setContentsMargins(marked ? QxTheme::spacing : QxTheme::margin, 4, QxTheme::margin, 4);
    if (shownStyle == CellStyle::DisclosureIndicator && !chevron) {
        chevron = new QLabel(this);
        chevron->setObjectName(u"disclosure"_s);
        chevron->setFixedSize(16, 16);
        outer->addWidget(chevron);
    }
    if (chevron) {
        // Custom leaves the chevron as the last style had it, so a row going from
        // DisclosureIndicator to Custom keeps it.
        if (shownStyle != CellStyle::Custom)
            chevron->setVisible(shownStyle == CellStyle::DisclosureIndicator);
        chevron->setPixmap(QxIcon::icon(u"disclosure"_s, QxTheme::secondaryTextColor(palette()))
                               .pixmap(QSize(16, 16), devicePixelRatioF()));
    }
    // Custom keeps the pressed look chosen last, which starts out on. Only the look is affected:
    // with None the row can still be tapped.
    if (cellSelectMode != CellSelectMode::Custom)
        pressedLook = cellSelectMode == CellSelectMode::Default;
}

void QxBaseTableViewCell::mousePressEvent(QMouseEvent *event)
{
    if (!tappable || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    setPressed(true);
    event->accept();
}

void QxBaseTableViewCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (!tappable || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Read before setPressed() clears it. The row goes on getting the mouse while the button is
    // held, even outside its bounds, so the release point is checked too: letting go elsewhere
    // cancels the tap.
    const bool wasPressed = pressing;
    setPressed(false);
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

void QxBaseTableViewCell::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (tappable && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        Q_EMIT tapped();
        return;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // The arrows walk the rows, as in a list, and stop at the first and the last.
        if (QxBaseTableViewCell *row = neighbourRow(key == Qt::Key_Down))
            row->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Follows the focus chain, a ring through the window, until it is back at this row. The first
// visible, enabled control that takes Tab decides: if that is a button and not a row, the cast
// gives nullptr and the arrow key moves nothing.
QxBaseTableViewCell *QxBaseTableViewCell::neighbourRow(bool next) const
{
    for (QWidget *at = next ? nextInFocusChain() : previousInFocusChain(); at && at != this;
         at = next ? at->nextInFocusChain() : at->previousInFocusChain()) {
        if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus))
            return qobject_cast<QxBaseTableViewCell *>(at);
    }
    return nullptr;
}

void QxBaseTableViewCell::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (tappable)
        setLook("qxHover", true);
}

void QxBaseTableViewCell::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setLook("qxHover", false);
    setPressed(false);
}

void QxBaseTableViewCell::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The mark and the chevron are pixmaps already coloured from the palette, so they have to be
    // rendered again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        refresh();
}

// The pressing flag follows the real press and decides about the tap; the property follows it only
// where the select mode allows the look.
void QxBaseTableViewCell::setPressed(bool pressed)
{
    pressing = pressed;
    setLook("qxPressed", pressed && pressedLook);
}

void QxBaseTableViewCell::setLook(const char *name, bool on)
{
    // Spares a repolish when nothing changes, as on leaving a row that was never pressed. A
    // property not set yet reads as false.
    if (property(name).toBool() == on)
        return;
    setProperty(name, on);
    // Style sheet rules on dynamic properties take effect on the next polish.
    style()->unpolish(this);
    style()->polish(this);
    update();
}
