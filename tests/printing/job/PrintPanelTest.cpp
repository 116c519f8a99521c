#include "JobLabels.h"
#include "base/foundation/FilePath.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationController.h"
#include "printing/job/DataRowDrawing.h"
#include "printing/job/KsPrintLabelDetailViewController.h"
#include "support/ui/KsDriver.h"

#include <QDir>
#include <QPainter>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

class PrintPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QxLanguage::setPreferredLanguages({ u"en-GB"_s });
        driver = std::make_unique<KsDriver>();
        host = new KsBaseViewController;
        driver->window().setRootViewController(host);
        driver->settle();
        JobLabels::writeRows(9);
        first = JobLabels::openLabel(u"Local/A.kslb"_s, u"rows.csv"_s, JobLabels::qrcode(u"x"_s, 2));
        second = JobLabels::openLabel(u"Local/B.kslb"_s, u"rows.csv"_s, JobLabels::qrcode(u"x"_s, 2));
        KsPrintLabelDetailViewController::setPrinterScreenMaker([] { return new KsBaseViewController; });
        panel.loadViewIfNeeded();
    }

    void TearDown() override
    {
        KsPrintLabelDetailViewController::setPrinterScreenMaker({});
        driver.reset();
        QxLanguage::setPreferredLanguages({});
    }

    // The printer screen is opened from the panel and left again.
    void visitPrinterScreen()
    {
        panel.pushLabelViewController();
        driver->settle();
        panel.dismiss();
        driver->window().navigationController()->popViewController();
        driver->settle();
    }

    std::unique_ptr<KsDriver> driver;
    KsBaseViewController *host = nullptr;
    std::unique_ptr<KsLabel> first;
    std::unique_ptr<KsLabel> second;
    KsPrintLabelDetailViewController panel;
};

} // namespace

TEST_F(PrintPanel, ComesBackFromThePrinterScreenAsItWasForTheSameLabelOnly)
{
    panel.showInViewController(host, first.get(), true);
    panel.editPrintPages(3);
    panel.editPrintCounts(2);
    visitPrinterScreen();

    panel.showInViewController(host, first.get(), true);
    EXPECT_EQ(panel.choice().printPage, 3);
    EXPECT_EQ(panel.choice().printCount, 2);

    // The main screen opens its label again from the file when it comes back: the same label all the same.
    visitPrinterScreen();
    const std::unique_ptr<KsLabel> again = KsLabel::initWithPath(u"Local/A.kslb"_s);
    again->loadExcel();
    again->checkMaxPage();
    first.reset();
    panel.showInViewController(host, again.get(), true);
    EXPECT_EQ(panel.choice().printPage, 3);
    EXPECT_EQ(panel.choice().printCount, 2);
    first = KsLabel::initWithPath(u"Local/A.kslb"_s);
    first->loadExcel();
    first->checkMaxPage();

    // Another label's sheet starts afresh, also right after the printer screen.
    visitPrinterScreen();
    panel.showInViewController(host, second.get(), true);
    EXPECT_EQ(panel.choice().printPage, 1);
    EXPECT_EQ(panel.choice().printCount, 1);

    // Closed without a pushed screen: the next opening starts afresh too.
    panel.editPrintPages(4);
    panel.dismiss();
    panel.showInViewController(host, second.get(), true);
    EXPECT_EQ(panel.choice().printPage, 1);
}

// A label opened anew has one page until its workbook has been read; a sheet opened on it before then offers
// the rows once they are counted, and leaves them when it closes.
TEST_F(PrintPanel, OffersThePagesOfRowsCountedAfterItOpened)
{
    const std::unique_ptr<KsLabel> fresh = KsLabel::initWithPath(u"Local/A.kslb"_s);
    panel.showInViewController(host, fresh.get(), true);
    ASSERT_EQ(panel.maxPage(), 1);

    fresh->loadExcel();
    EXPECT_EQ(panel.maxPage(), 9);
    driver->settle();
    const QWidget *pagesRow = panel.findChild<QWidget *>(u"row0_2"_s);
    ASSERT_NE(pagesRow, nullptr);
    EXPECT_EQ(pagesRow->accessibleName(), u"Pages"_s) << "the pages of the job, not the printer's count";
    panel.editPrintPages(4);
    EXPECT_THAT(panel.printRuleArrayFromLabel(fresh.get()).first(10), ElementsAre(1, 2, 3, 4));

    panel.dismiss();
    JobLabels::writeRows(3);
    fresh->loadExcel();
    EXPECT_EQ(panel.maxPage(), 9) << "a closed sheet no longer follows the label";
}

// Without needSaveSetting the change is the label's edit (an undo step while it is edited), not a save.
TEST_F(PrintPanel, ADarknessChangeIsSavedOnlyWhenAskedTo)
{
    panel.showInViewController(host, first.get(), true);
    panel.editPrintDarkness(15);
    EXPECT_EQ(KsLabel::initWithPath(u"Local/A.kslb"_s)->printDarkness(), 15u);
    EXPECT_EQ(KsPrintLabelDetailViewController::darknessText(15), u"15 (darkest)"_s);
    EXPECT_EQ(KsPrintLabelDetailViewController::darknessText(0), u"Printer's own setting"_s);
    EXPECT_EQ(KsPrintLabelDetailViewController::darknessText(16), QString());

    panel.showInViewController(host, second.get(), false);
    panel.editPrintDarkness(9);
    EXPECT_EQ(second->printDarkness(), 9u);
    EXPECT_NE(KsLabel::initWithPath(u"Local/B.kslb"_s)->printDarkness(), 9u);
    EXPECT_EQ(panel.printDarkness(), 9u);
}

// A cell names a picture only by a plain file name in Local; any other text is drawn as text.
TEST(DataRowDrawing, DrawsOnlyPicturesOfLocalNamedByAPlainFileName)
{
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(Qx::fullDocumentPath(u"Local"_s)));
    ASSERT_TRUE(red.save(Qx::fullDocumentPath(u"Local/logo.PNG"_s)));
    ASSERT_TRUE(red.save(Qx::fullDocumentPath(u"outside.png"_s)));
    const auto redPixels = [](const QString &cell) {
        QImage strip(300, 48, QImage::Format_RGB32);
        strip.fill(Qt::white);
        QPainter painter(&strip);
        Ks::drawDataRow(painter, QRectF(0, 0, 300, 48), 1, { cell });
        painter.end();
        int count = 0;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                count += strip.pixel(x, y) == qRgb(255, 0, 0);
        return count;
    };
    EXPECT_GT(redPixels(u"logo.PNG"_s), 500);
    EXPECT_EQ(redPixels(u"../outside.png"_s), 0);
    EXPECT_EQ(redPixels(u"missing.png"_s), 0);
}
