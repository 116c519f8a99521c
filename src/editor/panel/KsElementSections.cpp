#include "editor/panel/KsElementSections.h"

// The element sections are added here as they are built, in the order the panel shows them: date and time,
// data content, cell, text, barcode, font, QR code, picture and logo, line, rectangle, table, other.
namespace KsElementSections {

QList<KsPanelSection> propertySections()
{
    return {};
}

void tableCellSection(KsPanelBuild &, const QVariant &)
{ }

} // namespace KsElementSections
