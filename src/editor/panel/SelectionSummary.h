#pragma once

#include "document/elements/KsClassType.h"

#include <QList>

class KsRectObject;

// What the property panel needs to know about the selected elements, worked out in one pass at the start of
// every build of the panel and dropped after it. The sections choose themselves and their rows by it.
struct SelectionSummary
{
    // The kind bits that every selected element has; 1 when nothing is selected.
    quint32 classMask = 1;
    // Some selected element is a table cell.
    bool anyCell = false;
    // Something is selected and every selected element is a table cell.
    bool allCells = false;
    // No selected text follows its height (upright) or its width (turned).
    bool heightEditable = true;
    bool widthEditable = true;
    // Some selected barcode has a symbology of a fixed text length (UPC-A, UPC-E, EAN-13, EAN-8, ISBN).
    bool anyFixedTextBarcode = false;
    bool anyLogo = false;
    // Something is selected and no selected element is a rectangle or a table.
    bool noRectangleOrTable = false;
    // Every selected element shows a typed content: a text that is no date, a barcode, a QR or PDF417 code.
    bool allContent = true;
    bool anyTime = false;

    bool hasClass(KsClassType type) const { return (classMask & quint32(type)) != 0; }
};

// The summary of the selection, given in selection order.
SelectionSummary summarizeSelection(const QList<KsRectObject *> &selected);
