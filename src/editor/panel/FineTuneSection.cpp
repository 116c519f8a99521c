/*
 * Builds the section with the arrow pad, which shows two corners of the representative's frame and
 * moves the whole selection by a fixed distance per tap.
 */
#include "base/foundation/QxLanguage.h"
#include "document/elements/KsRectObject.h"
#include "document/label/KsLabel.h"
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

// One tap of an arrow moves the selection this far, with no bound.
constexpr double arrowStep = 0.5;

} // namespace

void KsPositionSections::fineTuneSection(KsPanelBuild &build)
{
    const QPointer<KsLabel> label(&build.label);
    const KsRect rect = build.representative->rect();
    const QString leftTop = KsPanelRows::formatted(u"(%.2f, %.2f)\n"_s, rect.x, rect.y) + text(u"左上角位置"_s);
    // The opposite corner is derived: x 10 with width 30 shows 40.
    const QString rightBottom = text(u"右下角位置"_s) + u'\n'
        + KsPanelRows::formatted(u"(%.2f, %.2f)"_s, rect.x + rect.width, rect.y + rect.height);
    // Makes one callback per direction. The selection is read on the tap, so it need not be the
    // one displayed at build time.
    const auto move = [label](double dx, double dy) {
        return [label, dx, dy] {
            if (label)
                KsSelectionMove::moveBy(label->selectedChildren(), dx, dy);
        };
    };
    KsFunctionTree &section = build.addSection(text(u"位置微调"_s));
    // The callbacks go in the order left, up, right, down; y grows downwards.
    section.children().append(KsCellFunction::functionWithFrameCell(
        leftTop, rightBottom, move(-arrowStep, 0), move(0, -arrowStep), move(arrowStep, 0), move(0, arrowStep)));
}
