/*
 * Fills the layout section with buttons that call alignment operations of the label directly. The
 * number of selected elements, read while the section is built, decides which rows appear: one
 * element gets the centring row only, two also get both edge alignment rows, and three or more get
 * the spacing row as well.
 */
#include "base/foundation/QxLanguage.h"
#include "document/label/KsLabel.h"
#include "editor/panel/KsPanelRows.h"
#include "editor/panel/KsPositionSections.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

using Label = QPointer<KsLabel>;
using Operation = void (KsChildrenLabel::*)();

// Wraps an operation without arguments as a button callback. The label is tested when the button
// is pressed, not when the row is built, so a press after the label is gone does nothing. The
// member pointer needs the raw pointer from data().
KsCellFunction::Block run(const Label &label, Operation operation)
{
    return [label, operation] {
        if (label)
            (label.data()->*operation)();
    };
}

} // namespace

void KsPositionSections::layoutSection(KsPanelBuild &build)
{
    const Label label(&build.label);
    const qsizetype count = build.label.selectedChildren().size();
    KsFunctionTree &section = build.addSection(text(u"布局"_s));
    QList<std::shared_ptr<KsCellFunction>> &rows = section.children();

    rows.append(KsPanelRows::twoButtonRow(text(u"水平位置居中"_s), true,
        run(label, &KsChildrenLabel::aligneObjectHorAlignmentLabelCenter), text(u"垂直位置居中"_s), true,
        run(label, &KsChildrenLabel::aligneObjectVerAlignmentLabelCenter)));
    // Two elements have a single gap between them, so there is nothing to even out below three.
    if (count >= 3) {
        rows.append(KsPanelRows::twoButtonRow(text(u"相同水平间距"_s), true,
            run(label, &KsChildrenLabel::aligneObjectHorAlignmentGapAver), text(u"相同垂直间距"_s), true,
            run(label, &KsChildrenLabel::aligneObjectVerAlignmentGapAver)));
    }
    if (count >= 2) {
        rows.append(KsPanelRows::threeButtonRow(text(u"左对齐"_s), true,
            run(label, &KsChildrenLabel::aligneObjectHorAlignmentLeft), text(u"水平中齐"_s), true,
            run(label, &KsChildrenLabel::aligneObjectHorAlignmentCenter), text(u"右对齐"_s), true,
            run(label, &KsChildrenLabel::aligneObjectHorAlignmentRight)));
        rows.append(KsPanelRows::threeButtonRow(text(u"上对齐"_s), true,
            run(label, &KsChildrenLabel::aligneObjectVerAlignmentTop), text(u"垂直中齐"_s), true,
            run(label, &KsChildrenLabel::aligneObjectVerAlignmentCenter), text(u"下对齐"_s), true,
            run(label, &KsChildrenLabel::aligneObjectVerAlignmentBottom)));
    }
}
