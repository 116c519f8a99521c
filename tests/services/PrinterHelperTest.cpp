#include "KsPrinterSimulator.h"
#include "KsSimPrivateBus.h"
#include "KsSimThread.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "document/label/KsLabelEnvironment.h"
#include "printer/engine/PrinterNotifications.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsPrinterHelper.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Bluetooth goes to the simulator posing as BlueZ on a private bus, the network stays on the loopback.
class PrinterHelper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.start());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
        QFile settings(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[network]\nloopbackOnly=true\n");
        settings.close();
        QxSettings::reload();
        KsBaseHelper::setLaunchValues();
        QxNotificationCenter::defaultCenter().observe(
            kDidConnectedPrinterNotification, &observer, [this](const QVariant &) { ++connections; });
    }

    void TearDown() override
    {
        QxPrinterHelper::releaseHelper();
        wifiPrinter.reset();
        blePrinter.reset();
        QFile::remove(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
        QxSettings::reload();
    }

    void startPrinters(const KsSimPrinterConfig &wifi)
    {
        blePrinter.emplace(KsSimPrinterConfig {});
        bool started = false;
        blePrinter->run([&](KsPrinterSimulator &sim) { started = sim.startBlueZ(bus.address()); });
        ASSERT_TRUE(started);
        wifiPrinter = std::make_unique<KsPrinterSimulator>(wifi);
        ASSERT_TRUE(wifiPrinter->listen(KsPrinterSimulator::Role::Printer, 0, 0));
        QxPrinterHelper::setWiFiPorts({ wifiPrinter->discoveryPort(), 0, 0 });
    }

    // Waits until the connection has been heard by everyone, this helper included.
    [[nodiscard]] bool connectedTo(const std::function<void()> &connect)
    {
        const int before = connections;
        connect();
        return QTest::qWaitFor([&] { return connections > before; }, 20000);
    }

    KsSimPrivateBus bus;
    std::optional<KsSimThread> blePrinter;
    std::unique_ptr<KsPrinterSimulator> wifiPrinter;
    QObject observer;
    int connections = 0;
};

} // namespace

// A Wi-Fi printer taking over from a Bluetooth one ends the Bluetooth link and leaves only the Wi-Fi
// printer to be reconnected at the next start; labels then draw at its resolution.
TEST_F(PrinterHelper, APrinterOnTheOtherTransportEndsTheFirstLinkAndIsTheOnlyOneRemembered)
{
    KsSimPrinterConfig wifi;
    wifi.name = u"KS-W3-123056042"_s;
    wifi.dpi = 300;
    wifi.headWidth = 832;
    startPrinters(wifi);
    KsPrinterHelper::initHelper();

    ASSERT_TRUE(QTest::qWaitFor([] { return !KsPrinterHelper::scanedBLEPrinters().isEmpty(); }, 20000));
    ASSERT_TRUE(connectedTo([] { KsPrinterHelper::connectBLEPrinter(KsPrinterHelper::scanedBLEPrinters().first()); }));
    const QString bleUUID = KsPrinterHelper::currentConnectingBLEPrinter()->UUID();
    EXPECT_FALSE(bleUUID.isEmpty());
    EXPECT_EQ(KsConfigHelper::lastConnectedPrinterUUID(), bleUUID);
    ASSERT_EQ(KsConfigHelper::connectedBLEPrinterArray().size(), 1);
    EXPECT_EQ(KsLabelEnvironment::installed()->printerDPI(), 203);

    ASSERT_TRUE(QTest::qWaitFor([] { return !KsPrinterHelper::scanedWiFiPrinters().isEmpty(); }, 20000));
    ASSERT_TRUE(
        connectedTo([] { KsPrinterHelper::connectWiFiPrinter(KsPrinterHelper::scanedWiFiPrinters().first()); }));
    EXPECT_TRUE(QTest::qWaitFor([] { return !KsPrinterHelper::currentConnectingBLEPrinter(); }, 20000));
    EXPECT_EQ(KsConfigHelper::lastConnectedPrinterName(), u"KS-W3-123056042"_s);
    EXPECT_TRUE(KsConfigHelper::lastConnectedPrinterUUID().isEmpty());
    ASSERT_EQ(KsConfigHelper::connectedWiFiPrinterArray().size(), 1);
    EXPECT_EQ(KsConfigHelper::connectedWiFiPrinterArray().first().name(), u"KS-W3-123056042"_s);
    EXPECT_EQ(KsLabelEnvironment::installed()->printerDPI(), 300);
    EXPECT_EQ(KsLabelEnvironment::installed()->tint(), QColor(0x3b, 0xb3, 0xc3));

    // The user's own disconnect forgets the printer; the last one seen stays the resolution labels use.
    KsPrinterHelper::disconnectWiFiPrinter();
    EXPECT_TRUE(KsConfigHelper::lastConnectedPrinterName().isEmpty());
}

// The printer used yesterday is on Wi-Fi, and today the user picks a Bluetooth printer before the Wi-Fi one is
// switched on. Once it answers, it is not connected by itself in place of the user's choice.
TEST_F(PrinterHelper, APrinterChosenOnOneTransportIsNotReplacedByTheLastOneOfTheOther)
{
    blePrinter.emplace(KsSimPrinterConfig {});
    bool started = false;
    blePrinter->run([&](KsPrinterSimulator &sim) { started = sim.startBlueZ(bus.address()); });
    ASSERT_TRUE(started);
    // Where the Wi-Fi printer will listen once it is on.
    QUdpSocket reserved;
    ASSERT_TRUE(reserved.bind(QHostAddress::LocalHost, 0));
    const quint16 discoveryPort = reserved.localPort();
    reserved.close();
    QxPrinterHelper::setWiFiPorts({ discoveryPort, 0, 0 });
    const QString yesterday = KsSimPrinterConfig {}.name;
    KsConfigHelper::setLastConnectedPrinterName(yesterday);
    KsPrinterHelper::initHelper();
    KsPrinterHelper::setPrinterName(KsConfigHelper::lastConnectedPrinterName());

    ASSERT_TRUE(QTest::qWaitFor([] { return !KsPrinterHelper::scanedBLEPrinters().isEmpty(); }, 20000));
    ASSERT_TRUE(connectedTo([] { KsPrinterHelper::connectBLEPrinter(KsPrinterHelper::scanedBLEPrinters().first()); }));
    EXPECT_TRUE(KsConfigHelper::lastConnectedPrinterName().isEmpty());

    wifiPrinter = std::make_unique<KsPrinterSimulator>();
    ASSERT_TRUE(wifiPrinter->listen(KsPrinterSimulator::Role::Printer, discoveryPort, 0));
    ASSERT_TRUE(QTest::qWaitFor([this] { return wifiPrinter->discoveryRequests() > 0; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !KsPrinterHelper::scanedWiFiPrinters().isEmpty(); }, 5000));
    EXPECT_FALSE(QTest::qWaitFor([this] { return wifiPrinter->isLinkUp(); }, 2000));
    EXPECT_FALSE(KsPrinterHelper::currentConnectingWiFiPrinter());
    ASSERT_TRUE(KsPrinterHelper::currentConnectingBLEPrinter());
    EXPECT_EQ(KsConfigHelper::lastConnectedPrinterUUID(), KsPrinterHelper::currentConnectingBLEPrinter()->UUID());
}
