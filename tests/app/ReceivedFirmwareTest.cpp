#include "KsPrinterSimulator.h"
#include "KsSimPrivateBus.h"
#include "KsSimThread.h"
#include "base/foundation/QxLanguage.h"
#include "library/services/KsOpenURLHelper.h"
#include "printer/facade/QxPrinterHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsLoopbackSettings.h"
#include "support/KsTest.h"
#include "support/ui/KsDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A firmware package handed to the app, with the firmware update's start recorded.
class ReceivedFirmware : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(KsLoopbackSettings::write());
        QxLanguage::setLanguage(u"zh-Hans"_s);
        KsOpenURLHelper::setUpgradeDeviceHandler([this](const QString &path) { started.append(path); });
        KsOpenURLHelper::beginHandleRecivedURL();
        package = QDir(KsTest::appHome()).filePath(u"update.vopa"_s);
        QFile file(package);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("*Software=1.3.0\r\n:F10100\r\n");
    }

    void TearDown() override
    {
        KsOpenURLHelper::setUpgradeDeviceHandler({});
        QxLanguage::setLanguage(QString());
        QxPrinterHelper::releaseHelper();
        KsLoopbackSettings::remove();
    }

    // Runs the event loop and the clock until the condition holds; false after 20 s of real time.
    [[nodiscard]] bool waitFor(const std::function<bool()> &condition)
    {
        QElapsedTimer real;
        real.start();
        while (!condition()) {
            if (real.elapsed() > 20000)
                return false;
            QTest::qWait(1);
            driver.advance(5);
        }
        return true;
    }

    KsDriver driver;
    QString package;
    QStringList started;
};

} // namespace

// The simulator posing as BlueZ on a bus of its own; Qt Bluetooth reads that bus's address once, so this case
// runs in a process of its own.
TEST_F(ReceivedFirmware, StartsAtOnceWhileABluetoothPrinterIsConnected)
{
    KsSimPrivateBus bus;
    ASSERT_TRUE(bus.start());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
    qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
    KsSimThread printer;
    bool published = false;
    printer.run([&](KsPrinterSimulator &sim) { published = sim.startBlueZ(bus.address()); });
    ASSERT_TRUE(published);
    QxPrinterHelper::initHelper();
    QxPrinterHelper::startScanBLEPrinters();
    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::scanedBLEPrinters().isEmpty(); }));
    QxPrinterHelper::connectBLEPrinter(QxPrinterHelper::scanedBLEPrinters().first());
    ASSERT_TRUE(waitFor([] { return QxPrinterHelper::currentConnectingBLEPrinter().has_value(); }));

    KsOpenURLHelper::recivedFile(package);
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.first().endsWith(u"Documents/Inbox/update.vopa"_s)) << started.first().toStdString();
    EXPECT_NE(driver.hud().text, u"等待打印机连接……"_s);
    QxPrinterHelper::releaseHelper();
}

// Packages go over Bluetooth only: without a Bluetooth printer now, the last one is waited for; a Wi-Fi
// printer, connected or remembered, counts for nothing.
TEST_F(ReceivedFirmware, WaitsForTheLastBluetoothPrinterAndRefusesWithoutOne)
{
    KsOpenURLHelper::recivedFile(package);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(driver.hud().text, u"当前未连接打印机，\n不能进行固件更新！"_s);

    KsPrinterSimulator wifi;
    ASSERT_TRUE(wifi.listen(KsPrinterSimulator::Role::Printer, 0, 0));
    QxPrinterHelper::setWiFiPorts({ wifi.discoveryPort(), 0, 0 });
    QxPrinterHelper::startScanWiFiPrinters();
    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }));
    QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first());
    ASSERT_TRUE(waitFor([] { return QxPrinterHelper::currentConnectingWiFiPrinter().has_value(); }));
    KsConfigHelper::setLastConnectedPrinterName(u"KS-M4-123056789"_s);
    driver.advance(5000);
    KsOpenURLHelper::recivedFile(package);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(driver.hud().text, u"当前未连接打印机，\n不能进行固件更新！"_s);

    KsConfigHelper::setLastConnectedPrinterUUID(u"02:4B:53:00:00:01"_s);
    KsOpenURLHelper::recivedFile(package);
    EXPECT_EQ(driver.hud().text, u"等待打印机连接……"_s);
    EXPECT_TRUE(started.isEmpty());
}
