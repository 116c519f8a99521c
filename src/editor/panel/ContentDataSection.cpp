/*
 * Builds the section for what the selected content elements hold: the kind of data, the current
 * content and, depending on the kind, a step or a spreadsheet column. It appears only when the
 * whole selection consists of content elements. Simple values are written through ElementEdits,
 * while typing, scanning, choosing a data file and choosing a column are passed on to the panel.
 * The selection taken during the build decides only which rows exist; the callbacks that write use
 * the selection of that later moment.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/spreadsheet/QxExcel.h"
#include "document/elements/KsContentObject.h"
#include "document/label/KsLabel.h"
#include "editor/panel/ElementEdits.h"
#include "editor/panel/ElementSectionBuilders.h"
#include "editor/panel/ElementValueLimits.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// One element of another class or another type makes this false, so the rows that depend on it
// disappear for a mixed selection.
bool allOfType(const QList<KsRectObject *> &selected, uint type)
{
    return ElementEdits::all<KsContentObject>(
        selected, [type](const KsContentObject &element) { return element.contentType() == type; });
}

// The segment may be refused or handed to the host, so the panel first shows the model's type again.
void editContentType(const ElementEdits::Panel &panel, int index)
{
    if (!panel)
        return;
    // This has to come before the branches, since the refused serial type and the data file path
    // return without writing a type here.
    panel->loadFunctionData();
    if (index == int(KsContentObject::contentSerial)) {
        // The test covers the whole selection before anything is written, so one element that
        // cannot step refuses the change for all of them rather than leaving half converted.
        const bool canStep = ElementEdits::all<KsContentObject>(
            ElementEdits::selection(panel), [](const KsContentObject &element) { return element.canAutoDegree(); });
        if (!canStep) {
            QxProgress::showMarkWithDismiss(text(u"当前内容为空，或不存在可以递变的内容！"_s));
            return;
        }
        ElementEdits::write(panel, KsContentObject::contentSerial, u"contentType"_s);
    } else if (index == int(KsContentObject::contentColumn)) {
        panel->editContentTypeDataFile();
    } else {
        ElementEdits::write(panel, KsContentObject::contentFixed, u"contentType"_s);
    }
}

void editContentDegreeOffsetCustom(const ElementEdits::Panel &panel)
{
    // A non-null element also proves that the panel still exists, which is why the panel is used
    // below without its own check.
    const auto *element = ElementEdits::representative<KsContentObject>(panel);
    if (!element)
        return;
    panel->showValueAlert(text(u"变化量"_s),
        text(u"数据内容中的数字将按照此数值进行递变\n正数表示递增，负数表示递减"_s),
        QString::number(element->degreeOffset()), text(u"请输入变化量"_s), QxKeyboardType::Default,
        [panel](const QString &typed) {
            // Typing 25 writes 10 and -25 writes -10. Typing 0, or text that does not start with a
            // number, gives no step, and the stored one stays.
            if (const auto step = ElementValueLimits::degreeOffset(ElementValueLimits::typedInteger(typed)))
                ElementEdits::write(panel, *step, u"degreeOffset"_s);
        });
}

QString columnTitle(const KsLabel &label, const KsContentObject &element)
{
    // Without a spreadsheet the row has an empty value.
    const QxExcel *excel = label.excel();
    return excel ? excel->titleWithSheetIndex(label.dataSheet(), element.dataColumn()) : QString();
}

} // namespace

void KsElementSections::contentDataSection(KsPanelBuild &build)
{
    const auto *element = qobject_cast<const KsContentObject *>(build.representative);
    if (!build.summary.hasClass(KsClassType::ContentObject) || !build.summary.allContent || !element)
        return;
    const ElementEdits::Panel panel(&build.panel);
    const QList<KsRectObject *> selected = build.label.selectedChildren();
    KsFunctionTree &section = build.addSection(text(u"数据内容"_s));
    // The content type doubles as the segment index, so the order of these titles must match the
    // numbers of the type constants that editContentType compares with.
    section.children().append(KsCellFunction::functionWithTitleSegmentCell(text(u"数据类型"_s),
        { text(u"手工输入"_s), text(u"序列号"_s), u"Excel"_s }, int(element->contentType()),
        [panel](int index) { editContentType(panel, index); }));
    // Only the displayed text is trimmed; the element's content is left as it is.
    section.children().append(KsCellFunction::functionWithTitleValueEditScanCell(
        text(u"当前内容"_s), element->content().trimmed(),
        [panel] {
            if (panel)
                panel->editContent(KsEditLabelPropertyHost::ContentEntry::Type);
        },
        [panel] {
            if (panel)
                panel->editContent(KsEditLabelPropertyHost::ContentEntry::Scan);
        }));
    if (allOfType(selected, KsContentObject::contentSerial)) {
        const int step = element->degreeOffset();
        // The stepper works on shifted positions while the text shows the real step. A step of 1
        // sits at position 0; one press down gives position -1, which is written as step -1, so 0
        // is never stored from here. The upper bound is one lower than the largest step for the
        // same reason: position 9 means 10.
        section.children().append(KsCellFunction::functionWithTitleStepperButtonCell(
            text(u"变化量"_s), ElementValueLimits::degreeStepperValue(step), 1, -ElementValueLimits::maxDegreeOffset,
            ElementValueLimits::maxDegreeOffset - 1, QString::number(step),
            [panel](double value) {
                ElementEdits::write(panel, ElementValueLimits::degreeOffsetFromStepper(value), u"degreeOffset"_s);
            },
            [panel] { editContentDegreeOffsetCustom(panel); }));
    }
    if (allOfType(selected, KsContentObject::contentColumn)) {
        section.children().append(KsCellFunction::functionWithTitleValueEditCell(
            text(u"数据列名"_s), columnTitle(build.label, *element), [panel] {
                if (panel)
                    panel->editContentDataColumn();
            }));
    }
}
