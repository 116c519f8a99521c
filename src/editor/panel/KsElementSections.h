#pragma once

#include "editor/panel/KsPanelBuild.h"

// The sections of the selected elements in property mode, and the table cell section that
// position-and-size mode shows as well. Defined with the element sections (KsElementSections.cpp).
namespace KsElementSections {

// In display order; each section decides by the summary whether it shows.
QList<KsPanelSection> propertySections();
// The cell section with the footer given (none in property mode).
void tableCellSection(KsPanelBuild &build, const QVariant &footer);

} // namespace KsElementSections
