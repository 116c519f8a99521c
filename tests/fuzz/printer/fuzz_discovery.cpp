// Discovery answers of any bytes, as a printer's or a computer's datagram.

#include "../FuzzQuiet.h"
#include "printer/wifi/WiFiDiscovery.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto reply = Qx::readWiFiDiscoveryReply(datagram, QStringLiteral("127.0.0.1"), 9100);
    if (reply && reply->kind == Qx::WiFiDiscoveryReply::Kind::Printer && reply->printers.size() != 1)
        __builtin_trap();
    return 0;
}
