/*
 * Lists the builders for selected elements; their order here is the order of the sections in the
 * panel.
 */
#include "editor/panel/KsElementSections.h"

#include "editor/panel/ElementSectionBuilders.h"

namespace KsElementSections {

QList<KsPanelSection> propertySections()
{
    return { dateTimeSection, contentDataSection, propertyTableCellSection, textSection, barcodeSection, fontSection,
        qrCodeSection, imageSection, lineSection, rectangleSection, tableSection, printedSection };
}

} // namespace KsElementSections
