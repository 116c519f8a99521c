#pragma once

#include "editor/panel/KsPanelBuild.h"

// Position-and-size mode: where the selection lies, its size and turn, and its alignment. One file each.
namespace KsPositionSections {

void fineTuneSection(KsPanelBuild &build);
void detailSection(KsPanelBuild &build);
void layoutSection(KsPanelBuild &build);

// The sections this mode shows for the selection: none without an element with a frame, or for a mix of
// table cells and other elements; only the cell section for table cells; else the three above.
void build(KsPanelBuild &build);

} // namespace KsPositionSections
