#pragma once

#include "base/spreadsheet/SheetRead.h"

#include <QByteArray>
#include <QString>

// Reads comma-separated text into one sheet named after the file. Fields follow RFC 4180: quoted fields
// may hold commas, quotes ("") and line ends; lines end with CR LF or LF. Stateless.
class CsvSheetReader
{
public:
    static SheetRead read(const QString &path);
    static SheetRead readBytes(const QByteArray &bytes, const QString &sheetName);
};
