#include "KsPrinterSimulator.h"
#include "app/KsAppRoutes.h"
#include "app/KsMainViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxProgressOverlay.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printer/support/ZbarReader.h"
#include "printing/job/JobLabels.h"
#include "printing/job/KsPrintLabelDetailViewController.h"
#include "printing/job/KsPrintLabelHelper.h"
#include "printing/job/KsSelectDataViewController.h"
#include "services/KsConfigHelper.h"
#include "support/KsLoopbackSettings.h"
#include "support/ui/KsDriver.h"

#include <QDir>
#include <QFile>
#include <QListView>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

const QString labelPath = u"Local/Rows.kslb"_s;

// The dots of a page the simulator printed, one byte a dot, as zbar reads them.
QImage dotsOf(const KsSimPage &page)
{
    QImage dots(page.image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < dots.height(); ++y)
        for (int x = 0; x < dots.width(); ++x)
            dots.setPixel(x, y, page.image.pixelIndex(x, y) == 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return dots;
}

// The main screen with the app's own ways to the print sheet and the printer screens, a label of nine data
// rows as its newest label, and the simulated printer connected over the network link.
class MainScreenPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(KsLoopbackSettings::write());
        KsAppRoutes::shared() = {};
        KsAppRoutes::installBuiltWays();
        QxProgressOverlay::install();
        JobLabels::writeRows(9);
        ASSERT_TRUE(JobLabels::openLabel(labelPath, u"rows.csv"_s, JobLabels::qrcode(u"x"_s, 2)));
        KsConfigHelper::addNearLabelPath(labelPath);

        ASSERT_TRUE(printer.listen(KsPrinterSimulator::Role::Printer, 0, 0));
        QxPrinterHelper::setWiFiPorts({ printer.discoveryPort(), 0, 0 });
        QxPrinterHelper::initHelper();
        QxPrinterHelper::startScanWiFiPrinters();
        ASSERT_TRUE(until([] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }));
        QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first());
        ASSERT_TRUE(until([] { return QxPrinterHelper::currentConnectingPrinter().has_value(); }));
        ASSERT_TRUE(until([this] { return !driver.hud().shown; }));

        main = new KsMainViewController;
        driver.window().setRootViewController(main);
        driver.settle();
        ASSERT_TRUE(until([this] { return main->showLabel() && main->showLabel()->maxPageNumber() == 9; }));
    }

    void TearDown() override
    {
        KsPrintLabelHelper::dismiss();
        QxPrinterHelper::releaseHelper();
        KsAppRoutes::shared() = {};
        KsLoopbackSettings::remove();
    }

    // Moves the app's clock in small steps while the simulator answers on real time.
    [[nodiscard]] bool until(const std::function<bool()> &done)
    {
        for (int step = 0; step < 600 && !done(); ++step) {
            driver.advance(50);
            QTest::qWait(2);
        }
        return done();
    }

    void clickDataRow(int number)
    {
        auto *list = driver.find<QListView>(u"tableViewData"_s);
        ASSERT_TRUE(list);
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data(Qt::UserRole + 1).toInt() != number)
                continue;
            list->scrollTo(index);
            driver.clickAt(list->viewport()->mapTo(&driver.window(), list->visualRect(index).center()));
            driver.settle();
            return;
        }
        ADD_FAILURE() << "no data row " << number;
    }

    QStringList scanned()
    {
        QStringList codes;
        for (const KsSimPage &page : printer.printer().pages())
            codes.append(KsTest::scannedTexts(dotsOf(page)).join(u'|'));
        return codes;
    }

    KsPrinterSimulator printer;
    KsDriver driver;
    KsMainViewController *main = nullptr;
};

} // namespace

// The main screen reads its label again from the file whenever it comes back; the rows and copies chosen
// on the screens that the sheet opened are still the ones printed.
TEST_F(MainScreenPrint, RowsPickedFromTheSheetPrintWhenTheMainScreenOpensItAgain)
{
    driver.click(u"buttonPrint"_s);
    driver.settle();
    ASSERT_TRUE(KsPrintLabelHelper::isShown());
    driver.click(u"printSheetMoreButton"_s);
    driver.settle();
    ASSERT_TRUE(qobject_cast<KsSelectDataViewController *>(driver.screen()));
    for (const int row : { 7, 2, 5 })
        clickDataRow(row);
    driver.click(u"selectDataNextButton"_s);
    driver.settle();
    // The title row, 2, 5, 7: row 5 gets three copies.
    driver.click(u"stepperPrintCount2Plus"_s);
    driver.click(u"stepperPrintCount2Plus"_s);
    driver.click(u"printDataCountNextButton"_s);
    driver.settle();

    ASSERT_TRUE(until([this] { return driver.screen() == main && KsPrintLabelHelper::isShown(); }));
    driver.click(u"printSheetPrintButton"_s);
    driver.settle();
    ASSERT_TRUE(until([this] { return printer.printer().pages().size() >= 5 && !KsPrintLabelHelper::isPrinting(); }));
    EXPECT_THAT(scanned(), ElementsAre(u"ROW-2", u"ROW-5", u"ROW-5", u"ROW-5", u"ROW-7"));

    // Copies set before a visit to the printer screen are still set after it.
    driver.click(u"row0_3_stepperValuePlus"_s);
    driver.settle();
    driver.click(u"row0_0"_s);
    driver.settle();
    ASSERT_EQ(driver.screen()->objectName(), u"KsPrinterViewController"_s);
    driver.back();
    ASSERT_TRUE(until([this] { return driver.screen() == main && KsPrintLabelHelper::isShown(); }));
    const int current = main->showLabel()->currentPageNumber();
    const KsPageList pages = KsPrintLabelHelper::panel()->printRuleArrayFromLabel(main->showLabel().get());
    EXPECT_THAT(pages.first(10), ElementsAre(current, current));
}
