/*
 * Builds the section for flag labels, whose tail has a direction and a length. The switch for the
 * flag shape is present in either state, and the remaining rows follow only while the shape is on.
 * Turning it on sets three properties as one undo step, while the other rows change one property
 * through the label. The callbacks hold guarded pointers and check them before use.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxUndo.h"
#include "base/foundation/StringFloat.h"
#include "document/label/KsLabel.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/panel/KsLabelSections.h"
#include "editor/panel/KsPanelRows.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

using Panel = QPointer<KsEditLabelPropertyViewController>;
using Label = QPointer<KsLabel>;

// A flag label starts with its tail to the right, half as long as the label is wide, in the same step.
void switchFlag(KsLabel &label, bool isOn)
{
    // The entries between begin and end form one step, so nothing may return in between without
    // closing it.
    QxUndo::begin();
    QxUndo::addUndoObject(&label, isOn, u"isFlagLabel"_s);
    // Switching off touches only the flag; the tail's direction and length stay stored. Switching
    // on replaces both: a label 60 wide gets a tail of 30 to the right.
    if (isOn) {
        QxUndo::addUndoObject(&label, KsPropertyLabel::tailRight, u"tailDirection"_s);
        QxUndo::addUndoObject(&label, label.labelWidth() * 0.5, u"tailLength"_s);
    }
    QxUndo::end();
}

void editLabelTailLength(const Panel &panel, const Label &label)
{
    // The label is dereferenced right away, so the caller checks both pointers first. The callback
    // checks the label again because the alert is answered later.
    panel->showValueAlert(text(u"旗型尾巴长度"_s), text(u"单位：毫米"_s), Qx::stringWithFloat(label->tailLength()),
        text(u"请输入旗型尾巴长度"_s), QxKeyboardType::Default, [label](const QString &typed) {
            if (!label)
                return;
            // The tail is at most as long as the side it grows from, read when the value is given.
            const bool upOrDown = label->tailDirection() == KsPropertyLabel::tailTop
                || label->tailDirection() == KsPropertyLabel::tailBottom;
            const double side = upOrDown ? label->labelHeight() : label->labelWidth();
            // On a label 40 wide with a sideways tail, typing 100 gives 40 and typing -3 gives 0.
            const double length = std::min(std::max(KsPanelRows::typedNumber(typed), 0.0), side);
            label->editLabelWithValue(length, u"tailLength"_s);
        });
}

} // namespace

void KsLabelSections::flagLabelSection(KsPanelBuild &build)
{
    const Panel panel(&build.panel);
    const Label label(&build.label);
    KsFunctionTree &section = build.addSection(text(u"旗型标签"_s));
    QList<std::shared_ptr<KsCellFunction>> &rows = section.children();

    rows.append(
        KsCellFunction::functionWithTitleSwitchCell(text(u"旗型编辑区域"_s), label->isFlagLabel(), [label](bool isOn) {
            if (label)
                switchFlag(*label, isOn);
        }));
    // The flag is read during the build, so the rows below appear or vanish only when the section
    // is built again.
    if (!label->isFlagLabel())
        return;
    rows.append(
        KsCellFunction::functionWithTitleSwitchCell(text(u"镜像模式"_s), label->mirrorMode() == 1, [label](bool isOn) {
            if (label)
                label->editLabelWithValue(isOn ? 1u : 0u, u"mirrorMode"_s);
        }));
    const QVariantList directions { text(u"朝上"_s), text(u"朝下"_s), text(u"朝左"_s), text(u"朝右"_s) };
    // The index is written as the direction itself, so the titles must follow the numbering of the
    // tail constants.
    rows.append(KsCellFunction::functionWithTitleSegmentCell(
        text(u"尾巴朝向"_s), directions, int(label->tailDirection()), [label](int index) {
            if (label)
                label->editLabelWithValue(uint(index), u"tailDirection"_s);
        }));
    rows.append(KsCellFunction::functionWithTitleValueEditCell(
        text(u"尾巴长度"_s), KsPanelRows::millimetres(label->tailLength()), [panel, label] {
            if (panel && label)
                editLabelTailLength(panel, label);
        }));
}
