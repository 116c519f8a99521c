// Comma-separated text of any bytes.

#include "FuzzQuiet.h"
#include "base/spreadsheet/CsvSheetReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SheetRead read = CsvSheetReader::readBytes(
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), QStringLiteral("f"));
    // CSV text has no sheets of its own, so a successful load must report a count of exactly 1.
    // The dictionary is read only when the load succeeded.
    if (read.loaded && read.dictionary->text(SheetDictionary::sheetCountKey()) != QStringLiteral("1"))
        __builtin_trap();
    return 0;
}
