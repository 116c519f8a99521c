#include "KsPrinterSimulator.h"
#include "app/AppDelegate.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationItem.h"
#include "printer/facade/QxPrinterHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsLoopbackSettings.h"
#include "support/KsTest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Moves the app's clock in small steps while the simulator answers on real time.
[[nodiscard]] bool until(const std::function<bool()> &done)
{
    for (int step = 0; step < 300 && !done(); ++step) {
        QxClock::advance(100);
        QTest::qWait(5);
    }
    return done();
}

std::optional<QString> connectedName()
{
    if (const auto printer = QxPrinterHelper::currentConnectingPrinter())
        return printer->name();
    return std::nullopt;
}

} // namespace

// A start after one where the simulated printer was last used over the network: the app finds it and connects
// without being asked, and a new language rebuilds the screens over the same link.
TEST(AppRestart, TheLastPrinterConnectsByItselfAndStaysThroughALanguageChange)
{
    ASSERT_TRUE(KsLoopbackSettings::writeForLaunch());
    QxLanguage::setLanguage(u"zh-Hans"_s);
    QxClock::setManual(QDateTime::currentDateTime());
    KsPrinterSimulator printer;
    ASSERT_TRUE(printer.listen(KsPrinterSimulator::Role::Printer, 0, 0));
    QxPrinterHelper::setWiFiPorts({ printer.discoveryPort(), 0, 0 });
    KsConfigHelper::setLastConnectedPrinterName(u"KS-M4-123056789"_s);

    AppDelegate delegate;
    ASSERT_TRUE(delegate.didFinishLaunching({}, QDir::currentPath()));
    ASSERT_TRUE(until([] { return connectedName() == u"KS-M4-123056789"_s; }));

    QPointer<QxBaseViewController> before = delegate.window()->visibleViewController();
    QxLanguage::setLanguage(u"en"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return before.isNull(); }, 5000));
    QxClock::advance(3000);
    QTest::qWait(50);
    EXPECT_EQ(connectedName(), u"KS-M4-123056789"_s);
    EXPECT_EQ(delegate.window()->visibleViewController()->navigationItem()->title(), u"Kesto"_s);
    auto *button = delegate.window()->findChild<QPushButton *>(u"buttonCurrentPrinter"_s);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), u"KS-M4-123056789"_s);
    QxLanguage::setLanguage({});
}
