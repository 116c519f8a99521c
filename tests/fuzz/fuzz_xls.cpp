// Any bytes as an xls file: the OLE2 container, then the BIFF records and number formats inside.

#include "FuzzQuiet.h"
#include "base/spreadsheet/XlsSheetReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SheetRead read = XlsSheetReader::readBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!read.dictionary)
        __builtin_trap();
    return 0;
}
