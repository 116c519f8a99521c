// Printer replies of any bytes, delivered in chunks whose sizes the input chooses.

#include "../FuzzQuiet.h"
#include "printer/protocol/QxPrinterDataParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceLogs();
    return 0;
}

// The first byte sets the chunk size (1 to 16), so that every split of a reply is reached; the handler
// reads each value as the engine does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype chunkSize = qsizetype(data[0] % 16) + 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QxPrinterDataParser parser;
    int replies = 0;
    parser.didParsedPrinterDataHandler([&](quint8, const QVariant &value) {
        (void)value.toString();
        (void)value.toList();
        ++replies;
    });
    for (qsizetype at = 0; at < bytes.size(); at += chunkSize)
        parser.parseData(bytes.mid(at, chunkSize));
    if (replies > bytes.size())
        __builtin_trap();
    return 0;
}
