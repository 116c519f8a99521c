#pragma once

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "printer/barcode/QxBarcode.h"
#include "services/KsAlertHelper.h"
#include "support/ui/KsDriver.h"
#include "support/ui/KsTestCamera.h"

#include <QTest>

#include <gtest/gtest.h>

// The ground of a test that opens the code scanner from a screen: Chinese texts, the test camera, and the
// permission alert shown on the screen that asks, as the app shows it. A fixture derives from it, calls its
// SetUp() before putting up its own screens and its TearDown() after taking them down.
class KsScanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QxLanguage::setLanguage(QStringLiteral("zh-Hans"));
        KsAlertHelper::setPresenter([](QxBaseViewController *screen, const QxAlert &alert) {
            if (screen)
                screen->showAlert(alert);
        });
    }
    void TearDown() override
    {
        QxBarcode::clean();
        KsAlertHelper::setPresenter({});
        QxLanguage::setLanguage(QString());
    }

    bool scannerShown() const { return !driver.window().presentations().isEmpty(); }

    // Lets the camera run until the scanner has closed, or five seconds of real time.
    bool untilScannerCloses()
    {
        return QTest::qWaitFor(
            [&] {
                driver.advance(40);
                return !scannerShown();
            },
            5000);
    }

    KsTestCamera camera;
    KsDriver driver;
};
