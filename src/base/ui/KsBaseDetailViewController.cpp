#include "base/ui/KsBaseDetailViewController.h"

#include "base/ui/KsBaseTableViewCell.h"
#include "base/ui/KsFunctionTableViewCell.h"
#include "base/ui/QxGroupedListView.h"

#include <QApplication>
#include <QLayout>

using namespace Qt::StringLiterals;

namespace {

QString rowName(int section, int row)
{
    return u"row%1_%2"_s.arg(section).arg(row);
}

} // namespace

KsBaseDetailViewController::KsBaseDetailViewController(QWidget *parent)
    : KsBaseTableViewController(parent)
{ }

KsBaseDetailViewController::~KsBaseDetailViewController() = default;

bool KsBaseDetailViewController::enableGrouped() const
{
    return true;
}

void KsBaseDetailViewController::reloadData()
{
    if (reloadPending)
        return;
    reloadPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            reloadPending = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

int KsBaseDetailViewController::numberOfRowsInSection(int)
{
    return 1;
}

QxBaseTableViewCell *KsBaseDetailViewController::cellForRowAtIndexPath(int, int)
{
    return KsBaseTableViewCell::nullCell();
}

int KsBaseDetailViewController::heightForRowAtIndexPath(int, int)
{
    return rowHeight;
}

void KsBaseDetailViewController::didSelectRowAtIndexPath(int, int)
{ }

QxBaseTableViewCell *KsBaseDetailViewController::cellAt(int section, int row) const
{
    return shownRows.value(section).value(row);
}

bool KsBaseDetailViewController::showsSameRows() const
{
    // The shown rows can show the new descriptors when the sections, their headers and footers and the kind
    // of every row are the same; rows of the hooks are always made anew.
    if (shownTrees.size() != treeFunctions.size())
        return false;
    for (qsizetype s = 0; s < treeFunctions.size(); ++s) {
        const KsFunctionTree &now = treeFunctions[s];
        const KsFunctionTree &before = shownTrees[s];
        if (now.children().isEmpty() || now.root() != before.root() || now.property() != before.property()
            || now.children().size() != before.children().size())
            return false;
        for (qsizetype r = 0; r < now.children().size(); ++r) {
            const auto &row = now.children()[r];
            const auto &old = before.children()[r];
            if (!row || !old || row->cellKey != old->cellKey || row->isFrame != old->isFrame)
                return false;
        }
    }
    return true;
}

void KsBaseDetailViewController::rebuild()
{
    if (showsSameRows()) {
        for (qsizetype s = 0; s < treeFunctions.size(); ++s) {
            for (qsizetype r = 0; r < treeFunctions[s].children().size(); ++r) {
                if (auto *cell = qobject_cast<KsFunctionTableViewCell *>(cellAt(int(s), int(r))))
                    cell->setFunction(treeFunctions[s].children()[r]);
            }
        }
        shownTrees = treeFunctions;
        return;
    }
    shownTrees = treeFunctions;
    QxGroupedListView *list = groupedView();
    const int scrolled = list->scrollPosition();
    const Focus focus = focusedRow();
    releaseHeaderViews();
    list->clear();
    shownRows.clear();
    for (const KsFunctionTree &tree : std::as_const(treeFunctions))
        addSection(tree);
    // The new rows take their places now, so that the old position exists again before it is restored.
    if (QWidget *body = list->widget()) {
        body->layout()->activate();
        body->adjustSize();
    }
    list->setScrollPosition(scrolled);
    restoreFocus(focus);
}

void KsBaseDetailViewController::addSection(const KsFunctionTree &tree)
{
    QxGroupedListView *list = groupedView();
    const QString footer = tree.property().typeId() == QMetaType::QString ? tree.property().toString() : QString();
    auto *headerView = qobject_cast<QWidget *>(tree.root().value<QObject *>());
    const int section = headerView
        ? list->addSection(headerView, footer)
        : list->addSection(tree.root().typeId() == QMetaType::QString ? tree.root().toString() : QString(), footer);
    if (headerView) {
        headerViews.append(headerView);
        headerView->show();
    }
    QList<QxBaseTableViewCell *> &rows = shownRows.emplaceBack();
    const qsizetype count = tree.children().isEmpty() ? numberOfRowsInSection(section) : tree.children().size();
    for (int row = 0; row < count; ++row) {
        QxBaseTableViewCell *cell
            = tree.children().isEmpty() ? hookCell(section, row) : functionCell(section, row, tree.children()[row]);
        if (!cell)
            continue;
        list->addRow(section, cell);
        rows.append(cell);
    }
}

QxBaseTableViewCell *KsBaseDetailViewController::functionCell(
    int section, int row, const std::shared_ptr<KsCellFunction> &function)
{
    auto *cell = new KsFunctionTableViewCell(function ? function->cellKey : QString());
    cell->setRowName(rowName(section, row));
    cell->setFunction(function);
    if (function && function->isFrame)
        cell->setMinimumHeight(KsFunctionTableViewCell::frameRowHeight);
    // Read when tapped: the row may show another descriptor by then, or the descriptor another block.
    connect(cell, &QxBaseTableViewCell::tapped, this, [cell] {
        if (const auto function = cell->function()) {
            const KsCellFunction::Block block = function->editCellBlock;
            if (block)
                block();
        }
    });
    return cell;
}

QxBaseTableViewCell *KsBaseDetailViewController::hookCell(int section, int row)
{
    QxBaseTableViewCell *cell = cellForRowAtIndexPath(section, row);
    if (!cell)
        return nullptr;
    if (cell->objectName().isEmpty() || cell->objectName() == u"QxBaseTableViewCell"_s)
        cell->setObjectName(rowName(section, row));
    cell->setMinimumHeight(heightForRowAtIndexPath(section, row));
    connect(cell, &QxBaseTableViewCell::tapped, this, [this, section, row] { didSelectRowAtIndexPath(section, row); });
    return cell;
}

KsBaseDetailViewController::Focus KsBaseDetailViewController::focusedRow() const
{
    QWidget *focused = QApplication::focusWidget();
    for (int section = 0; focused && section < shownRows.size(); ++section) {
        for (int row = 0; row < shownRows[section].size(); ++row) {
            QxBaseTableViewCell *cell = shownRows[section][row];
            if (cell == focused)
                return { section, row, QString() };
            if (cell->isAncestorOf(focused))
                return { section, row, focused->objectName().mid(cell->objectName().size()) };
        }
    }
    return {};
}

void KsBaseDetailViewController::restoreFocus(const Focus &focus)
{
    QxBaseTableViewCell *cell = cellAt(focus.section, focus.row);
    if (!cell)
        return;
    QWidget *control
        = focus.control.isEmpty() ? nullptr : cell->findChild<QWidget *>(cell->objectName() + focus.control);
    if (control && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
    else if (cell->focusPolicy() & Qt::TabFocus)
        cell->setFocus(Qt::OtherFocusReason);
}

void KsBaseDetailViewController::releaseHeaderViews()
{
    // A header view stays the screen's: the list gives it back instead of deleting it with its sections.
    for (const QPointer<QWidget> &view : std::as_const(headerViews)) {
        if (view) {
            view->hide();
            view->setParent(this);
        }
    }
    headerViews.clear();
}
