/*
 * Builds the rows for shape, fill, line width and corner radius of selected rectangles. Shape and
 * fill are written as soon as they are chosen, while the two measures go through an alert and
 * ElementValueLimits first. The representative supplies the values shown and the measures for the
 * limits.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/StringFloat.h"
#include "base/ui/QxIcon.h"
#include "document/elements/KsRectangle.h"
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

// The index of the rounded shape among the four icons of the shape segment, and so the stored
// rectangle type. Moving the icons would change which shape gets the corner radius row.
constexpr int roundedRectangle = 1;

void editRectangleLineWidth(const ElementEdits::Panel &panel)
{
    // The representative is looked up when the row is pressed, not taken from the build, because
    // the selection may have changed in between. Without a rectangle no alert opens.
    const KsRectangle *rectangle = ElementEdits::representative<KsRectangle>(panel);
    if (!rectangle)
        return;
    const KsRect frame = rectangle->rect();
    panel->showValueAlert(text(u"线条宽度"_s), text(u"单位：毫米"_s), Qx::stringWithFloat(rectangle->lineWidth()),
        text(u"请输入线条宽度"_s), QxKeyboardType::DecimalPad, [panel, frame](const QString &typed) {
            ElementEdits::write(
                panel, ElementValueLimits::lineWidth(float(KsPanelRows::typedNumber(typed)), frame), u"lineWidth"_s);
        });
}

void editRectangleCornerWidth(const ElementEdits::Panel &panel)
{
    const KsRectangle *rectangle = ElementEdits::representative<KsRectangle>(panel);
    if (!rectangle)
        return;
    const KsRect frame = rectangle->rect();
    // The corner limit depends on the line width as well as the frame. Both are copied when the
    // alert opens, so the limit does not need the rectangle to exist when the value is confirmed.
    const double lineWidth = rectangle->lineWidth();
    panel->showValueAlert(text(u"圆角半径"_s), text(u"单位：毫米"_s), Qx::stringWithFloat(rectangle->cornerWidth()),
        text(u"请输入圆角半径"_s), QxKeyboardType::DecimalPad, [panel, frame, lineWidth](const QString &typed) {
            const float entered = float(KsPanelRows::typedNumber(typed));
            ElementEdits::write(panel, ElementValueLimits::cornerWidth(entered, frame, lineWidth), u"cornerWidth"_s);
        });
}

} // namespace

void KsElementSections::rectangleSection(KsPanelBuild &build)
{
    const auto *rectangle = qobject_cast<const KsRectangle *>(build.representative);
    if (!build.summary.hasClass(KsClassType::Rectangle) || !rectangle)
        return;
    const ElementEdits::Panel panel(&build.panel);
    KsFunctionTree &section = build.addSection(text(u"矩形"_s));
    auto &rows = section.children();
    rows.append(KsCellFunction::functionWithTitleSegmentCell(text(u"矩形形状"_s),
        { QxIcon::icon(u"edit_rectangle"_s), QxIcon::icon(u"edit_roundedrectangle"_s), QxIcon::icon(u"edit_ellipse"_s),
            QxIcon::icon(u"edit_circular"_s) },
        rectangle->rectangleType(), ElementEdits::segmentWriter(panel, u"rectangleType"_s)));
    rows.append(KsCellFunction::functionWithTitleSwitchCell(
        text(u"内部填充"_s), rectangle->isFilled(), ElementEdits::switchWriter(panel, u"isFilled"_s)));
    rows.append(KsCellFunction::functionWithTitleValueEditCell(text(u"线条宽度"_s),
        KsPanelRows::millimetres(rectangle->lineWidth()), [panel] { editRectangleLineWidth(panel); }));
    // One plain rectangle among the selected ones hides the radius row. This is stricter than the
    // dash gap of lines, where a single dashed line is enough to show the row.
    const bool allRounded = ElementEdits::all<KsRectangle>(build.label.selectedChildren(),
        [](const KsRectangle &each) { return each.rectangleType() == roundedRectangle; });
    if (allRounded) {
        rows.append(KsCellFunction::functionWithTitleValueEditCell(text(u"圆角半径"_s),
            KsPanelRows::millimetres(rectangle->cornerWidth()), [panel] { editRectangleCornerWidth(panel); }));
    }
}
