/*
 * Builds the table part of a property panel: line width, row and column counts, and one entry per
 * row height and column width. `tableSection` is the entry point; it reads the values to show from
 * the representative table and gives the panel rows callbacks that run later. A callback either
 * edits at once, as the count stepper does, or opens an alert whose typed answer is parsed,
 * limited and then written. Count and size edits go to the selected tables inside one `QxUndo`
 * step, and an `Axis` lets rows and columns share that code.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxUndo.h"
#include "base/foundation/StringFloat.h"
#include "document/elements/KsTable.h"
#include "editor/panel/ElementEdits.h"
#include "editor/panel/ElementSectionBuilders.h"
#include "editor/panel/ElementValueLimits.h"
#include "editor/panel/KsCellRange.h"
#include "editor/panel/KsPanelRows.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Rows and columns are edited alike; these name what differs.
struct Axis
{
    // Picks the getters and titles; the two keys are the property names under which `QxUndo` gets
    // the new count and the new sizes.
    bool isRows;
    QString countKey;
    QString sizesKey;
};

const Axis rowAxis { true, u"rows"_s, u"rowHeight"_s };
const Axis colAxis { false, u"cols"_s, u"colWidth"_s };

QList<KsTable *> selectedTables(const ElementEdits::Panel &panel)
{
    return ElementEdits::selected<KsTable>(ElementEdits::selection(panel));
}

// The sizes come as one comma-separated string with an entry per row or column, for instance
// "10,12,10" for three rows.
QString sizesOf(const KsTable &table, const Axis &axis)
{
    return axis.isRows ? table.rowHeight() : table.colWidth();
}

void editTableLineWidth(const ElementEdits::Panel &panel)
{
    const KsTable *table = ElementEdits::representative<KsTable>(panel);
    if (!table)
        return;
    // Copied by value because the alert's callback may run after this function has returned, and
    // the table pointer is not kept for it.
    const KsRect frame = table->rect();
    panel->showValueAlert(text(u"线条宽度"_s), text(u"单位：毫米"_s), Qx::stringWithFloat(table->lineWidth()),
        text(u"请输入线条宽度"_s), QxKeyboardType::DecimalPad, [panel, frame](const QString &typed) {
            ElementEdits::write(
                panel, ElementValueLimits::lineWidth(float(KsPanelRows::typedNumber(typed)), frame), u"lineWidth"_s);
        });
}

// One undo step: each table's merged areas cut to the new count, then the count, which makes the table
// add or drop rows (columns) and fit its frame.
void editTableCount(const ElementEdits::Panel &panel, const Axis &axis, int count)
{
    QxUndo::begin();
    for (KsTable *table : selectedTables(panel)) {
        // The cut is worked out for each table from its own merged areas, since the selected
        // tables may be merged differently.
        QxUndo::addUndoObject(table, KsCellRanges::cutToCount(table->group(), count, axis.isRows), u"group"_s);
        QxUndo::addUndoObject(table, count, axis.countKey);
    }
    QxUndo::end();
}

void editTableCountCustom(const ElementEdits::Panel &panel, const Axis &axis)
{
    const KsTable *table = ElementEdits::representative<KsTable>(panel);
    if (!table)
        return;
    const int count = axis.isRows ? table->rows() : table->cols();
    const QString title = axis.isRows ? text(u"表格行数"_s) : text(u"表格列数"_s);
    const QString message = axis.isRows ? text(u"最少 1 行，最多 10 行"_s) : text(u"最少 1 列，最多 10 列"_s);
    const QString placeholder = axis.isRows ? text(u"请输入表格行数"_s) : text(u"请输入表格列数"_s);
    panel->showValueAlert(title, message, QString::number(count), placeholder, QxKeyboardType::NumberPad,
        [panel, axis](const QString &typed) {
            // `editTableCount` checks nothing itself, so typed text is turned into an integer and
            // limited here first.
            editTableCount(panel, axis, ElementValueLimits::tableCount(ElementValueLimits::typedInteger(typed)));
        });
}

// One undo step: the size at the index, and the frame changed by exactly that size's change, so that the
// other rows (columns) keep theirs. A selected table without that row (column) is left alone.
void editTableSize(const ElementEdits::Panel &panel, const Axis &axis, int index, float entered)
{
    // Formatted once, so that the selected tables all store the same text for this size.
    const QString size = ElementValueLimits::tableSize(entered);
    QxUndo::begin();
    for (KsTable *table : selectedTables(panel)) {
        QStringList sizes = sizesOf(*table, axis).split(u',');
        // `continue` skips only this table; `QxUndo::end()` is still reached, which keeps the
        // begin and end paired.
        if (index < 0 || index >= sizes.size())
            continue;
        // Read before the entry is overwritten. The frame's change is taken from the formatted
        // text and not from `entered`, so the frame agrees with what is stored. With sizes
        // "10,12,10", index 1 and a formatted size of "15", the sizes become "10,15,10" and the
        // frame grows by 3.
        const float old = sizes[index].toFloat();
        sizes[index] = size;
        KsRect frame = table->rect();
        (axis.isRows ? frame.height : frame.width) += double(size.toFloat() - old);
        QxUndo::addUndoObject(table, sizes.join(u','), axis.sizesKey);
        QxUndo::addUndoObject(table, QVariant::fromValue(frame), u"rect"_s);
    }
    QxUndo::end();
}

void editTableSizeCustom(const ElementEdits::Panel &panel, const Axis &axis, int index)
{
    const KsTable *table = ElementEdits::representative<KsTable>(panel);
    if (!table)
        return;
    const QStringList sizes = sizesOf(*table, axis).split(u',');
    // `index` comes from the loop in `appendAxisRows`, so it is not negative, but the table may
    // have fewer rows or columns by now; the alert then starts from 0.
    const float current = index < sizes.size() ? sizes[index].toFloat() : 0;
    const QString title = axis.isRows ? text(u"行高"_s) : text(u"列宽"_s);
    const QString placeholder = axis.isRows ? text(u"请输入第 %d 行的高度"_s) : text(u"请输入第 %d 列的宽度"_s);
    panel->showValueAlert(title, text(u"单位：毫米"_s), Qx::stringWithFloat(current),
        ElementEdits::formattedInteger(placeholder, index + 1), QxKeyboardType::DecimalPad,
        [panel, axis, index](
            const QString &typed) { editTableSize(panel, axis, index, float(KsPanelRows::typedNumber(typed))); });
}

// The count row and then one row per size of the representative table.
void appendAxisRows(const ElementEdits::Panel &panel, const KsTable &table, const Axis &axis,
    QList<std::shared_ptr<KsCellFunction>> &rows)
{
    const int count = axis.isRows ? table.rows() : table.cols();
    const QString countTitle = axis.isRows ? text(u"行数"_s) : text(u"列数"_s);
    const QString countText = ElementEdits::formattedInteger(axis.isRows ? text(u"%d 行"_s) : text(u"%d 列"_s), count);
    // The stepper moves by 1 between 1 and `maxTableCount`. That range is what limits its
    // callback, which passes the value on without a further check; the button beside it takes the
    // typed route.
    rows.append(KsCellFunction::functionWithTitleStepperButtonCell(
        countTitle, count, 1, 1, ElementValueLimits::maxTableCount, countText,
        [panel, axis](double value) { editTableCount(panel, axis, int(value)); },
        [panel, axis] { editTableCountCustom(panel, axis); }));
    const QString sizeTitle = axis.isRows ? text(u"第 %d 行高度"_s) : text(u"第 %d 列宽度"_s);
    // Empty parts are skipped because splitting an empty string otherwise gives one empty entry,
    // which would show up here as a size row of 0.
    const QStringList sizes = sizesOf(table, axis).split(u',', Qt::SkipEmptyParts);
    for (int index = 0; index < sizes.size(); ++index) {
        rows.append(KsCellFunction::functionWithTitleValueEditCell(ElementEdits::formattedInteger(sizeTitle, index + 1),
            KsPanelRows::millimetres(sizes[index].toDouble()),
            [panel, axis, index] { editTableSizeCustom(panel, axis, index); }));
    }
}

} // namespace

void KsElementSections::tableSection(KsPanelBuild &build)
{
    const auto *table = qobject_cast<const KsTable *>(build.representative);
    // The cast gives null for a representative that is missing or of another class, so a mixed
    // selection gets this section only when a table represents it.
    if (!build.summary.hasClass(KsClassType::Table) || !table)
        return;
    // The callbacks capture this handle by value. They must not capture `build` or `table`: the
    // first is only a reference for the time of this call, and the tables are looked up again when
    // a row is used.
    const ElementEdits::Panel panel(&build.panel);
    KsFunctionTree &section = build.addSection(text(u"表格"_s));
    auto &rows = section.children();
    rows.append(KsCellFunction::functionWithTitleValueEditCell(
        text(u"线条宽度"_s), KsPanelRows::millimetres(table->lineWidth()), [panel] { editTableLineWidth(panel); }));
    appendAxisRows(panel, *table, rowAxis, rows);
    appendAxisRows(panel, *table, colAxis, rows);
}
