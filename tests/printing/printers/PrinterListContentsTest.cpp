#include "printing/printers/PrinterListContents.h"

#include "support/KsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

QxPrinter ble(const QString &name, const QString &UUID)
{
    return QxPrinter::printerWithName(name, UUID, {});
}

QxPrinter pc(const QString &pcName, const QString &name, const QString &address, quint16 port)
{
    QxPrinter printer = QxPrinter::printerWithName(name, {}, {});
    printer.setPcName(pcName);
    printer.setSocketAddress(address);
    printer.setSocketPort(port);
    printer.setIsPCPrinter(true);
    return printer;
}

QStringList names(const QList<QxPrinter> &printers)
{
    QStringList shown;
    for (const QxPrinter &printer : printers)
        shown.append(printer.pcName().isEmpty() ? printer.name() : printer.pcName() + u'/' + printer.name());
    return shown;
}

} // namespace

TEST(PrinterListContents, TheConnectedPrinterIsListedOnlyAsConnected)
{
    const QList<QxPrinter> found { ble(u"KS-C"_s, u"3"_s), ble(u"KS-A"_s, u"1"_s), ble(u"KS-B"_s, u"2"_s) };
    EXPECT_THAT(names(Ks::foundBLEPrinters(found, std::nullopt)), ElementsAre(u"KS-A"_s, u"KS-B"_s, u"KS-C"_s));
    // By UUID over Bluetooth, whatever the name.
    EXPECT_THAT(names(Ks::foundBLEPrinters(found, ble(u"renamed"_s, u"2"_s))), ElementsAre(u"KS-A"_s, u"KS-C"_s));
    // By name over Wi-Fi.
    EXPECT_THAT(names(Ks::foundWiFiPrinters(found, ble(u"KS-C"_s, {}))), ElementsAre(u"KS-A"_s, u"KS-B"_s));

    // A shared printer by name, address and port: the same printer on another computer stays.
    const QList<QxPrinter> shared { pc(u"PC-2"_s, u"KS-A"_s, u"10.0.0.2"_s, 9100),
        pc(u"PC-1"_s, u"KS-B"_s, u"10.0.0.1"_s, 9100), pc(u"PC-1"_s, u"KS-A"_s, u"10.0.0.1"_s, 9100) };
    EXPECT_THAT(
        names(Ks::foundPCPrinters(shared, std::nullopt)), ElementsAre(u"PC-1/KS-A"_s, u"PC-1/KS-B"_s, u"PC-2/KS-A"_s));
    EXPECT_THAT(names(Ks::foundPCPrinters(shared, pc({}, u"KS-A"_s, u"10.0.0.1"_s, 9100))),
        ElementsAre(u"PC-1/KS-B"_s, u"PC-2/KS-A"_s));
    EXPECT_THAT(names(Ks::foundPCPrinters(shared, pc({}, u"KS-A"_s, u"10.0.0.1"_s, 9101))).size(), 3)
        << "another port is another printer";
}

TEST(PrinterListContents, AKnownPrinterShowsItsStoredCardUnderTheNameJustFound)
{
    QxPrinter stored = ble(u"KS-OLD"_s, u"1"_s);
    stored.setSoftVersion(u"1.0.3"_s);
    stored.setConnectDate(QDateTime(QDate(2026, 2, 1), QTime(8, 30)));
    const QList<QxPrinter> recent { ble(u"KS-X"_s, u"9"_s), stored };

    const Ks::PrinterRow known = Ks::bluetoothRow(ble(u"KS-NEW"_s, u"1"_s), recent);
    EXPECT_EQ(known.kind, Ks::PrinterCellKind::Connected);
    EXPECT_EQ(known.printer.name(), u"KS-NEW"_s);
    EXPECT_EQ(known.printer.softVersion(), u"1.0.3"_s);
    EXPECT_EQ(known.printer.connectDate(), stored.connectDate());
    EXPECT_EQ(known.found.softVersion(), QString()) << "a tap connects the record found";
    EXPECT_EQ(Ks::bluetoothRow(ble(u"KS-NEW"_s, u"2"_s), recent).kind, Ks::PrinterCellKind::Unconnected);

    // Over Wi-Fi a printer is known by its name.
    EXPECT_EQ(Ks::wifiRow(ble(u"KS-OLD"_s, {}), recent).printer.softVersion(), u"1.0.3"_s);
    EXPECT_EQ(Ks::wifiRow(ble(u"KS-NEW"_s, {}), recent).kind, Ks::PrinterCellKind::Unconnected);
}
