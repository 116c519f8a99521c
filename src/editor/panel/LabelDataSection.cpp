/*
 * Builds the data rows of the label panel: the bound file, the buttons to choose or clear it and,
 * once a file is bound, its sheet and the repeat reminder. The values shown are read while the
 * section is built. The callbacks run later, so each tests its QPointer before it uses the label
 * or the panel.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/spreadsheet/QxExcel.h"
#include "base/ui/QxPicker.h"
#include "document/label/KsLabel.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/panel/KsLabelDataFile.h"
#include "editor/panel/KsLabelSections.h"
#include "editor/panel/KsPanelRows.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

using Panel = QPointer<KsEditLabelPropertyViewController>;
using Label = QPointer<KsLabel>;

// The picker lists the named sheets only, and each row binds the sheet it names.
void editLabelDataSheet(const Label &label)
{
    // The label must not be null here; the row's callback tests it before the call.
    const QList<KsLabelDataFile::Sheet> sheets = KsLabelDataFile::namedSheets(label->excel());
    if (sheets.isEmpty()) {
        QxProgress::showError(text(u"无法读取数据文件！"_s));
        return;
    }
    QStringList names;
    int shown = 0;
    for (const KsLabelDataFile::Sheet &sheet : sheets) {
        // The sheet's name is not in the list yet, so the size of the list is the row it will get.
        // With sheets numbered 0, 2 and 3 and sheet 2 bound, the marked row is 1. Without a match
        // it stays 0.
        if (sheet.number == label->dataSheet())
            shown = int(names.size());
        names.append(sheet.name);
    }
    // The sheets are captured by value, so a row picked later still stands for the name that was
    // shown, and picking row 2 of the sheets 0, 2 and 3 binds number 3. The range test drops a row
    // outside the list.
    QxPicker::showWithItems(names, shown, text(u"选择数据页"_s), [label, sheets](int row) {
        if (label && row >= 0 && row < sheets.size())
            label->bindDataSheetByUndo(sheets[row].number);
    });
}

// A workbook that could not be read says so, rather than showing an empty sheet name as if it were bound.
QString boundSheetName(const KsLabel &label)
{
    const QxExcel *excel = label.excel();
    // Loading is tested before the sheet count, because a workbook without sheets so far would
    // otherwise be reported as unreadable.
    if (excel && excel->isLoading())
        return QString();
    if (!excel || excel->sheetCount() == 0)
        return text(u"无法读取数据文件！"_s);
    return excel->sheetNameWithSheetIndex(label.dataSheet());
}

} // namespace

void KsLabelSections::labelDataSection(KsPanelBuild &build)
{
    const Panel panel(&build.panel);
    const Label label(&build.label);
    KsFunctionTree &section = build.addSection(text(u"数据内容"_s));
    QList<std::shared_ptr<KsCellFunction>> &rows = section.children();

    const bool bound = !label->dataFile().isEmpty();
    rows.append(KsCellFunction::functionWithTitleValueCell(
        text(u"Excel数据"_s), bound ? KsLabelDataFile::displayName(label->dataFile()) : text(u"没有绑定数据文件"_s)));
    rows.append(KsPanelRows::twoButtonRow(
        bound ? text(u"更换文件"_s) : text(u"选择文件"_s), true,
        [panel] {
            if (panel)
                panel->editLabelTypeDataFile();
        },
        text(u"清除数据"_s), bound,
        [label] {
            if (label)
                label->bindDataFileByUndo(QString(), {});
        }));
    if (!bound)
        return;
    rows.append(KsCellFunction::functionWithTitleValueEditCell(text(u"数据页名"_s), boundSheetName(*label), [label] {
        if (label)
            editLabelDataSheet(label);
    }));
    rows.append(KsCellFunction::functionWithTitleSwitchCell(
        text(u"打印重复行提醒"_s), label->isRepeatRemind(), [label](bool isOn) {
            if (label)
                label->editLabelWithValue(isOn, u"isRepeatRemind"_s);
        }));
}
