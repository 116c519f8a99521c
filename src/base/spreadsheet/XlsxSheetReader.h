#pragma once

#include "base/spreadsheet/SheetRead.h"

#include <QString>

// Reads an xlsx workbook that the checked unpacker has unpacked into a folder: each worksheet file in
// turn, its name found through the workbook's relationships, cells streamed so that large sheets fit in
// memory, numbers rendered by their number formats, and pictures moved out to a folder of the caller's
// choice with their top-left cells naming them. Stateless.
class XlsxSheetReader
{
public:
    // imageFolder empty: pictures stay where they are, their cells are named all the same.
    static SheetRead readUnpacked(const QString &folder, const QString &imageFolder);
};
