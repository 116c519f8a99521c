#pragma once

#include "base/spreadsheet/SheetRead.h"

#include <QByteArray>
#include <QString>

// Reads an xls workbook (BIFF5 or BIFF8 in an OLE2 container) into one sheet dictionary: every worksheet,
// every cell of its used rectangle, number cells rendered by their number formats, texts as written.
// Stateless.
class XlsSheetReader
{
public:
    // A file that cannot be read gives the sheet count 0.
    static SheetRead read(const QString &path);
    static SheetRead readBytes(const QByteArray &bytes);
};
