/*
 * Builds the cell section, with a button that selects the tables of the cells and two that merge
 * or split cells. The buttons get their enabled state while the section is built, and merging and
 * splitting test the selection again when pressed. Both change only the table's group value, which
 * KsCellRanges works out and setValueUsingUndo writes.
 */
#include "base/foundation/QxLanguage.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include "editor/panel/ElementEdits.h"
#include "editor/panel/ElementSectionBuilders.h"
#include "editor/panel/KsCellRange.h"
#include "editor/panel/KsElementSections.h"
#include "editor/panel/KsPanelRows.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// The distinct tables of the selected cells, in selection order.
QList<KsTable *> parentTables(const QList<KsText *> &cells)
{
    QList<KsTable *> tables;
    for (const KsText *cell : cells) {
        KsTable *table = cell->parentTable();
        // Several cells of one table would otherwise add it more than once.
        if (table && !tables.contains(table))
            tables.append(table);
    }
    return tables;
}

void selectParentTables(const ElementEdits::Panel &panel)
{
    KsLabel *label = ElementEdits::labelOf(panel);
    if (!label)
        return;
    // The tables must be collected before the selection is cleared, since they are found through
    // the selected cells.
    const QList<KsTable *> tables = parentTables(ElementEdits::selected<KsText>(label->selectedChildren()));
    label->deselectAllChildren();
    for (KsTable *table : tables)
        label->selectChild(table);
}

// Merging needs two or more cells of the same table and nothing else. parentTables skips texts
// without a table, so two cells and a free text would still count as one table; the last test
// refuses that mix.
bool canMerge(const QList<KsRectObject *> &selected)
{
    const QList<KsText *> cells = ElementEdits::selected<KsText>(selected);
    return selected.size() >= 2 && cells.size() == selected.size() && cells.first()->parentTable()
        && parentTables(cells).size() == 1
        && std::all_of(cells.begin(), cells.end(), [](const KsText *cell) { return cell->parentTable(); });
}

// Only a single cell at which a range of the group starts can be split.
bool canSplit(const QList<KsRectObject *> &selected)
{
    const auto *cell = selected.size() == 1 ? qobject_cast<const KsText *>(selected.first()) : nullptr;
    return cell && cell->parentTable()
        && KsCellRanges::startsRange(cell->parentTable()->group(), cell->row(), cell->col());
}

void editCellTogether(const ElementEdits::Panel &panel)
{
    KsLabel *label = ElementEdits::labelOf(panel);
    // The button's state dates from the build, so the rule is tested again; it also guarantees
    // that first() has a cell with a table.
    if (!label || !canMerge(label->selectedChildren()))
        return;
    const QList<KsText *> cells = ElementEdits::selected<KsText>(label->selectedChildren());
    KsTable *table = cells.first()->parentTable();
    QList<std::pair<int, int>> positions;
    for (const KsText *cell : cells)
        positions.append({ cell->row(), cell->col() });
    // The result carries the new group and the box it covers. The box's first row and column name
    // the cell that is selected afterwards, so the merged area stays selected as one cell.
    const KsCellRanges::Merge merge = KsCellRanges::merge(table->group(), positions);
    table->setValueUsingUndo(merge.group, u"group"_s);
    label->deselectAllChildren();
    if (KsText *anchor = table->cellWithRow(merge.box.firstRow, merge.box.firstCol))
        label->selectChild(anchor);
}

void editCellSplit(const ElementEdits::Panel &panel)
{
    const QList<KsRectObject *> selected = ElementEdits::selection(panel);
    if (!canSplit(selected))
        return;
    const auto *cell = qobject_cast<const KsText *>(selected.first());
    KsTable *table = cell->parentTable();
    table->setValueUsingUndo(KsCellRanges::split(table->group(), cell->row(), cell->col()), u"group"_s);
}

} // namespace

// Does not check the selection itself; the callers make sure that it holds table cells only. The
// footer is passed on to the section unchanged.
void KsElementSections::tableCellSection(KsPanelBuild &build, const QVariant &footer)
{
    const ElementEdits::Panel panel(&build.panel);
    const QList<KsRectObject *> selected = build.label.selectedChildren();
    KsFunctionTree &section = build.addSection(text(u"单元格"_s), footer);
    section.children().append(
        KsPanelRows::oneButtonRow(text(u"选中所属表格"_s), true, [panel] { selectParentTables(panel); }));
    section.children().append(KsPanelRows::twoButtonRow(
        text(u"合并单元格"_s), canMerge(selected), [panel] { editCellTogether(panel); }, text(u"拆分单元格"_s),
        canSplit(selected), [panel] { editCellSplit(panel); }));
}

void KsElementSections::propertyTableCellSection(KsPanelBuild &build)
{
    if (build.summary.hasClass(KsClassType::Text) && build.summary.allCells)
        tableCellSection(build, {});
}
