#include "KsSimPrivateBus.h"
#include "KsSimThread.h"
#include "PrinterScreenFixture.h"
#include "printing/printers/KsPrinterTableViewCell.h"
#include "printing/printers/KsPrinterViewController.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The printer screen with Bluetooth through the simulator posing as BlueZ on a bus of its own; each case runs
// in a process of its own, as Qt Bluetooth reads the bus's address once.
class BluetoothList : public PrinterScreens
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.start());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
        QxPrinterHelper::setPrinterUUID({});
        QxPrinterHelper::setPrinterName({});
    }

    void TearDown() override
    {
        QxPrinterHelper::setHooks({});
        driver.window().navigationController()->popToRootViewController();
        driver.settle();
        QxPrinterHelper::releaseHelper();
        blePrinter.reset();
    }

    void startBLEPrinter()
    {
        blePrinter.emplace();
        bool started = false;
        blePrinter->run([&](KsPrinterSimulator &sim) { started = sim.startBlueZ(bus.address()); });
        ASSERT_TRUE(started);
    }

    const KsPrinterTableViewCell *row(const QString &name) const
    {
        return qobject_cast<const KsPrinterTableViewCell *>(driver.find(name));
    }

    QString rowPrinter(const QString &name) const
    {
        const auto *cell = row(name);
        const auto *label = cell ? cell->findChild<QLabel *>(u"labelName"_s) : nullptr;
        return label ? label->text() : QString();
    }

    KsSimPrivateBus bus;
    std::optional<KsSimThread> blePrinter;
};

} // namespace

TEST_F(BluetoothList, FindsTheSimulatedPrinterWithItsSignalAndConnectsIt)
{
    startBLEPrinter();
    const QString name = KsSimPrinterConfig().name;
    QxPrinterHelper::initHelper();
    push(new KsPrinterViewController);
    driver.click(u"buttonBLE"_s);
    ASSERT_TRUE(waitFor([&] { return rowPrinter(u"printerRow1_0"_s) == name; }, 20));
    ASSERT_TRUE(waitFor([&] { return row(u"printerRow1_0"_s)->findChild<QLabel *>(u"imageViewSign"_s)->isVisible(); }))
        << "a printer this scan reported shows its signal";

    driver.click(u"printerRow1_0"_s);
    ASSERT_TRUE(waitFor([&] { return driver.screen() == root; }, 20)) << "the printer screen closes";
    ASSERT_TRUE(QxPrinterHelper::currentConnectingBLEPrinter());
    EXPECT_EQ(QxPrinterHelper::currentConnectingBLEPrinter()->name(), name);

    push(new KsPrinterViewController);
    ASSERT_TRUE(waitFor([&] { return rowPrinter(u"printerRow0_0"_s) == name; }, 20));
    EXPECT_EQ(row(u"printerRow0_0"_s)->kind(), Ks::PrinterCellKind::Connected);
    EXPECT_FALSE(row(u"printerRow0_0"_s)->findChild<QLabel *>(u"imageViewSign"_s)->isVisible())
        << "the connected printer shows no signal";
    EXPECT_EQ(row(u"printerRow1_0"_s), nullptr) << "nor is it among those found";
}

// The Wi-Fi link gives way; the Bluetooth printer is connected when the list's next scan reports it.
TEST_F(BluetoothList, ABluetoothPrinterTappedWhileAWiFiPrinterIsConnectedTakesItsPlace)
{
    startBLEPrinter();
    KsSimPrinterConfig wifi;
    wifi.name = u"KS-W1-223056789"_s;
    // As the app's own disconnect does: the printer that the user let go is not connected again by itself.
    QxPrinterHelper::Hooks hooks;
    hooks.didDisconnectWiFiPrinter = [] { QxPrinterHelper::setPrinterName({}); };
    QxPrinterHelper::setHooks(std::move(hooks));
    startWiFiPrinter(wifi);
    ASSERT_TRUE(connectWiFiPrinter());
    ASSERT_TRUE(waitFor([&] { return !driver.hud().shown; })) << "the connection's HUD has gone";
    const QString name = KsSimPrinterConfig().name;
    push(new KsPrinterViewController);
    driver.click(u"buttonBLE"_s);
    ASSERT_TRUE(waitFor([&] { return rowPrinter(u"printerRow1_0"_s) == name; }, 20));

    driver.click(u"printerRow1_0"_s);
    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::currentConnectingWiFiPrinter(); }, 20));
    ASSERT_TRUE(waitFor([&] { return driver.screen() == root; }, 20)) << "closed once the printer connected";
    ASSERT_TRUE(QxPrinterHelper::currentConnectingBLEPrinter());
    EXPECT_EQ(QxPrinterHelper::currentConnectingBLEPrinter()->name(), name);
    EXPECT_FALSE(QxPrinterHelper::currentConnectingWiFiPrinter());
}
