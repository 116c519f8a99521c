/*
 * Filters and sorts discovered printers and pairs them with stored records to form rows. The
 * functions keep no state and take the scanned lists by value, so removing and sorting leave the
 * caller's list as it was. What identifies a printer depends on its kind: the UUID for Bluetooth,
 * the name for Wi-Fi, and name, address and port for a shared one.
 */
#include "printing/printers/PrinterListContents.h"

#include <algorithm>

namespace {

// Removes at most one entry: a second match stays in the list, and without a match nothing
// changes.
template<typename Same> void removeFirst(QList<QxPrinter> &printers, Same same)
{
    const auto found = std::find_if(printers.begin(), printers.end(), same);
    if (found != printers.end())
        printers.erase(found);
}

// Names compare by their UTF-16 code units; equal ones keep the order discovery gave.
void sortByName(QList<QxPrinter> &printers)
{
    std::stable_sort(
        printers.begin(), printers.end(), [](const QxPrinter &a, const QxPrinter &b) { return a.name() < b.name(); });
}

} // namespace

namespace Ks {

QList<QxPrinter> foundBLEPrinters(QList<QxPrinter> scanned, const std::optional<QxPrinter> &connected)
{
    if (connected)
        removeFirst(scanned, [&](const QxPrinter &p) { return p.UUID() == connected->UUID(); });
    sortByName(scanned);
    return scanned;
}

QList<QxPrinter> foundWiFiPrinters(QList<QxPrinter> scanned, const std::optional<QxPrinter> &connected)
{
    if (connected)
        removeFirst(scanned, [&](const QxPrinter &p) { return p.name() == connected->name(); });
    sortByName(scanned);
    return scanned;
}

QList<QxPrinter> foundPCPrinters(QList<QxPrinter> scanned, const std::optional<QxPrinter> &connected)
{
    if (connected)
        removeFirst(scanned, [&](const QxPrinter &p) { return isSamePCPrinter(p, *connected); });
    std::stable_sort(scanned.begin(), scanned.end(), [](const QxPrinter &a, const QxPrinter &b) {
        // Pairs compare the computer first and the name only on a tie: printer Z on computer A
        // comes before printer A on computer B.
        return std::pair(a.pcName(), a.name()) < std::pair(b.pcName(), b.name());
    });
    return scanned;
}

PrinterRow bluetoothRow(const QxPrinter &found, const QList<QxPrinter> &recent)
{
    for (const QxPrinter &stored : recent) {
        if (stored.UUID() == found.UUID()) {
            // A copy, so renaming it does not alter the stored record. A printer renamed since it
            // was stored still matches by UUID and shows its new name.
            QxPrinter shown = stored;
            shown.setName(found.name());
            return { PrinterCellKind::Connected, shown, found };
        }
    }
    return { PrinterCellKind::Unconnected, found, found };
}

PrinterRow wifiRow(const QxPrinter &found, const QList<QxPrinter> &recent)
{
    for (const QxPrinter &stored : recent) {
        // The first record of that name wins. The names are equal already, so unlike in
        // bluetoothRow() none has to be carried over.
        if (stored.name() == found.name())
            return { PrinterCellKind::Connected, stored, found };
    }
    return { PrinterCellKind::Unconnected, found, found };
}

bool isSamePCPrinter(const QxPrinter &printer, const QxPrinter &other)
{
    return printer.name() == other.name() && printer.socketAddress() == other.socketAddress()
        && printer.socketPort() == other.socketPort();
}

} // namespace Ks
