/*
 * Finds the screen around a widget by walking up its parents, and scrolls a list by turning a
 * section and row into a model index. Neither function keeps state, and a null widget or list is
 * answered with nullptr or by doing nothing.
 */
#include "base/ui/ViewLookup.h"

#include "base/ui/QxBaseViewController.h"

#include <QTreeView>

namespace {

bool isTwoLevel(const QAbstractItemModel &model)
{
    for (int top = 0; top < model.rowCount(); ++top) {
        if (model.rowCount(model.index(top, 0)) > 0)
            return true;
    }
    return false;
}

} // namespace

namespace Qx {

QxBaseViewController *viewController(const QWidget *view)
{
    for (QWidget *up = view ? view->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto *screen = qobject_cast<QxBaseViewController *>(up))
            return screen;
    }
    return nullptr;
}

void scrollToSection(QTreeView *list, int section, int row)
{
    const QAbstractItemModel *model = list ? list->model() : nullptr;
    if (!model || section < 0 || row < 0)
        return;
    QModelIndex target;
    // The depth is read from the current rows, so a list whose sections are all empty counts as
    // flat, and section 0 then addresses the section rows themselves.
    if (isTwoLevel(*model)) {
        const QModelIndex parent = model->index(section, 0);
        if (parent.isValid())
            target = model->index(row, 0, parent);
    } else if (section == 0) {
        target = model->index(row, 0);
    }
    if (target.isValid())
        list->scrollTo(target, QAbstractItemView::PositionAtTop);
}

} // namespace Qx
