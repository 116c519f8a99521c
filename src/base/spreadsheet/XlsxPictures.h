#pragma once

#include "base/spreadsheet/SheetDictionary.h"

#include <QHash>
#include <QString>

// The pictures anchored in the drawings of an unpacked xlsx: each is moved to the picture folder as
// "<workbook>.xlsx.<media file>", and the cell under its top-left corner names that file. Stateless;
// part of the xlsx reader.
class XlsxPictures
{
public:
    // sheetOfDrawing: the drawing file name that each worksheet names, to that sheet's number.
    static void place(const QString &folder, const QHash<QString, int> &sheetOfDrawing, const QString &imageFolder,
        SheetDictionary &dictionary);
};
