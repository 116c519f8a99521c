// A firmware package of any bytes, read for a printer whose flags the package's own hardware line may name.

#include "../FuzzQuiet.h"
#include "printing/firmware/FirmwarePackage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Ks::FirmwarePackageRead read = Ks::readFirmwarePackage(bytes, QStringLiteral("00000030"));
    if (!read.package)
        return 0;
    // Each packet is framed, the total is their sum, and there is a version to check the printer against.
    qint64 total = 0;
    for (const QByteArray &packet : read.package->packets) {
        if (packet.size() < 3 || packet.front() != '\x1F' || packet.back() != '\x88')
            __builtin_trap();
        total += packet.size();
    }
    if (total != read.package->total || read.package->expectedVersion.isEmpty())
        __builtin_trap();
    return 0;
}
