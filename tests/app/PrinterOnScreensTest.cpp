/*
 * Connects a simulated printer over the loopback network and checks what the settings, main and
 * history screens make of it. The fixture starts the simulator and shows the main screen but does
 * not connect, so each test picks its moment. Two clocks are at work: screens follow the app's
 * clock, which the driver advances, while the simulator answers in real time, so waiting has to
 * move both. The history test replaces the route to the image sheet with a recorder and compares
 * what it was given.
 */
#include "KsPrinterSimulator.h"
#include "app/KsAppRoutes.h"
#include "app/KsMainViewController.h"
#include "app/KsPrintHistoryTableViewCell.h"
#include "app/KsPrintHistoryViewController.h"
#include "app/KsSettingViewController.h"
#include "base/foundation/DateFormat.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxClock.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxMainWindow.h"
#include "printer/facade/QxPrinterHelper.h"
#include "support/KsLoopbackSettings.h"
#include "support/ui/KsDriver.h"

#include <QDir>
#include <QFile>
#include <QListView>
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
        ASSERT_TRUE(KsLoopbackSettings::write());
        KsAppRoutes::shared() = {};
        ASSERT_TRUE(printer.listen(KsPrinterSimulator::Role::Printer, 0, 0));
        // The discovery port is asked from the simulator, so it has to be listening first.
        QxPrinterHelper::setWiFiPorts({ printer.discoveryPort(), 0, 0 });
        main = new KsMainViewController;
        driver.window().setRootViewController(main);
        driver.settle();
    }
    void TearDown() override
    {
        // The helper lets go of the printer while the simulator, a fixture member, still exists.
        QxPrinterHelper::releaseHelper();
        KsLoopbackSettings::remove();
    }

    // Moves the app's clock in small steps while the simulator answers on real time.
    [[nodiscard]] bool until(const std::function<bool()> &done)
    {
        // Up to 300 steps of 100 ms give 30 seconds on the app's clock for about 1.5 seconds of
        // real waiting.
        for (int step = 0; step < 300 && !done(); ++step) {
            driver.advance(100);
            QTest::qWait(5);
        }
        return done();
    }

    // Scans, takes the first printer found and waits until the helper reports it as connected.
    // Each stage needs the result of the one before it.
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
    // The settings screen is already open, so its printer row has to change without being built
    // anew.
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
    // The button is read only after the blinking has ended.
    ASSERT_TRUE(until([this] { return !main->isBlinking(); }));
    auto *button = driver.find<QPushButton>(u"buttonCurrentPrinter"_s);
    EXPECT_EQ(button->text(), u"KS-M4-123056789"_s);
    EXPECT_FALSE(button->icon().isNull()) << "the network link's icon";
}

// The stored page goes to the image sheet with the settings its name holds, the gap cut to whole millimetres;
// coming back from the printers for the sheet opens it again with the same page.
TEST_F(PrinterOnScreens, AReprintFromTheHistoryOpensTheSheetWithTheStoredPageAndSettings)
{
    // Today by the app's own clock, so the stored page is not old enough to expire.
    const QString day = Qx::stringValueWithFormat(QxClock::now(), Qx::DateFormatIndex::Day);
    // The ten fields of a history name, in order. The paper kind "2", gap "2.500", darkness "8"
    // and speed "3" come back as numbers below.
    const QString name = QStringList { day + u" 09:00:00"_s, u"Shelf"_s, u"90"_s, u"40.000"_s, u"30.000"_s, u"2"_s,
        u"2.500"_s, u"8"_s, u"3"_s, u"Shelf tag"_s }
                             .join(u"*****"_s)
        + u".jpg"_s;
    QImage page(320, 240, QImage::Format_RGB32);
    page.fill(Qt::white);
    // One dark dot keeps the page from being plain white.
    page.setPixel(10, 10, qRgb(0, 0, 0));
    // The same name goes into both trees.
    for (const QString &tree : { u"HistoryPerview"_s, u"HistoryPrint"_s }) {
        ASSERT_TRUE(Qx::createDire(tree + u'/' + day));
        ASSERT_TRUE(page.save(Qx::fullDocumentPath(tree + u'/' + day + u'/' + name), "JPG", 50));
    }
    // JPEG loses detail, so the expected image is read back from the file; the page in memory
    // would not compare equal.
    const QImage stored(Qx::fullDocumentPath(u"HistoryPrint/"_s + day + u'/' + name));
    struct Sheet
    {
        QImage image;
        uint gapType;
        int gapLength;
        uint darkness;
        uint speed;
    };
    QList<Sheet> sheets;
    // Records each request instead of opening a sheet. It refers to a local list, and TearDown
    // drops it with the other routes.
    KsAppRoutes::shared().showPrintImage = [&sheets](QxBaseViewController *, const QImage &image, uint gapType,
                                               int gapLength, uint darkness, uint speed) {
        sheets.append({ image, gapType, gapLength, darkness, speed });
    };
    connectPrinter();
    // The connection's message leaves the window to the user again.
    driver.advance(3000);
    auto *history = new KsPrintHistoryViewController;
    main->pushViewController(history);
    driver.settle();
    QListView *list = history->tableViewHistory();
    const QRect row = list->visualRect(list->model()->index(1, 0));
    // The button is painted inside the row and is no widget, so its place is worked out from the
    // row's rectangle and mapped from the viewport to the window.
    driver.clickAt(
        list->viewport()->mapTo(&driver.window(), KsPrintHistoryTableViewCell::printButtonRect(row).center()));
    driver.settle();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].image, stored);
    EXPECT_EQ(sheets[0].gapType, 2u);
    EXPECT_EQ(sheets[0].gapLength, 2);
    EXPECT_EQ(sheets[0].darkness, 8u);
    EXPECT_EQ(sheets[0].speed, 3u);

    // The sheet sent the user to another screen and asked to come back to it.
    history->pushViewController(new KsSettingViewController);
    driver.settle();
    // Set while the other screen is on top, so that going back is what opens the sheet again.
    history->setShouldShowPrintLabelView(true);
    driver.back();
    driver.settle();
    // Nothing was clicked in the list this time, so the second request comes from what the history
    // screen had kept.
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[1].image, stored);
    EXPECT_EQ(sheets[1].gapLength, 2);
}

} // namespace
