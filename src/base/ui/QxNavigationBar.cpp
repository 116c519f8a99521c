/*
 * Shows a navigation item as a bar: back button and left buttons, title, right buttons. setItem()
 * listens to the item's changed signal, and rebuild() makes the buttons anew from its actions and
 * ends in layoutTitle(). That one first lets fitElidableButtons() shorten button texts, then
 * measures both sides and places the title between them; a resize or a new font or style runs it
 * again without rebuilding. The back button alone outlives a rebuild. Without an item the bar is
 * empty.
 */
#include "base/ui/QxNavigationBar.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

QxNavigationBar::QxNavigationBar(QWidget *parent)
    : QWidget(parent)
    , leftSide(new QHBoxLayout)
    , rightSide(new QHBoxLayout)
    , leftBox(new QWidget(this))
    , rightBox(new QWidget(this))
    , back(new QPushButton(leftBox))
    , titleLabel(new QLabel(this))
{
    setObjectName(u"navigationBar"_s);
    setAccessibleName(u"navigationBar"_s);
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(QxTheme::navigationBarHeight);
    // The label is in no layout: layoutTitle() sets its geometry, so it can stand in the middle of
    // the bar rather than of the space left over.
    titleLabel->setObjectName(u"navigationTitle"_s);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setTextFormat(Qt::PlainText);
    // The title is only text; clicks go to the buttons it may come near.
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    back->setObjectName(u"navigationBackButton"_s);
    back->setProperty("qxRole", u"plain"_s);
    back->setCursor(Qt::PointingHandCursor);
    back->setIconSize(QSize(QxTheme::iconSize, QxTheme::iconSize));
    connect(back, &QPushButton::clicked, this, &QxNavigationBar::backRequested);

    for (auto *side : { leftSide, rightSide }) {
        side->setContentsMargins(0, 0, 0, 0);
        side->setSpacing(2);
    }
    leftBox->setLayout(leftSide);
    rightBox->setLayout(rightSide);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(QxTheme::spacing, 0, QxTheme::spacing, 0);
    row->addWidget(leftBox);
    row->addStretch(1);
    row->addWidget(rightBox);
    rebuild();
}

void QxNavigationBar::setItem(QxNavigationItem *item, bool canGoBack)
{
    // An item no longer shown must not rebuild the bar by its changes.
    if (shownItem)
        disconnect(shownItem, nullptr, this, nullptr);
    shownItem = item;
    backAllowed = canGoBack;
    if (item)
        connect(item, &QxNavigationItem::changed, this, &QxNavigationBar::rebuild);
    rebuild();
}

QxNavigationItem *QxNavigationBar::item() const
{
    return shownItem;
}

QString QxNavigationBar::title() const
{
    return shownItem ? shownItem->title() : QString();
}

QPushButton *QxNavigationBar::backButton() const
{
    return back;
}

QSize QxNavigationBar::sizeHint() const
{
    return { 320, QxTheme::navigationBarHeight };
}

void QxNavigationBar::rebuild()
{
    for (auto *side : { leftSide, rightSide }) {
        while (QLayoutItem *entry = side->takeAt(0)) {
            // Hidden now and deleted later, since a rebuild may start from a click on one of these
            // buttons; without hide() they would stay in view until then. The layout entry is
            // separate from its widget and is deleted at once.
            if (entry->widget() && entry->widget() != back) {
                entry->widget()->hide();
                entry->widget()->deleteLater();
            }
            delete entry;
        }
    }
    QList<QAction *> left = shownItem ? shownItem->leftBarButtonItems() : QList<QAction *> {};
    // A screen's own back button shows only where there is somewhere to go back to.
    if (!backAllowed)
        left.removeIf([](const QAction *action) { return action->objectName() == u"backButton"_s; });
    // The bar's own back button gives way to any left item of the screen.
    const bool showsBack
        = backAllowed && shownItem && shownItem->leftBarButtonItems().isEmpty() && !shownItem->hidesBackButton();
    back->setText(QxLanguage::stringForKey(u"返回"_s, u"KsCommon"_s));
    back->setAccessibleName(back->text());
    back->setIcon(QxIcon::tintedIcon(u"back"_s));
    back->setVisible(showsBack);
    leftSide->addWidget(back);
    for (QAction *action : left)
        leftSide->addWidget(buttonFor(action, leftBox));
    if (shownItem) {
        for (QAction *action : shownItem->rightBarButtonItems())
            rightSide->addWidget(buttonFor(action, rightBox));
    }
    titleLabel->setAccessibleName(title());
    layoutTitle();
}

// Copies the action's state into a new button, so a later change of the action shows at the next
// rebuild. Clicks go to the action's trigger().
QPushButton *QxNavigationBar::buttonFor(QAction *action, QWidget *side)
{
    // Made in its side's box, so that it shows at once rather than when the layout gets to it.
    auto *button = new QPushButton(action->icon(), action->text(), side);
    button->setObjectName(action->objectName().isEmpty() ? action->text() : action->objectName());
    button->setAccessibleName(action->text().isEmpty() ? button->objectName() : action->text());
    // QAction gives its text as tool tip when none was set; that would only repeat the button.
    button->setToolTip(action->toolTip() != action->text() ? action->toolTip() : QString());
    button->setProperty("qxRole", u"plain"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(QxTheme::iconSize, QxTheme::iconSize));
    if (action->property("qxElidable").toBool())
        button->setProperty("qxFullText", action->text());
    button->setEnabled(action->isEnabled());
    button->setVisible(action->isVisible());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

void QxNavigationBar::layoutTitle()
{
    // The title stands in the middle of the bar while the sides leave it room there, else as near the middle
    // as the sides let it; only what still does not fit is elided, the sides' elidable buttons first.
    const QString full = title();
    const QFontMetrics metrics = titleLabel->fontMetrics();
    const int edges = 2 * QxTheme::spacing + 2 * QxTheme::margin;
    // The sides may share what the title and the fixed gaps leave; the same gaps are taken off
    // again in start and end.
    fitElidableButtons(std::max(0, width() - edges - metrics.horizontalAdvance(full)));
    // Button texts may just have become shorter; the cached size hints must not be used below.
    leftSide->invalidate();
    rightSide->invalidate();
    const int start = QxTheme::spacing + leftSide->sizeHint().width() + QxTheme::margin;
    const int end = width() - QxTheme::spacing - rightSide->sizeHint().width() - QxTheme::margin;
    const QString shown = metrics.elidedText(full, Qt::ElideRight, std::max(0, end - start));
    const int shownWidth = metrics.horizontalAdvance(shown);
    // In a bar 400 wide, a title of 120 would stand at 140. With start 150 and end 350 it moves to
    // 150. The inner max keeps the upper bound from falling below start when the sides leave too
    // little room.
    const int left = std::clamp((width() - shownWidth) / 2, start, std::max(start, end - shownWidth));
    titleLabel->setText(shown);
    titleLabel->setToolTip(shown != full ? full : QString());
    titleLabel->setGeometry(left, 0, std::max(0, std::min(shownWidth, end - left)), height());
}

void QxNavigationBar::fitElidableButtons(int room)
{
    QList<QPushButton *> elidable;
    for (QHBoxLayout *side : { leftSide, rightSide }) {
        for (int at = 0; at < side->count(); ++at) {
            auto *button = qobject_cast<QPushButton *>(side->itemAt(at)->widget());
            if (button && button->property("qxFullText").isValid()) {
                // Back to the full text first, so a bar that has grown wider shows it again.
                button->setText(button->property("qxFullText").toString());
                button->setToolTip(QString());
                elidable.append(button);
            }
        }
        side->invalidate();
    }
    int over = leftSide->sizeHint().width() + rightSide->sizeHint().width() - room;
    for (QPushButton *button : elidable) {
        if (over <= 0)
            break;
        const QString text = button->text();
        const QFontMetrics metrics = button->fontMetrics();
        const int textWidth = metrics.horizontalAdvance(text);
        // At least a few letters stay, so that the button still says whose it is.
        const int keep = std::max(metrics.horizontalAdvance(text.left(2) + u"…"_s), textWidth - over);
        const QString shown = metrics.elidedText(text, Qt::ElideRight, keep);
        button->setText(shown);
        button->setToolTip(shown != text ? text : QString());
        // What this button could not give up is left for the next: 30 too many, and a text cut
        // from 40 to 25, leaves 15.
        over -= textWidth - metrics.horizontalAdvance(shown);
    }
}

void QxNavigationBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTitle();
}

void QxNavigationBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Either may change the width of the texts without a resize.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        layoutTitle();
}
