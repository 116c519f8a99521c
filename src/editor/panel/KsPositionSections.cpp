#include "editor/panel/KsPositionSections.h"

#include "editor/panel/KsElementSections.h"

using namespace Qt::StringLiterals;

void KsPositionSections::build(KsPanelBuild &build)
{
    if (!build.representative || !build.summary.hasClass(KsClassType::RectObject))
        return;
    if (build.summary.allCells) {
        // Room below the last row, so that the rows stay clear of the editor's bottom edge.
        KsElementSections::tableCellSection(build, u"\n\n\n\n\n\n\n\n"_s);
        return;
    }
    if (build.summary.anyCell)
        return;
    fineTuneSection(build);
    detailSection(build);
    layoutSection(build);
}
