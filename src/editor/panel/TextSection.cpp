/*
 * Builds the text part of a property panel: character spacing, line spacing, line wrapping and
 * automatic height. `textSection` reads the representative element and creates the rows, whose
 * callbacks write through `ElementEdits` or first open an alert for a typed value. Line spacing
 * takes two forms under the one key `lineSpace`, a named code or a fixed number, and
 * `lineSpaceIndex` decides which of them the element has and so which rows appear.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/StringFloat.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include "editor/panel/ElementEdits.h"
#include "editor/panel/ElementSectionBuilders.h"
#include "editor/panel/ElementValueLimits.h"
#include "editor/panel/KsPanelRows.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// The line spacings of the segment in order; a spacing that is none of them is a fixed one ("自定义").
const std::array<QString, 4> lineSpaceCodes { u"1_0"_s, u"1_2"_s, u"1_5"_s, u"2_0"_s };
// One past the last code. It must stay equal to the size of `lineSpaceCodes` and to the place of
// "自定义" in the segment.
constexpr int customLineSpace = 4;

// "1_5" gives 2. Text that matches no code, an empty one included, gives 4.
int lineSpaceIndex(const QString &code)
{
    const auto found = std::find(lineSpaceCodes.begin(), lineSpaceCodes.end(), code);
    return found == lineSpaceCodes.end() ? customLineSpace : int(found - lineSpaceCodes.begin());
}

void editTextCharSpaceCustom(const ElementEdits::Panel &panel)
{
    const KsText *element = ElementEdits::representative<KsText>(panel);
    if (!element)
        return;
    panel->showValueAlert(text(u"字间距"_s), text(u"单位：毫米"_s), Qx::stringWithFloat(element->charSpace()),
        text(u"请输入字间距"_s), QxKeyboardType::DecimalPad, [panel](const QString &typed) {
            ElementEdits::write(panel, ElementValueLimits::charSpace(KsPanelRows::typedNumber(typed)), u"charSpace"_s);
        });
}

void editTextLineSpaceCustom(const ElementEdits::Panel &panel)
{
    const KsText *element = ElementEdits::representative<KsText>(panel);
    if (!element)
        return;
    // Starts from the numeric value and not from `lineSpace()`, which may hold a code such as
    // "1_2" that is no number to edit.
    panel->showValueAlert(text(u"行间距"_s), text(u"单位：毫米"_s), Qx::stringWithFloat(element->lineSpaceValue()),
        text(u"请输入行间距"_s), QxKeyboardType::DecimalPad, [panel](const QString &typed) {
            // Written under the same key as the codes, so a fixed spacing replaces the code chosen
            // before.
            ElementEdits::write(
                panel, ElementValueLimits::fixedLineSpace(KsPanelRows::typedNumber(typed)), u"lineSpace"_s);
        });
}

void editTextLineSpace(const ElementEdits::Panel &panel, int index)
{
    // The custom branch calls the panel directly, so a panel that is gone has to be caught first.
    if (!panel)
        return;
    // Choosing "自定义" stores nothing yet. The panel loads its rows again from the stored spacing
    // before the alert opens; a new spacing is written only from the alert's callback.
    if (index == customLineSpace) {
        panel->loadFunctionData();
        editTextLineSpaceCustom(panel);
        return;
    }
    // Index 2 writes "1_5"; an index outside the list, such as -1, falls back to "1_0" and never
    // reads past the array.
    const bool known = index >= 0 && index < int(lineSpaceCodes.size());
    ElementEdits::write(panel, known ? lineSpaceCodes[index] : lineSpaceCodes[0], u"lineSpace"_s);
}

} // namespace

void KsElementSections::textSection(KsPanelBuild &build)
{
    const auto *element = qobject_cast<const KsText *>(build.representative);
    if (!build.summary.hasClass(KsClassType::Text) || build.summary.anyTime || !element)
        return;
    const ElementEdits::Panel panel(&build.panel);
    // The footer explains the automatic height switch, so it depends on the same `anyCell` test
    // that leaves that switch out below.
    const QVariant footer = build.summary.anyCell
        ? QVariant()
        : QVariant(text(u"关闭“自动计算高度”后，如果设置的高度过低，为了适应高度，文字将会缩小显示效果。"_s));
    KsFunctionTree &section = build.addSection(text(u"文本"_s), footer);
    auto &rows = section.children();

    rows.append(KsCellFunction::functionWithTitleStepperButtonCell(
        text(u"字间距"_s), element->charSpace(), 0.1, 0, ElementValueLimits::maxTextSpace,
        KsPanelRows::millimetres(element->charSpace()),
        // Steps of a tenth add up to values such as 0.30000000000000004; the spacing keeps two decimals.
        [panel](double value) { ElementEdits::write(panel, ElementValueLimits::charSpace(value), u"charSpace"_s); },
        [panel] { editTextCharSpaceCustom(panel); }));

    const int lineSpace = lineSpaceIndex(element->lineSpace());
    const QString spacing = KsPanelRows::millimetres(element->lineSpaceValue());
    // Only a fixed spacing can be opened for editing here. With one of the four codes the row just
    // shows the resulting millimetres, and the segment below is the way to change it.
    if (lineSpace == customLineSpace) {
        rows.append(KsCellFunction::functionWithTitleValueEditCell(
            text(u"行间距"_s), spacing, [panel] { editTextLineSpaceCustom(panel); }));
    } else {
        rows.append(KsCellFunction::functionWithTitleValueCell(text(u"行间距"_s), spacing));
    }
    // The titles must keep the order of `lineSpaceCodes` with "自定义" last, because the position is
    // used both to select the current segment and to look up the code to write.
    rows.append(KsCellFunction::functionWithSegmentCell(
        { text(u"1.0倍"_s), text(u"1.2倍"_s), text(u"1.5倍"_s), text(u"2.0倍"_s), text(u"自定义"_s) }, lineSpace,
        [panel](int index) { editTextLineSpace(panel, index); }));

    rows.append(KsCellFunction::functionWithTitleSwitchCell(
        text(u"自动换行"_s), element->isAutoReturn(), ElementEdits::switchWriter(panel, u"isAutoReturn"_s)));
    if (!build.summary.anyCell) {
        rows.append(KsCellFunction::functionWithTitleSwitchCell(
            text(u"自动计算高度"_s), element->isAutoHeight(), ElementEdits::switchWriter(panel, u"isAutoHeight"_s)));
    }
}
