#include "KsPrinterSimulator.h"
#include "base/foundation/QxLanguage.h"
#include "library/services/KsOpenURLHelper.h"
#include "printer/facade/QxPrinterHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsLoopbackSettings.h"
#include "support/KsTest.h"
#include "support/ui/KsDriver.h"

#include <QDir>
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

    KsDriver driver;
    QString package;
    QStringList started;
};

} // namespace

TEST_F(ReceivedFirmware, StartsAtOnceWhileAPrinterIsConnected)
{
    KsPrinterSimulator printer;
    ASSERT_TRUE(printer.listen(KsPrinterSimulator::Role::Printer, 0, 0));
    QxPrinterHelper::setWiFiPorts({ printer.discoveryPort(), 0, 0 });
    QxPrinterHelper::startScanWiFiPrinters();
    for (int step = 0; step < 300 && QxPrinterHelper::scanedWiFiPrinters().isEmpty(); ++step) {
        driver.advance(100);
        QTest::qWait(5);
    }
    ASSERT_FALSE(QxPrinterHelper::scanedWiFiPrinters().isEmpty());
    QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first());
    for (int step = 0; step < 300 && !QxPrinterHelper::currentConnectingPrinter(); ++step) {
        driver.advance(100);
        QTest::qWait(5);
    }
    ASSERT_TRUE(QxPrinterHelper::currentConnectingPrinter());

    KsOpenURLHelper::recivedFile(package);
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.first().endsWith(u"Documents/Inbox/update.vopa"_s)) << started.first().toStdString();
    EXPECT_NE(driver.hud().text, u"等待打印机连接……"_s);
}

// Without a printer now, the last one (a Wi-Fi printer too) is waited for; with none ever, the error at once.
TEST_F(ReceivedFirmware, WaitsForTheLastPrinterAndRefusesWithoutOne)
{
    KsOpenURLHelper::recivedFile(package);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(driver.hud().text, u"当前未连接打印机，\n不能进行固件更新！"_s);

    KsConfigHelper::setLastConnectedPrinterName(u"KS-M4-123056789"_s);
    KsOpenURLHelper::recivedFile(package);
    EXPECT_EQ(driver.hud().text, u"等待打印机连接……"_s);
    EXPECT_TRUE(started.isEmpty());
}
