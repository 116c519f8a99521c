/*
 * Builds the section for exact geometry: rotation, position and size. A stepper row offers two
 * edits: its buttons shift or resize the whole selection by a fixed amount through
 * KsSelectionMove, and its value opens an alert whose number goes to the label's own operations. A
 * Field value selects the matching number, nudge and exact edit, so the four rows share one
 * builder. Callbacks hold guarded pointers and check them, since they can run after the panel or
 * label is gone.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/StringFloat.h"
#include "document/elements/KsRectObject.h"
#include "document/label/KsLabel.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/panel/KsPanelRows.h"
#include "editor/panel/KsPositionSections.h"
#include "editor/panel/KsSelectionMove.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

using Panel = QPointer<KsEditLabelPropertyViewController>;
using Label = QPointer<KsLabel>;

// Every step of a stepper moves or resizes by this much, whatever the stepper's own step; the stepper
// only tells the direction.
constexpr double nudge = 0.5;

enum class Field { X, Y, Width, Height };

double valueOf(const KsRect &rect, Field field)
{
    switch (field) {
    case Field::X:
        return rect.x;
    case Field::Y:
        return rect.y;
    case Field::Width:
        return rect.width;
    case Field::Height:
        return rect.height;
    }
    // Reached only for a value outside the enumeration; the cases above all return.
    return 0;
}

void nudgeSelection(KsLabel &label, Field field, double d)
{
    // The selection is taken when the button is pressed, and the same distance is applied to it as
    // a whole, so the elements are not set to one common position.
    const QList<KsRectObject *> selected = label.selectedChildren();
    switch (field) {
    case Field::X:
        KsSelectionMove::moveBy(selected, d, 0);
        break;
    case Field::Y:
        KsSelectionMove::moveBy(selected, 0, d);
        break;
    case Field::Width:
        KsSelectionMove::resizeWidthBy(selected, d);
        break;
    case Field::Height:
        KsSelectionMove::resizeHeightBy(selected, d);
        break;
    }
}

// A typed value outside the label is refused by the label's operation, without a message.
void setExactly(KsLabel &label, Field field, double value)
{
    switch (field) {
    case Field::X:
        label.editObjectRectX(value);
        break;
    case Field::Y:
        label.editObjectRectY(value);
        break;
    case Field::Width:
        label.editObjectRectWidth(value);
        break;
    case Field::Height:
        label.editObjectRectHeight(value);
        break;
    }
}

// Describes one stepper row. The callbacks keep copies of it or of its field, because the
// temporary it is built from ends with the build.
struct Row
{
    Field field;
    QString title;
    // The exact-value alert's title.
    QString alertTitle;
    // Lower bound of the stepper: -1000 for positions, which may lie left of or above the label's
    // origin, and 0 for sizes.
    double minimum;
};

// Both pointers are dereferenced at once, so the caller must have checked them.
void editExactly(const Panel &panel, const Label &label, const Row &row)
{
    const QList<KsRectObject *> selected = label->selectedChildren();
    if (selected.isEmpty())
        return;
    // The last selected element supplies the starting number, which is why an empty selection has
    // to leave before this line. It is read from rect() now, not taken from the number displayed
    // in the row.
    const double now = valueOf(selected.last()->rect(), row.field);
    panel->showValueAlert(row.alertTitle, text(u"单位：毫米"_s), Qx::stringWithFloat(now), text(u"请输入"_s),
        QxKeyboardType::DecimalPad, [label, field = row.field](const QString &typed) {
            if (label)
                setExactly(*label, field, KsPanelRows::typedNumber(typed));
        });
}

std::shared_ptr<KsCellFunction> stepperRow(
    const Panel &panel, const Label &label, const KsRectObject &shown, const Row &row)
{
    const double built = valueOf(shown.tranRect(), row.field);
    // Only the comparison with the number from the build matters. With 12 displayed, a press up
    // delivers 14 and moves by +0.5, and a press down delivers 10 and moves by -0.5. The direction
    // is therefore right only while the row shows the current value, so rows have to be rebuilt
    // after an edit.
    return KsCellFunction::functionWithTitleStepperButtonCell(
        row.title, built, 2, row.minimum, 1000, KsPanelRows::millimetres(built),
        [label, field = row.field, built](double stepped) {
            if (label)
                nudgeSelection(*label, field, stepped < built ? -nudge : nudge);
        },
        [panel, label, row] {
            if (panel && label)
                editExactly(panel, label, row);
        });
}

} // namespace

void KsPositionSections::detailSection(KsPanelBuild &build)
{
    const Panel panel(&build.panel);
    const Label label(&build.label);
    // Precondition: the build has a representative element. It is dereferenced here without a
    // check.
    const KsRectObject &shown = *build.representative;
    KsFunctionTree &section = build.addSection(text(u"详细"_s));
    QList<std::shared_ptr<KsCellFunction>> &rows = section.children();

    if (build.summary.noRectangleOrTable) {
        const QVariantList turns { u"0°"_s, u"90°"_s, u"180°"_s, u"270°"_s };
        // Segments and angles convert by 90 both ways: 270 degrees selects segment 3, and tapping
        // segment 3 sets 270.
        rows.append(KsCellFunction::functionWithTitleSegmentCell(
            text(u"旋转角度"_s), turns, shown.orientation() / 90, [label](int index) {
                if (label)
                    label->editObjectOrientation(index * 90);
            }));
    }
    rows.append(
        stepperRow(panel, label, shown, { Field::X, text(u"位置-左"_s), text(u"到标签左边界的距离"_s), -1000 }));
    rows.append(
        stepperRow(panel, label, shown, { Field::Y, text(u"位置-上"_s), text(u"到标签顶部边界的距离"_s), -1000 }));
    if (build.summary.widthEditable)
        rows.append(stepperRow(panel, label, shown, { Field::Width, text(u"位置-宽"_s), text(u"宽度"_s), 0 }));
    if (build.summary.heightEditable)
        rows.append(stepperRow(panel, label, shown, { Field::Height, text(u"位置-高"_s), text(u"高度"_s), 0 }));
}
