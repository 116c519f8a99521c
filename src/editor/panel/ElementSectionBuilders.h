#pragma once

#include "editor/panel/KsPanelBuild.h"

// The builders of the element sections, one concern to a file, each appending its section when the
// selection summary asks for it. KsElementSections lists them in display order.
namespace KsElementSections {

void dateTimeSection(KsPanelBuild &build);
void contentDataSection(KsPanelBuild &build);
void textSection(KsPanelBuild &build);
void barcodeSection(KsPanelBuild &build);
void fontSection(KsPanelBuild &build);
void qrCodeSection(KsPanelBuild &build);
void imageSection(KsPanelBuild &build);
void lineSection(KsPanelBuild &build);
void rectangleSection(KsPanelBuild &build);
void tableSection(KsPanelBuild &build);
void printedSection(KsPanelBuild &build);
void propertyTableCellSection(KsPanelBuild &build);

} // namespace KsElementSections
