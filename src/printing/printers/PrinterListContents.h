#pragma once

#include "printer/protocol/QxPrinter.h"

#include <QList>

#include <optional>

// What the printer lists show, worked out from what discovery found, the connected printer and the recent
// printers of the configuration store: plain functions, so that the list screens only place rows.
namespace Ks {

// How a printer row looks: the full card of a known printer, one line for a printer never connected, or
// the card of a printer that a computer shares.
enum class PrinterCellKind { Connected, Unconnected, Pc };

struct PrinterRow
{
    PrinterCellKind kind = PrinterCellKind::Unconnected;
    // What the row shows.
    QxPrinter printer;
    // What discovery reported, which a tap connects: a stored record may hold an old address.
    QxPrinter found;
};

// The found Bluetooth printers but the connected one (by UUID), by name.
QList<QxPrinter> foundBLEPrinters(QList<QxPrinter> scanned, const std::optional<QxPrinter> &connected);
// The found Wi-Fi printers but the connected one (by name), by name.
QList<QxPrinter> foundWiFiPrinters(QList<QxPrinter> scanned, const std::optional<QxPrinter> &connected);
// The found PC printers but the connected one (by name, address and port), by computer, then by name.
QList<QxPrinter> foundPCPrinters(QList<QxPrinter> scanned, const std::optional<QxPrinter> &connected);

// A found Bluetooth printer that is among the recent ones shows the stored record under the name just
// found; any other shows the record found.
PrinterRow bluetoothRow(const QxPrinter &found, const QList<QxPrinter> &recent);
// A found Wi-Fi printer that is among the recent ones (by name) shows the stored record.
PrinterRow wifiRow(const QxPrinter &found, const QList<QxPrinter> &recent);

// The same PC printer: name, address and port.
bool isSamePCPrinter(const QxPrinter &printer, const QxPrinter &other);

} // namespace Ks
