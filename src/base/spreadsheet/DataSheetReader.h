#pragma once

#include "base/spreadsheet/SheetRead.h"

#include <QString>

// Reads the app's own ".data" form: the JSON text of one sheet dictionary. Stateless.
class DataSheetReader
{
public:
    // A missing or empty file gives no dictionary; a text that is not a JSON object an empty one.
    static SheetRead read(const QString &path);
};
