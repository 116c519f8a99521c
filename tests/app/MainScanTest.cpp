#include "app/KsAppRoutes.h"
#include "app/KsMainViewController.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxProgressOverlay.h"
#include "printer/barcode/QxBarcode.h"
#include "services/KsAlertHelper.h"
#include "support/ui/KsDriver.h"
#include "support/ui/KsTestCamera.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The main screen with the app's own way to the code scanner.
class MainScan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QxLanguage::setLanguage(u"zh-Hans"_s);
        // The permission alert on the screen that asks, as the app shows it.
        KsAlertHelper::setPresenter([](QxBaseViewController *screen, const QxAlert &alert) {
            if (screen)
                screen->showAlert(alert);
        });
        KsAppRoutes::shared() = {};
        KsAppRoutes::installBuiltWays();
        QxProgressOverlay::install();
        main = new KsMainViewController;
        driver.window().setRootViewController(main);
        driver.settle();
    }
    void TearDown() override
    {
        QxBarcode::clean();
        KsAlertHelper::setPresenter({});
        KsAppRoutes::shared() = {};
        QxLanguage::setLanguage(QString());
    }

    bool scannerShown() const { return !driver.window().presentations().isEmpty(); }

    KsTestCamera camera;
    KsDriver driver;
    KsMainViewController *main = nullptr;
};

} // namespace

TEST_F(MainScan, TheScanButtonShowsTheScannedTextAsAToast)
{
    camera.showFrames({ KsTestCamera::codeFrame(ZXing::BarcodeFormat::QRCode, u"快递单 SF1234567890"_s) });
    driver.click(u"scan"_s);
    driver.settle();
    ASSERT_TRUE(scannerShown());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            driver.advance(40);
            return !scannerShown();
        },
        5000));
    driver.settle();
    EXPECT_EQ(driver.toast(), u"快递单 SF1234567890"_s);
    EXPECT_EQ(driver.screen(), main);
}

TEST_F(MainScan, WithoutACameraTheScanButtonSaysSo)
{
    camera.unplug();
    driver.click(u"scan"_s);
    driver.settle();
    EXPECT_FALSE(scannerShown());
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().message, u"请在本电脑上连接相机，并允许本程序使用它"_s);
}
