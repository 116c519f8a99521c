/*
 * Holds title, actions and back button flag, and reports each change through the one signal
 * changed(). The setters for actions end in replace(), which looks after ownership and
 * connections; the title and the flag signal only when the value differs.
 */
#include "base/ui/QxNavigationItem.h"

#include <QAction>

QxNavigationItem::QxNavigationItem(QObject *parent)
    : QObject(parent)
{ }

QString QxNavigationItem::title() const
{
    return itemTitle;
}

void QxNavigationItem::setTitle(const QString &title)
{
    if (title == itemTitle)
        return;
    itemTitle = title;
    Q_EMIT changed();
}

QList<QAction *> QxNavigationItem::leftBarButtonItems() const
{
    return left;
}

QList<QAction *> QxNavigationItem::rightBarButtonItems() const
{
    return right;
}

void QxNavigationItem::setLeftBarButtonItem(QAction *action)
{
    // A null action empties the side.
    setLeftBarButtonItems(action ? QList<QAction *> { action } : QList<QAction *> {});
}

void QxNavigationItem::setLeftBarButtonItems(const QList<QAction *> &actions)
{
    replace(left, actions);
}

void QxNavigationItem::setRightBarButtonItem(QAction *action)
{
    setRightBarButtonItems(action ? QList<QAction *> { action } : QList<QAction *> {});
}

void QxNavigationItem::setRightBarButtonItems(const QList<QAction *> &actions)
{
    replace(right, actions);
}

bool QxNavigationItem::hidesBackButton() const
{
    return backHidden;
}

void QxNavigationItem::setHidesBackButton(bool hides)
{
    if (hides == backHidden)
        return;
    backHidden = hides;
    Q_EMIT changed();
}

void QxNavigationItem::replace(QList<QAction *> &side, const QList<QAction *> &actions)
{
    // Actions present in both lists survive: going from a, b to b, c deletes only a. Deletion is
    // deferred, so an action may replace itself from its own handler.
    for (QAction *old : std::as_const(side)) {
        if (!actions.contains(old))
            old->deleteLater();
    }
    side = actions;
    for (QAction *action : actions) {
        action->setParent(this);
        // Passes on an action's own changes, such as its text; the unique connection keeps a
        // retained action from signalling twice.
        connect(action, &QAction::changed, this, &QxNavigationItem::changed, Qt::UniqueConnection);
    }
    Q_EMIT changed();
}
