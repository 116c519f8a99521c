/*
 * Updates a simulated printer from a received package file, mostly over Bluetooth. Receiving a
 * file raises an alert, its button starts the sending, the printer restarts, and the version it
 * reports after reconnecting decides between success and failure. The HUD shows each stage, while
 * the printer's own counters tell what really arrived. Tests that need to choose the moment of the
 * reconnection clear the stored printer UUID, which keeps the app from reconnecting by itself.
 */
#include "FirmwareUpdateFixture.h"
#include "base/foundation/QxNotificationCenter.h"
#include "printer/engine/PrinterNotifications.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

// Bytes run 3, 10, 17 and so on, modulo 256. As 7 is odd, 256 bytes in a row all differ, so a lost
// block or two swapped neighbours would show when the image is compared.
QByteArray image(int bytes)
{
    QByteArray data;
    for (int i = 0; i < bytes; ++i)
        data.append(char((i * 7 + 3) & 0xFF));
    return data;
}

} // namespace

// The printer restarts after the update and, its link having ended by itself, the Bluetooth helper connects it
// again when the next scan sees it.
TEST_F(FirmwareUpdate, SendsAReceivedPackageAndConfirmsTheVersionTheRestartedPrinterReports)
{
    connectBLEPrinter();
    int disconnects = 0;
    QObject observer;
    QxNotificationCenter::defaultCenter().observe(
        kDidDisconnectedPrinterNotification, &observer, [&](const QVariant &) { ++disconnects; });
    // 300 bytes make four blocks of 64 and one of 44, so a shorter last block is covered too.
    receive(packageFile(simulatorPackage(u"1.3.0"_s, image(300))));
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().title, u"固件更新"_s);
    EXPECT_EQ(driver.alert().buttons, QStringList({ u"取消"_s, u"更新"_s }));
    driver.pressAlertButton(u"更新"_s);

    ASSERT_TRUE(waitForHud(u"验证固件更新结果……"_s));
    ASSERT_TRUE(waitFor([&] { return disconnects == 1; })) << "the printer restarts";
    // Read after the disconnect, when the printer has finished with the package.
    const Taken taken = bleTaken();
    EXPECT_EQ(taken.firmwareUpdates, 1);
    EXPECT_EQ(taken.installedFirmware, image(300));
    EXPECT_TRUE(taken.protocolErrors.isEmpty()) << taken.protocolErrors.join(u'\n').toStdString();

    ASSERT_TRUE(waitForHud(u"固件更新成功！"_s));
    EXPECT_EQ(driver.hud().mark, QxProgressView::Mark::Success);
    // The version comes from the printer as connected again, not from the package.
    EXPECT_EQ(QxPrinterHelper::currentConnectingBLEPrinter()->softVersion(), u"1.3.0"_s);
}

// The printer takes the image but keeps its old version: the update did not take.
TEST_F(FirmwareUpdate, FailsWhenThePrinterComesBackWithAnotherVersion)
{
    connectBLEPrinter();
    // Only the header is changed. The F0 line still carries 1.3.0 in hex, so the app expects 1.4.0
    // from a printer that was never given it.
    QByteArray package = simulatorPackage(u"1.3.0"_s, image(100));
    package.replace("*Software=1.3.0", "*Software=1.4.0");
    receive(packageFile(package));
    driver.pressAlertButton(u"更新"_s);
    // Makes sure the package was installed first, so that the failure below stems from the version
    // and not from the sending.
    ASSERT_TRUE(waitFor([this] { return bleTaken().firmwareUpdates == 1; }));
    ASSERT_TRUE(waitForHud(u"固件更新失败！"_s));
    EXPECT_EQ(driver.hud().mark, QxProgressView::Mark::Error);
}

// The printer empties its buffer slowly, so that the link can end while the package is on its way. It is
// not connected again by itself, so that nothing covers the failure.
TEST_F(FirmwareUpdate, ShowsTheShareSentAndFailsWhenTheLinkEndsWhileSending)
{
    // The image alone takes about two seconds at 6000 bytes per second, and the buffer holds just
    // 1500 of its 12000 bytes. That leaves time to drop the link halfway.
    KsSimPrinterConfig slow;
    slow.bufferBytes = 1500;
    slow.drainBytesPerSecond = 6000;
    connectBLEPrinter(slow);
    receive(packageFile(simulatorPackage(u"1.3.0"_s, image(12000))));
    driver.pressAlertButton(u"更新"_s);

    // Static, so the lambda below can use it without capturing it.
    static const QRegularExpression progress(uR"(^固件更新中……\n(\d+) %$)"_s);
    // A share above zero shows that part of the package has gone out before the link is dropped.
    ASSERT_TRUE(waitFor([this] {
        const QRegularExpressionMatch shown = progress.match(driver.hud().text);
        return shown.hasMatch() && shown.captured(1).toInt() > 0;
    }));
    // Must come before the drop; afterwards the app could already be reconnecting.
    QxPrinterHelper::setPrinterUUID({});
    blePrinter->run([](KsPrinterSimulator &sim) { sim.dropLink(); });

    ASSERT_TRUE(waitForHud(u"固件更新失败！"_s));
    EXPECT_EQ(driver.hud().mark, QxProgressView::Mark::Error);
    // Nothing stays pending, so a later connection is not checked against this package.
    EXPECT_FALSE(KsPrinterUpdateHelper::isAwaitingResult());
    EXPECT_EQ(bleTaken().firmwareUpdates, 0);
}

TEST_F(FirmwareUpdate, RefusesAPackageThatCannotBeSentAsWritten)
{
    // The second row is well formed and differs from the printer only in its flags, 00000031
    // against 00000030, hence its own message. The empty file does exist, so it fails on its
    // content and not as a missing file.
    const struct
    {
        const char *why;
        QByteArray package;
        QString message;
    } cases[] = {
        { "pairs that are not hexadecimal", "*Software=1.3.0\r\n:F1020G0H\r\n", u"升级文件内容出错！\n升级失败！"_s },
        { "another printer's package", "*Software=1.3.0\r\n*Hardware=0x00000031\r\n:F10100\r\n",
            u"固件更新失败\n当前更新文件与打印机型号不匹配！"_s },
        { "an empty file", "", u"升级文件内容出错！\n升级失败！"_s },
    };
    connectBLEPrinter();
    for (const auto &test : cases) {
        receive(packageFile(test.package));
        // Even a bad package gets as far as the alert; its error is awaited after the update is
        // confirmed.
        driver.pressAlertButton(u"更新"_s);
        ASSERT_TRUE(waitForHud(test.message)) << test.why << ": " << driver.hud().text.toStdString();
        EXPECT_FALSE(driver.hud().spinning) << test.why;
        EXPECT_EQ(driver.hud().mark, QxProgressView::Mark::Error) << test.why;
        driver.advance(5000);
    }
    const Taken taken = bleTaken();
    EXPECT_TRUE(taken.protocolErrors.isEmpty()) << "nothing of them reached the printer";
    EXPECT_EQ(taken.firmwareUpdates, 0);
}

// A received package goes over Bluetooth only: a printer linked over Wi-Fi is no printer for it.
TEST_F(FirmwareUpdate, NeedsAFileAndAPrinterConnectedOverBluetooth)
{
    // No printer is connected at this point either, so the message shows that the file is checked
    // first.
    receive(QDir(KsTest::appHome()).filePath(u"missing.vopa"_s));
    EXPECT_EQ(driver.hud().text, u"文件不存在！"_s);
    const QString package = packageFile(simulatorPackage(u"1.3.0"_s, image(10)));
    receive(package);
    EXPECT_EQ(driver.hud().text, u"当前未连接打印机，\n不能进行固件更新！"_s);
    EXPECT_FALSE(driver.alert().shown);

    connectPrinter();
    // The earlier message has to run out, because the same text is expected again.
    driver.advance(5000);
    receive(package);
    EXPECT_EQ(driver.hud().text, u"当前未连接打印机，\n不能进行固件更新！"_s);
    EXPECT_EQ(driver.hud().mark, QxProgressView::Mark::Error);
    EXPECT_FALSE(driver.alert().shown);
    EXPECT_EQ(wifiPrinter->printer().firmwareUpdates(), 0);
}

// A printer that connects meanwhile, here one over Wi-Fi and so told apart by its MAC, settles nothing; the
// next package is checked against its own version.
TEST_F(FirmwareUpdate, WaitsForThePrinterThatTookThePackage)
{
    // The other printer already runs 1.3.0, the very version about to be sent. If any printer
    // could settle the update, this one would confirm it wrongly.
    KsSimPrinterConfig otherConfig;
    otherConfig.name = u"KS-M4-223056781"_s;
    otherConfig.mac = { 0x02, 0x4B, 0x53, 0x00, 0x00, 0x02 };
    otherConfig.softVersion = u"1.3.0"_s;
    // Started by hand, because the fixture's helper for Wi-Fi would also connect it.
    wifiPrinter = std::make_unique<KsPrinterSimulator>(otherConfig);
    ASSERT_TRUE(wifiPrinter->listen(KsPrinterSimulator::Role::Printer, 0, 0));
    QxPrinterHelper::setWiFiPorts({ wifiPrinter->discoveryPort(), 0, 0 });
    connectBLEPrinter();

    receive(packageFile(simulatorPackage(u"1.3.0"_s, image(50))));
    driver.pressAlertButton(u"更新"_s);
    // The restarted printer is connected again only when the test says so.
    const QString UUID = QxPrinterHelper::currentConnectingBLEPrinter()->UUID();
    QxPrinterHelper::setPrinterUUID({});
    ASSERT_TRUE(waitFor([this] { return bleTaken().firmwareUpdates == 1; }));
    // With no current printer left, the next one to connect is surely the Wi-Fi printer.
    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::currentConnectingPrinter(); }));

    ASSERT_TRUE(connectWiFiPrinter());
    ASSERT_TRUE(waitFor([] {
        return QxPrinterHelper::currentConnectingPrinter()
            && QxPrinterHelper::currentConnectingPrinter()->MAC() == u"02:4B:53:00:00:02"_s;
    }));
    // Gives a check against the wrong printer time to show up.
    driver.advance(2000);
    EXPECT_TRUE(KsPrinterUpdateHelper::isAwaitingResult());
    // Success and failure both begin with these words, so neither may have been announced.
    EXPECT_FALSE(driver.hud().text.startsWith(u"固件更新"_s)) << driver.hud().text.toStdString();

    QxPrinterHelper::disconnectWiFiPrinter();
    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::currentConnectingPrinter(); }));
    QxPrinterHelper::setPrinterUUID(UUID);
    ASSERT_TRUE(reconnectBLEPrinter());
    ASSERT_TRUE(waitForHud(u"固件更新成功！"_s));
    driver.advance(3000);

    // A different version from the first, so a leftover expectation of 1.3.0 would make this
    // update fail. With the UUID restored, the app reconnects without help from the test.
    receive(packageFile(simulatorPackage(u"1.3.1"_s, image(50))));
    driver.pressAlertButton(u"更新"_s);
    // The count runs on from the first update.
    ASSERT_TRUE(waitFor([this] { return bleTaken().firmwareUpdates == 2; }));
    ASSERT_TRUE(waitForHud(u"固件更新成功！"_s));
    EXPECT_EQ(QxPrinterHelper::currentConnectingBLEPrinter()->softVersion(), u"1.3.1"_s);
}
