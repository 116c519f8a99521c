#pragma once

#include "editor/panel/KsPanelBuild.h"

// The sections of property mode with nothing selected: the label's own properties. One file each.
namespace KsLabelSections {

void labelPropertiesSection(KsPanelBuild &build);
void flagLabelSection(KsPanelBuild &build);
void backgroundImageSection(KsPanelBuild &build);
void labelDataSection(KsPanelBuild &build);
void printParametersSection(KsPanelBuild &build);
void otherParametersSection(KsPanelBuild &build);

// In display order.
inline const KsPanelSection all[] = { labelPropertiesSection, flagLabelSection, backgroundImageSection,
    labelDataSection, printParametersSection, otherParametersSection };

} // namespace KsLabelSections
