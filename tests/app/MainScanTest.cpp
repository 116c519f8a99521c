/*
 * Clicks the main screen's scan button with a test camera that either shows a code or is
 * unplugged. The fixture builds on the scanner's own, adding the app's routes and the progress
 * overlay before the main screen is created.
 */
#include "app/KsAppRoutes.h"
#include "app/KsMainViewController.h"
#include "base/ui/QxProgressOverlay.h"
#include "support/ui/KsScanTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The main screen with the app's own way to the code scanner.
class MainScan : public KsScanTest
{
protected:
    void SetUp() override
    {
        KsScanTest::SetUp();
        // Cleared before installing, so that only the built ways are present.
        KsAppRoutes::shared() = {};
        KsAppRoutes::installBuiltWays();
        QxProgressOverlay::install();
        main = new KsMainViewController;
        driver.window().setRootViewController(main);
        driver.settle();
    }
    void TearDown() override
    {
        KsScanTest::TearDown();
        KsAppRoutes::shared() = {};
    }

    KsMainViewController *main = nullptr;
};

} // namespace

TEST_F(MainScan, TheScanButtonShowsTheScannedTextAsAToast)
{
    // The frame is ready before the click, so the scanner can read it and close by itself.
    camera.showFrames({ KsTestCamera::codeFrame(ZXing::BarcodeFormat::QRCode, u"快递单 SF1234567890"_s) });
    driver.click(u"scan"_s);
    driver.settle();
    ASSERT_TRUE(scannerShown());
    ASSERT_TRUE(untilScannerCloses());
    driver.settle();
    EXPECT_EQ(driver.toast(), u"快递单 SF1234567890"_s);
    EXPECT_EQ(driver.screen(), main);
}

TEST_F(MainScan, WithoutACameraTheScanButtonSaysSo)
{
    camera.unplug();
    driver.click(u"scan"_s);
    driver.settle();
    // The alert comes in place of the scanner, not on top of it.
    EXPECT_FALSE(scannerShown());
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().message, u"请在本电脑上连接相机，并允许本程序使用它"_s);
}
