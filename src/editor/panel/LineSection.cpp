/*
 * Shows the line style and, where it applies, the dash gap for a selection of lines. The shown
 * values come from the representative line. Edits go out through ElementEdits with the panel and a
 * property name, so no callback keeps a pointer to a line.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/StringFloat.h"
#include "document/elements/KsLine.h"
#include "document/label/KsLabel.h"
#include "editor/panel/ElementEdits.h"
#include "editor/panel/ElementSectionBuilders.h"
#include "editor/panel/ElementValueLimits.h"
#include "editor/panel/KsPanelRows.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Equals the index of the dashed entry in the style segment, since the segment works with the line
// type itself.
constexpr uint dashed = 1;

// The bounds come from the line shown when the alert opens; the value goes to the selection of the moment
// "确定" is pressed.
void editLineDashGap(const ElementEdits::Panel &panel)
{
    const KsLine *line = ElementEdits::representative<KsLine>(panel);
    if (!line)
        return;
    // The frame is copied because the callback runs after the alert closes, when the line may no
    // longer exist.
    const KsRect frame = line->rect();
    panel->showValueAlert(text(u"虚实间隔"_s), text(u"单位：毫米"_s), Qx::stringWithFloat(line->dashGap()),
        text(u"请输入虚实间隔"_s), QxKeyboardType::DecimalPad, [panel, frame](const QString &typed) {
            ElementEdits::write(
                panel, ElementValueLimits::dashGap(float(KsPanelRows::typedNumber(typed)), frame), u"dashGap"_s);
        });
}

} // namespace

void KsElementSections::lineSection(KsPanelBuild &build)
{
    // The cast gives null for a null representative too, so an empty selection stops at the next
    // test.
    const auto *line = qobject_cast<const KsLine *>(build.representative);
    if (!build.summary.hasClass(KsClassType::Line) || !line)
        return;
    const ElementEdits::Panel panel(&build.panel);
    KsFunctionTree &section = build.addSection(text(u"线条"_s));
    section.children().append(
        KsCellFunction::functionWithTitleSegmentCell(text(u"线条样式"_s), { text(u"实线"_s), text(u"虚线"_s) },
            int(line->lineType()), ElementEdits::segmentWriter(panel, u"lineType"_s)));
    // One dashed line in the selection is enough for the gap row, even when the representative is
    // solid; the row then shows the gap of that solid line.
    const QList<KsLine *> lines = ElementEdits::selected<KsLine>(build.label.selectedChildren());
    const bool anyDashed
        = std::any_of(lines.begin(), lines.end(), [](const KsLine *each) { return each->lineType() == dashed; });
    if (anyDashed) {
        section.children().append(KsCellFunction::functionWithTitleValueEditCell(
            text(u"虚实间隔"_s), KsPanelRows::millimetres(line->dashGap()), [panel] { editLineDashGap(panel); }));
    }
}
