// A property list of any bytes. Whatever reads must write, and what it writes must read back to the same
// document.

#include "FuzzQuiet.h"
#include "base/foundation/PropertyList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<QVariant> value
        = Qx::propertyListValue(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!value)
        return 0;
    const std::optional<QByteArray> written = Qx::propertyListData(*value);
    if (!written)
        __builtin_trap();
    const std::optional<QVariant> again = Qx::propertyListValue(*written);
    if (!again || Qx::propertyListData(*again) != written)
        __builtin_trap();
    return 0;
}
