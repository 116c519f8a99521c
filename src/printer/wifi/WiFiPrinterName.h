#pragma once

#include <QString>

namespace Qx {

// Whether the name has the form of the maker's Wi-Fi printers (the names they announce, and the networks
// they open themselves): after the last "-" at least nine decimal digits, the fifth of them 5 or more. A
// test of form only.
bool isMyWiFiPrinterName(const QString &name);

} // namespace Qx
