#include "JobLabels.h"
#include "KsPrinterSimulator.h"
#include "KsSimPrivateBus.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxProgressOverlay.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printer/support/ZbarReader.h"
#include "printing/job/KsPrintLabelDetailViewController.h"
#include "printing/job/KsPrintLabelHelper.h"
#include "printing/job/KsPrintProgressView.h"
#include "printing/job/KsPrintSheetView.h"
#include "printing/job/KsSelectDataViewController.h"
#include "printing/job/PrintHistoryFiles.h"
#include "support/KsFileSizeLimit.h"
#include "support/KsProgressRecorder.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString labelPath = u"Local/Job.kslb"_s;

// The screen that shows the label: it opens the print sheet again when it comes back from a screen that the
// sheet opened, and closes it when it goes, as the app's label screens do.
class LabelScreen : public KsBaseViewController
{
public:
    KsLabel *label = nullptr;

    void viewWillAppear() override
    {
        KsBaseViewController::viewWillAppear();
        if (shouldShowPrintLabelView())
            KsPrintLabelHelper::showInViewController(this, label, true);
    }
    void viewWillDisappear() override
    {
        KsBaseViewController::viewWillDisappear();
        KsPrintLabelHelper::dismiss();
    }
};

// The dots of a page the simulator printed, one byte a dot, as zbar reads them.
QImage dotsOf(const KsSimPage &page)
{
    QImage dots(page.image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < dots.height(); ++y)
        for (int x = 0; x < dots.width(); ++x)
            dots.setPixel(x, y, page.image.pixelIndex(x, y) == 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return dots;
}

// The window with a label screen, the printer facade and a Wi-Fi printer on the loopback.
class PrintJobJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.start());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
        QFile settings(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[network]\nloopbackOnly=true\n");
        settings.close();
        QxSettings::reload();
        QxLanguage::setPreferredLanguages({ u"en-GB"_s });
        driver = std::make_unique<KsDriver>();
        QxProgressOverlay::install();
        printer = std::make_unique<KsPrinterSimulator>();
        ASSERT_TRUE(printer->listen(KsPrinterSimulator::Role::Printer, 0, 0));
        QxPrinterHelper::setPrinterUUID({});
        QxPrinterHelper::setPrinterName({});
        QxPrinterHelper::setWiFiPorts({ printer->discoveryPort(), 0, 0 });
        QxPrinterHelper::initHelper();
        ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }, 10));
        QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first());
        ASSERT_TRUE(waitFor([] { return QxPrinterHelper::currentConnectingPrinter().has_value(); }, 10));
        ASSERT_TRUE(waitFor([this] { return !driver->hud().shown; }, 10));

        screen = new LabelScreen;
        driver->window().setRootViewController(screen);
        driver->settle();
    }

    void TearDown() override
    {
        KsPrintLabelHelper::dismiss();
        driver.reset();
        QxPrinterHelper::releaseHelper();
        printer.reset();
        label.reset();
        QxLanguage::setPreferredLanguages({});
        QFile::remove(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
        QxSettings::reload();
    }

    // Runs the event loop and the app's clock until the condition holds, for at most 30 s of real time.
    template<typename Condition> [[nodiscard]] bool waitFor(Condition condition, int stepMsecs = 1)
    {
        QElapsedTimer real;
        real.start();
        while (!condition()) {
            if (real.elapsed() > 30000)
                return false;
            QTest::qWait(1);
            QxClock::advance(stepMsecs);
        }
        return true;
    }

    void openDataLabel(int rows, int row, bool remind = true)
    {
        JobLabels::writeRows(rows);
        label = JobLabels::openLabel(labelPath, u"rows.csv"_s, JobLabels::qrcode(u"x"_s, 2),
            remind ? u"<repeatRemind>yes</repeatRemind>"_s : QString());
        label->jumpToPage(row, {});
        screen->label = label.get();
    }

    void openSheet()
    {
        KsPrintLabelHelper::showInViewController(screen, label.get(), true);
        driver->settle();
        ASSERT_TRUE(KsPrintLabelHelper::isShown());
        shot(u"sheet"_s);
    }

    // With KESTO_SHOTS naming a folder, pictures of the window at both sizes, to look at.
    void shot(const QString &name)
    {
        if (!qEnvironmentVariableIsSet("KESTO_SHOTS"))
            return;
        const QSize size = driver->window().size();
        for (const QSize shown : { size, QSize(400, 640) }) {
            driver->window().resize(shown);
            driver->settle();
            driver->window().grab().save(
                qEnvironmentVariable("KESTO_SHOTS") + u"/%1-%2.png"_s.arg(name).arg(shown.width()));
        }
        driver->window().resize(size);
        driver->settle();
    }

    // Presses a stepper's plus button of a panel row that many times.
    void stepUp(int row, int times)
    {
        for (int step = 0; step < times; ++step) {
            driver->click(u"row0_%1_stepperValuePlus"_s.arg(row));
            driver->settle();
        }
    }

    [[nodiscard]] bool printedPages(int pages)
    {
        return waitFor([&] { return printer->printer().pages().size() >= pages && !KsPrintLabelHelper::isPrinting(); });
    }

    QStringList scannedFrom(int first)
    {
        QStringList codes;
        const QList<KsSimPage> &pages = printer->printer().pages();
        for (qsizetype page = first; page < pages.size(); ++page)
            codes.append(KsTest::scannedTexts(dotsOf(pages[page])).join(u'|'));
        return codes;
    }

    // Clicks the shown row of the picker with that row number.
    void clickDataRow(int number)
    {
        auto *list = driver->find<QListView>(u"tableViewData"_s);
        ASSERT_TRUE(list);
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data(Qt::UserRole + 1).toInt() != number)
                continue;
            list->scrollTo(index);
            driver->clickAt(list->viewport()->mapTo(&driver->window(), list->visualRect(index).center()));
            driver->settle();
            return;
        }
        ADD_FAILURE() << "no data row " << number;
    }

    std::unique_ptr<KsLabel> reopened() const { return KsLabel::initWithPath(labelPath); }

    KsSimPrivateBus bus;
    std::unique_ptr<KsDriver> driver;
    std::unique_ptr<KsPrinterSimulator> printer;
    std::unique_ptr<KsLabel> label;
    LabelScreen *screen = nullptr;
};

} // namespace

TEST_F(PrintJobJourney, PrintsThreeRowsTwiceRecordsThemAndAsksBeforePrintingThemAgain)
{
    QList<int> marks;
    KsPrintLabelHelper::setMarkPrintLabelHandler([&marks](KsLabel *, int pages) { marks.append(pages); });
    openDataLabel(9, 4);
    openSheet();
    stepUp(2, 2);
    stepUp(3, 1);
    EXPECT_EQ(driver->find(u"row0_2_buttonValue"_s)->accessibleName(), u"3"_s);
    driver->press(Qt::Key_Return);
    ASSERT_TRUE(printedPages(6));
    EXPECT_THAT(scannedFrom(0), ElementsAre(u"ROW-4", u"ROW-4", u"ROW-5", u"ROW-5", u"ROW-6", u"ROW-6"));
    EXPECT_EQ(driver->toast(), u"Printing finished"_s);
    EXPECT_EQ(label->currentPageNumber(), 7);
    const auto onDisk = reopened();
    EXPECT_EQ(onDisk->currentPageNumber(), 7);
    for (const int row : { 4, 5, 6 }) {
        ASSERT_TRUE(onDisk->printDataHistories().count(row)) << row;
        EXPECT_EQ(onDisk->printDataHistories().at(row)->printCount(), 2) << row;
    }
    EXPECT_EQ(onDisk->printDataHistories().size(), 3u);
    // The job took less than a second: one usage mark for its six pages, at its end.
    EXPECT_THAT(marks, ElementsAre(6));
    KsPrintLabelHelper::setMarkPrintLabelHandler({});
    // The sheet stays for the next job, on the rows from the new current one, and takes Enter again.
    driver->settle();
    ASSERT_TRUE(KsPrintLabelHelper::isShown());
    EXPECT_EQ(KsPrintLabelHelper::panel()->maxPage(), 3);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(KsPrintLabelHelper::sheet()->printButton()));

    // The same rows again, collated: one question, however many of them were printed.
    label->jumpToPage(4, {});
    KsPrintLabelHelper::dismiss();
    openSheet();
    stepUp(2, 2);
    stepUp(3, 1);
    driver->click(u"row0_4_switchValue"_s);
    driver->settle();
    driver->click(u"printSheetPrintButton"_s);
    driver->settle();
    const KsDriver::Alert asked = driver->alert();
    ASSERT_TRUE(asked.shown);
    EXPECT_EQ(asked.message, u"Some of the chosen rows were printed before. Print them again?"_s);
    driver->pressAlertButton(u"OK"_s);
    driver->settle();
    EXPECT_FALSE(driver->alert().shown);
    ASSERT_TRUE(printedPages(12));
    EXPECT_THAT(scannedFrom(6), ElementsAre(u"ROW-4", u"ROW-5", u"ROW-6", u"ROW-4", u"ROW-5", u"ROW-6"));
    EXPECT_EQ(reopened()->printDataHistories().at(5)->printCount(), 4);
}

// The label cannot move past its last row, and the row's record reaches the file all the same.
TEST_F(PrintJobJourney, ThePrintOfTheLastRowIsRecorded)
{
    openDataLabel(3, 3, false);
    label->setGapType(1);
    label->setGapLength(2.3);
    openSheet();
    driver->click(u"printSheetPrintButton"_s);
    ASSERT_TRUE(printedPages(1));
    // The gap goes in hundredths of a millimetre, rounded rather than cut short.
    EXPECT_EQ(printer->printer().pages()[0].gapLength, 230);
    EXPECT_EQ(label->currentPageNumber(), 3);
    const auto onDisk = reopened();
    ASSERT_EQ(onDisk->printDataHistories().count(3), 1u);
    EXPECT_EQ(onDisk->printDataHistories().at(3)->printCount(), 1);
    EXPECT_EQ(onDisk->printDataHistories().at(3)->printRow(), 3);
}

TEST_F(PrintJobJourney, PrintsRowsPickedWithCopiesOfTheirOwn)
{
    openDataLabel(9, 1);
    openSheet();
    driver->click(u"printSheetMoreButton"_s);
    driver->settle();
    ASSERT_TRUE(qobject_cast<KsSelectDataViewController *>(driver->screen()));
    for (const int row : { 7, 2, 5 })
        clickDataRow(row);
    shot(u"picker"_s);
    driver->click(u"selectDataNextButton"_s);
    driver->settle();
    ASSERT_EQ(driver->screen()->objectName(), u"setPrintDataCountScreen"_s);
    // The rows come in order: the title row, 2, 5, 7.
    driver->click(u"stepperPrintCount2Plus"_s);
    driver->click(u"stepperPrintCount2Plus"_s);
    driver->settle();
    shot(u"copies"_s);
    driver->click(u"printDataCountNextButton"_s);
    driver->settle();
    driver->settle();

    // Back on the label's screen, the sheet is open again by itself, with the rows in force.
    EXPECT_EQ(driver->screen(), screen);
    ASSERT_TRUE(KsPrintLabelHelper::isShown());
    EXPECT_EQ(driver->find(u"row0_3_buttonValue"_s)->accessibleName(), u"Custom"_s);
    shot(u"sheet-rows"_s);
    driver->click(u"printSheetPrintButton"_s);
    driver->settle();
    shot(u"progress"_s);
    ASSERT_TRUE(printedPages(5));
    EXPECT_THAT(scannedFrom(0), ElementsAre(u"ROW-2", u"ROW-5", u"ROW-5", u"ROW-5", u"ROW-7"));
}

// Each way a job stops ends it with its message, leaves the label on the page that did not print, and the
// next job prints.
TEST_F(PrintJobJourney, EndsAStoppedJobOnItsUnfinishedPageAndPrintsTheNext)
{
    openDataLabel(9, 1, false);
    const struct
    {
        const char *stop;
        std::function<void()> set;
        std::function<void()> act;
        QString message;
    } cases[] = {
        { "out of paper", [this] { printer->printer().failAfterPages(1, 35); }, {}, u"No paper was detected"_s },
        { "cancel", [this] { stepUp(2, 5); },
            [this] {
                const qsizetype before = printer->printer().pages().size();
                ASSERT_TRUE(waitFor([&] { return printer->printer().pages().size() > before; }));
                driver->click(u"printProgressCancelButton"_s);
            },
            u"Printing cancelled"_s },
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.stop);
        label->setPrintDataHistories({});
        label->jumpToPage(1, {});
        openSheet();
        stepUp(2, 2);
        const qsizetype before = printer->printer().pages().size();
        test.set();
        driver->click(u"printSheetPrintButton"_s);
        if (test.act)
            test.act();
        ASSERT_TRUE(waitFor([] { return !KsPrintLabelHelper::isPrinting(); }));
        driver->settle();
        EXPECT_EQ(driver->toast(), test.message);
        EXPECT_FALSE(KsPrintLabelHelper::progress());
        // The label is on the first page whose end the printer did not report, and the records say the same.
        const int printed = int(printer->printer().pages().size() - before);
        EXPECT_GE(label->currentPageNumber(), 1);
        EXPECT_LE(label->currentPageNumber(), 1 + printed);
        EXPECT_LT(label->currentPageNumber(), 8);
        EXPECT_EQ(reopened()->currentPageNumber(), label->currentPageNumber());
        EXPECT_EQ(reopened()->printDataHistories().size(), size_t(label->currentPageNumber() - 1));

        printer->printer().clearFaults();
        const int next = label->currentPageNumber();
        const int first = int(printer->printer().pages().size());
        driver->click(u"printSheetPrintButton"_s);
        ASSERT_TRUE(printedPages(first + 1));
        EXPECT_EQ(scannedFrom(first).value(0), u"ROW-%1"_s.arg(next));
        KsPrintLabelHelper::dismiss();
    }
}

TEST_F(PrintJobJourney, ADroppedLinkEndsTheJobAndTheNextJobPrintsOnceItIsBack)
{
    openDataLabel(9, 1);
    openSheet();
    stepUp(2, 2);
    printer->printer().dropLinkDuringPage(2, 20);
    driver->click(u"printSheetPrintButton"_s);
    ASSERT_TRUE(waitFor([] { return !KsPrintLabelHelper::isPrinting(); }));
    driver->settle();
    EXPECT_FALSE(KsPrintLabelHelper::isShown());
    EXPECT_FALSE(KsPrintLabelHelper::progress());
    EXPECT_FALSE(QxPrinterHelper::needPrinting());
    EXPECT_EQ(printer->printer().pages().size(), 1);
    // The label is on the page that did not print, and its file says so.
    EXPECT_EQ(label->currentPageNumber(), 2);
    EXPECT_EQ(reopened()->currentPageNumber(), 2);

    ASSERT_TRUE(waitFor([] { return QxPrinterHelper::currentConnectingPrinter().has_value(); }, 10));
    openSheet();
    driver->click(u"printSheetPrintButton"_s);
    ASSERT_TRUE(printedPages(2));
    EXPECT_THAT(scannedFrom(1), ElementsAre(u"ROW-2"));
}

TEST_F(PrintJobJourney, AReprintFromTheHistorySendsTheSameDots)
{
    openDataLabel(9, 3);
    openSheet();
    driver->click(u"printSheetPrintButton"_s);
    ASSERT_TRUE(printedPages(1));
    const QString day = Ks::printHistoryDay(QxClock::now());
    QString stored;
    ASSERT_TRUE(waitFor([&] {
        QDirIterator files(Qx::fullDocumentPath(u"HistoryPrint/"_s + day), QDir::Files);
        stored = files.hasNext() ? files.next() : QString();
        // The preview is written after the printed image.
        return !stored.isEmpty()
            && QFile::exists(Qx::fullDocumentPath(u"HistoryPerview/%1/%2"_s.arg(day, QFileInfo(stored).fileName())));
    }));
    KsPrintLabelHelper::dismiss();

    QImage image;
    ASSERT_TRUE(waitFor([&] { return image.load(stored); }));
    KsPrintLabelHelper::showInViewController(
        screen, image, label->gapType(), int(label->gapLength()), label->printDarkness(), label->printSpeed());
    driver->settle();
    ASSERT_TRUE(KsPrintLabelHelper::isShown());
    EXPECT_FALSE(driver->find(u"printSheetMoreButton"_s));
    // Printer, darkness, copies: one page only.
    stepUp(2, 1);
    QList<std::pair<KsLabel *, int>> marks;
    KsPrintLabelHelper::setMarkPrintLabelHandler([&marks](KsLabel *marked, int pages) {
        marks.append({ marked, pages });
    });
    driver->click(u"printSheetPrintButton"_s);
    ASSERT_TRUE(printedPages(3));
    driver->settle();
    KsPrintLabelHelper::setMarkPrintLabelHandler({});
    // The reprinted pages count for the usage report, without a label.
    EXPECT_THAT(marks, ElementsAre(std::pair<KsLabel *, int>(nullptr, 2)));
    const QList<KsSimPage> &pages = printer->printer().pages();
    EXPECT_EQ(pages[1].image, pages[0].image);
    EXPECT_EQ(pages[2].image, pages[0].image);
    EXPECT_EQ(pages[1].gapType, pages[0].gapType);
    EXPECT_EQ(pages[1].darkness, pages[0].darkness);
    EXPECT_THAT(scannedFrom(1), ElementsAre(u"ROW-3", u"ROW-3"));
    // A reprint records nothing.
    EXPECT_EQ(reopened()->printDataHistories().size(), 1u);
}

// The sheet is as high as a keyboard (40 % of the window, at least 251) and higher only where its rows need
// more: three rows of a plain label never keep room for five.
TEST_F(PrintJobJourney, TheSheetKeepsRoomForTheRowsItShows)
{
    struct Case
    {
        QSize window;
        bool pages;
        int rows;
        int height;
    };
    const Case cases[] = {
        { { 400, 640 }, false, 3, 256 },
        { { 400, 640 }, true, 5, 5 * 48 + 48 + 48 },
        { { 1280, 1000 }, false, 3, 400 },
        { { 1280, 1000 }, true, 5, 400 },
    };
    for (const Case &shown : cases) {
        SCOPED_TRACE(shown.window.width());
        SCOPED_TRACE(shown.rows);
        KsPrintLabelHelper::dismiss();
        driver->window().resize(shown.window);
        if (shown.pages) {
            openDataLabel(9, 1, false);
        } else {
            label = JobLabels::openLabel(labelPath, {}, JobLabels::qrcode(u"x"_s, 0));
            screen->label = label.get();
        }
        openSheet();
        KsPrintSheetView *sheet = KsPrintLabelHelper::sheet();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->panel()->rowCount(), shown.rows);
        EXPECT_EQ(sheet->sheetGeometry().height(), shown.height);
        EXPECT_EQ(sheet->sheetGeometry().bottom(), sheet->height() - 1);
    }
}

// On a full disk the pages still print; the user is told that the label and the history could not be
// written, the label file keeps what it held, and the records kept in memory reach it once there is room.
TEST_F(PrintJobJourney, AFullDiskIsToldAndLosesNothing)
{
    openDataLabel(9, 3, false);
    openSheet();
    stepUp(2, 2);
    const auto bytesOf = [](const QString &path) {
        QFile file(Qx::fullDocumentPath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    const QByteArray before = bytesOf(labelPath);
    const auto filesUnder = [](const QString &folder) {
        QStringList names;
        QDirIterator files(Qx::fullDocumentPath(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            names.append(files.next());
        return names;
    };
    const KsTest::ProgressRecorder progress;
    {
        // Smaller than the label file and any page picture.
        const KsTest::FileSizeLimit full(512);
        driver->click(u"printSheetPrintButton"_s);
        ASSERT_TRUE(printedPages(3));
        ASSERT_TRUE(waitFor([&] { return progress.shown.contains(u"error: The file could not be stored"_s); }));
        // The history writer (a pool of the application's) runs behind the job: all of its pictures are tried
        // before the disk has room again.
        for (QThreadPool *writer : QCoreApplication::instance()->findChildren<QThreadPool *>())
            writer->waitForDone();
        driver->settle();
        EXPECT_THAT(progress.shown, Contains(u"error: The label could not be saved!"_s));
        EXPECT_EQ(progress.shown.count(u"error: The file could not be stored"_s), 1);
    }
    EXPECT_THAT(scannedFrom(0), ElementsAre(u"ROW-3", u"ROW-4", u"ROW-5"));
    EXPECT_EQ(bytesOf(labelPath), before);
    EXPECT_THAT(
        QDir(Qx::fullDocumentPath(u"Local"_s)).entryList(QDir::Files | QDir::Hidden), ElementsAre(u"Job.kslb"_s));
    EXPECT_THAT(filesUnder(Ks::printHistoryFolder), IsEmpty());
    EXPECT_THAT(filesUnder(Ks::previewHistoryFolder), IsEmpty());

    ASSERT_TRUE(label->saveInfoByExistingFile());
    const auto onDisk = reopened();
    EXPECT_EQ(onDisk->printDataHistories().size(), 3u);
    EXPECT_EQ(onDisk->currentPageNumber(), 6);
}
