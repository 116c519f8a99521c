#include "KsPrinterSimulator.h"
#include "app/KsAppRoutes.h"
#include "app/KsMainViewController.h"
#include "app/KsSettingViewController.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxMainWindow.h"
#include "printer/facade/QxPrinterHelper.h"
#include "support/ui/KsDriver.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The simulated printer on loopback, found and connected over the network link.
class PrinterOnScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile settings(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[network]\nloopbackOnly=true\n");
        settings.close();
        QxSettings::reload();
        KsAppRoutes::shared() = {};
        ASSERT_TRUE(printer.listen(KsPrinterSimulator::Role::Printer, 0, 0));
        QxPrinterHelper::setWiFiPorts({ printer.discoveryPort(), 0, 0 });
        main = new KsMainViewController;
        driver.window().setRootViewController(main);
        driver.settle();
    }
    void TearDown() override
    {
        QxPrinterHelper::releaseHelper();
        QFile::remove(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
        QxSettings::reload();
    }

    // Moves the app's clock in small steps while the simulator answers on real time.
    [[nodiscard]] bool until(const std::function<bool()> &done)
    {
        for (int step = 0; step < 300 && !done(); ++step) {
            driver.advance(100);
            QTest::qWait(5);
        }
        return done();
    }

    void connectPrinter()
    {
        QxPrinterHelper::startScanWiFiPrinters();
        ASSERT_TRUE(until([] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }));
        QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first());
        ASSERT_TRUE(until([] { return QxPrinterHelper::currentConnectingPrinter().has_value(); }));
        driver.settle();
    }

    KsPrinterSimulator printer;
    KsDriver driver;
    KsMainViewController *main = nullptr;
};

TEST_F(PrinterOnScreens, SettingsFollowTheConnectedPrinterWithinASecond)
{
    driver.click(u"setting"_s);
    driver.settle();
    auto *settings = qobject_cast<KsSettingViewController *>(driver.screen());
    ASSERT_NE(settings, nullptr);
    connectPrinter();
    driver.advance(1000);
    driver.settle();
    EXPECT_EQ(settings->cellAt(0, 0)->accessibleName(), u"Printer, KS-M4-123056789"_s);

    QxPrinterHelper::disconnectWiFiPrinter();
    ASSERT_TRUE(until([] { return !QxPrinterHelper::currentConnectingPrinter(); }));
    driver.advance(1000);
    driver.settle();
    EXPECT_EQ(settings->cellAt(0, 0)->accessibleName(), u"Printer, No printer connected"_s);
}

TEST_F(PrinterOnScreens, TheMainScreenNamesThePrinterWithItsLink)
{
    connectPrinter();
    ASSERT_TRUE(until([this] { return !main->isBlinking(); }));
    auto *button = driver.find<QPushButton>(u"buttonCurrentPrinter"_s);
    EXPECT_EQ(button->text(), u"KS-M4-123056789"_s);
    EXPECT_FALSE(button->icon().isNull()) << "the network link's icon";
}

} // namespace
