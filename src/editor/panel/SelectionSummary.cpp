/*
 * Folds the selected elements into one summary in a single loop. The fields for "all" start true
 * and are cleared by the first element that fails, and those for "any" start false and are set by
 * the first that matches.
 */
#include "editor/panel/SelectionSummary.h"

#include "document/elements/KsBarcode.h"
#include "document/elements/KsPDF417.h"
#include "document/elements/KsQRCode.h"
#include "document/elements/KsText.h"
#include "document/elements/KsTime.h"

namespace {

// The symbologies whose text has a fixed number of digits.
bool hasFixedTextLength(const KsRectObject &element)
{
    const auto *barcode = qobject_cast<const KsBarcode *>(&element);
    if (!barcode || !element.hasClassType(KsClassType::Barcode))
        return false;
    switch (barcode->encodeModeValue()) {
    case 20: // UPC-A
    case 21: // UPC-E
    case 22: // EAN-13
    case 23: // EAN-8
    case 29: // ISBN
        return true;
    default:
        return false;
    }
}

// The time test comes first, so a KsTime is refused even if it would also pass as a KsText.
bool showsTypedContent(const KsRectObject &element)
{
    if (qobject_cast<const KsTime *>(&element))
        return false;
    return qobject_cast<const KsText *>(&element) || qobject_cast<const KsBarcode *>(&element)
        || qobject_cast<const KsQRCode *>(&element) || qobject_cast<const KsPDF417 *>(&element);
}

} // namespace

SelectionSummary summarizeSelection(const QList<KsRectObject *> &selected)
{
    SelectionSummary summary;
    // An empty selection must not count as all cells, so these two turn true only when there is
    // something to check. allContent keeps its default and stays true for an empty selection.
    if (!selected.isEmpty()) {
        summary.allCells = true;
        summary.noRectangleOrTable = true;
    }
    bool first = true;
    for (const KsRectObject *element : selected) {
        const quint32 kind = quint32(element->classType().toInt());
        // The first element replaces the default mask, and later ones keep only the shared bits:
        // kinds 7 and 5 leave 5.
        summary.classMask = first ? kind : summary.classMask & kind;
        first = false;
        const auto *text = qobject_cast<const KsText *>(element);
        const bool isCell = text && text->parentTable();
        summary.anyCell = summary.anyCell || isCell;
        summary.allCells = summary.allCells && isCell;
        if (text && text->isAutoHeight()) {
            // Text at 0 or 180 degrees locks the height field, and at 90 or 270 the width field.
            // With one upright and one turned text, both are locked.
            const int turn = element->orientation();
            if (turn == 0 || turn == 180)
                summary.heightEditable = false;
            else if (turn == 90 || turn == 270)
                summary.widthEditable = false;
        }
        summary.anyFixedTextBarcode = summary.anyFixedTextBarcode || hasFixedTextLength(*element);
        summary.anyLogo = summary.anyLogo || element->hasClassType(KsClassType::Logo);
        if (element->hasClassType(KsClassType::Rectangle) || element->hasClassType(KsClassType::Table))
            summary.noRectangleOrTable = false;
        summary.allContent = summary.allContent && showsTypedContent(*element);
        summary.anyTime = summary.anyTime || qobject_cast<const KsTime *>(element);
    }
    return summary;
}
