/*
 * Drives the main, settings, language and print history screens through a test window and checks
 * their texts, the screens they open and what they keep on disk. The Screens fixture fills the
 * shared KsAppRoutes with recorders, so a request for another layer's screen ends in a list or a
 * counter that the test reads. Input goes in through the driver or as a posted notification, and
 * driver.settle() or a timed wait comes before the result is read. The History fixture builds on
 * Screens and writes dated pages to disk before a test opens the history screen.
 */
#include "app/KsAppRoutes.h"
#include "app/KsLanguageViewController.h"
#include "app/KsMainViewController.h"
#include "app/KsPrintHistoryModel.h"
#include "app/KsPrintHistoryTableViewCell.h"
#include "app/KsPrintHistoryViewController.h"
#include "app/KsSettingViewController.h"
#include "base/foundation/DateFormat.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationController.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "printer/engine/PrinterNotifications.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsTest.h"
#include "support/ui/KsDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A screen that stands for one of another layer's screens, so a test sees which was opened.
class OtherScreen : public KsBaseViewController
{
    Q_OBJECT

public:
    // The identifier becomes the object name, which a test compares through driver.screen() to
    // learn what is on top.
    explicit OtherScreen(const QString &identifier) { setObjectName(identifier); }
};

class Screens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The routes are shared by the whole process, so whatever an earlier test left is dropped
        // before this fixture adds its own.
        KsAppRoutes::shared() = {};
        KsAppRoutes &routes = KsAppRoutes::shared();
        routes.makeScreen = [this](const QString &identifier) -> QxBaseViewController * {
            opened.append(identifier);
            return new OtherScreen(identifier);
        };
        // The recent list is stored outside the screen. It is emptied before the main screen is
        // built, so that labels of an earlier test cannot appear in it.
        for (const QString &path : KsConfigHelper::nearLabelPathArray())
            KsConfigHelper::removeNearLabelPath(path);
        routes.showCreateLabel = [this] { ++createSheets; };
        main = new KsMainViewController;
        driver.window().setRootViewController(main);
        driver.settle();
    }
    // The routes hold lambdas that capture the fixture and, in some tests, local variables by
    // reference. They must not stay callable once the test is over.
    void TearDown() override { KsAppRoutes::shared() = {}; }

    // The recent labels, newest first.
    static void setRecent(const QStringList &paths)
    {
        // Adding a path makes it the newest, so the list is walked from its end: for { missing,
        // Shelf }, Shelf is added first and missing last, which leaves missing as the newest.
        for (auto path = paths.crbegin(); path != paths.crend(); ++path)
            KsConfigHelper::addNearLabelPath(*path);
    }

    // A label saved in Local, as the library keeps it.
    std::unique_ptr<KsLabel> savedLabel(const QString &name)
    {
        auto label = std::make_unique<KsLabel>(name, 50, 30, 2, 0);
        // EXPECT_TRUE rather than ASSERT_TRUE, because a fatal assertion returns without a value
        // and does not compile in a function that returns one.
        EXPECT_TRUE(label->saveInfoByCreatingFile());
        return label;
    }

    void showScreen(QxBaseViewController *screen)
    {
        main->pushViewController(screen);
        driver.settle();
    }

    KsDriver driver;
    // Points to the screen built in SetUp. A test that gives the window another root controller
    // does not change this pointer, so it must not rely on main afterwards.
    KsMainViewController *main = nullptr;
    // Identifiers in the order they were asked for. Opening the same screen twice gives two
    // entries.
    QStringList opened;
    int createSheets = 0;
};

TEST_F(Screens, TheMainScreenShowsTheNewestExistingLocalLabel)
{
    auto kept = savedLabel(u"Shelf"_s);
    // The newest entry has no file behind it, so loadLabel has to pass over it to reach Shelf.
    setRecent({ u"Local/missing.kslb"_s, kept->labelPath() });
    main->loadLabel();
    driver.settle();

    EXPECT_EQ(driver.find<QPushButton>(u"buttonCurrentLabel"_s)->text(), u"Shelf"_s);
    EXPECT_EQ(KsConfigHelper::nearLabelPathArray(), QStringList { kept->labelPath() })
        << "the missing file left the list";
    ASSERT_NE(main->showLabel(), nullptr);
    // Compares pointers: the editor must work on the very object the main screen holds, since
    // edits to an equal copy would not reach it.
    EXPECT_EQ(main->findChild<KsLabelEditor *>()->label(), main->showLabel().get());
    EXPECT_EQ(driver.find<QPushButton>(u"buttonCurrentPrinter"_s)->text(), u"No printer connected"_s);
}

// From the first size to the least and back: the bottom panel is 40 % of the window, at least 251 and at most
// half, and its three buttons stand in one row across its middle.
TEST_F(Screens, TheBigButtonsStandInOneRowAtEverySize)
{
    for (const QSize size : { QSize(400, 640), QSize(820, 720), QSize(1000, 1000) }) {
        driver.window().resize(size);
        driver.settle();
        const QWidget *panel = driver.find(u"viewBottom"_s);
        ASSERT_NE(panel, nullptr);
        const int screen = main->height();
        // The half is applied last and wins over the minimum: a screen 600 high gives 240, raised
        // to 251; one 1000 high gives 400; one 480 high gives 251, cut to 240.
        EXPECT_EQ(panel->height(), std::min(std::max(251, screen * 4 / 10), screen / 2)) << size.width();
        const int middle = panel->height() / 2;
        for (const QString &name : { u"buttonNewLabel"_s, u"buttonPrint"_s, u"buttonTemplate"_s }) {
            const QWidget *button = driver.find(name);
            // geometry() is relative to the button's parent, so this holds while that parent
            // starts at the panel's top. The tolerance of 1 covers rounding: QRect puts the centre
            // of a button 40 high at y 100 on 119, not 120.
            EXPECT_NEAR(button->geometry().center().y(), middle, 1) << name.toStdString() << " at " << size.width();
        }
    }
}

TEST_F(Screens, WithoutALabelThePreviewAsksForANewOne)
{
    setRecent({ u"Local/missing.kslb"_s });
    main->loadLabel();
    driver.settle();
    EXPECT_EQ(driver.find<QPushButton>(u"buttonCurrentLabel"_s)->text(), u"New or choose a label"_s);
    // With no label to edit, a click on the preview goes to the showCreateLabel route, which the
    // fixture counts.
    driver.click(u"labelEditor"_s);
    EXPECT_EQ(createSheets, 1);
    driver.click(u"buttonCurrentLabel"_s);
    EXPECT_EQ(createSheets, 2) << "an empty library: the new-label sheet, not the list";
}

// A crash report is handed over once and then removed; with no server, or no way to send it, it stays for a
// later start.
TEST_F(Screens, ACrashReportIsHandedOverOnceAndKeptWhileNothingCanSendIt)
{
    ASSERT_TRUE(Qx::writeToFilePath(u"崩溃 at start"_s, u"MyCrash.txt"_s));
    QStringList sent;
    // A new main screen stands for another start of the app, because the report is handed over as
    // that screen comes up.
    const auto showMain = [this] {
        driver.window().setRootViewController(new KsMainViewController);
        driver.settle();
    };
    const auto serverIs = [](const QByteArray &rootUrl) {
        const QString path = QDir(KsTest::appHome()).filePath(u"settings.ini"_s);
        QFile settings(path);
        // A fatal assertion in a lambda leaves the lambda, not the test: a failure here is
        // recorded and the test runs on with the old settings.
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        ASSERT_GT(settings.write("[cloud]\nrootUrl=" + rootUrl + "\n"), 0);
        // The order matters: closing writes the buffered text to disk, reload() then reads the
        // file, and setLaunchValues() comes last so that it works from the reloaded settings.
        settings.close();
        QxSettings::reload();
        KsBaseHelper::setLaunchValues();
    };

    // A server is set but the route is empty, so nothing can take the report and the file has to
    // stay.
    KsAppRoutes::shared().uploadCrash = {};
    serverIs("https://127.0.0.1:9/");
    showMain();
    EXPECT_TRUE(Qx::isExistFile(u"MyCrash.txt"_s));

    KsAppRoutes::shared().uploadCrash = [&sent](const QString &report) { sent.append(report); };
    serverIs("");
    showMain();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(Qx::isExistFile(u"MyCrash.txt"_s));

    serverIs("https://127.0.0.1:9/");
    showMain();
    // With both the route and the server in place the report arrives once, its non-ASCII
    // characters intact, and the file goes.
    EXPECT_EQ(sent, QStringList { u"崩溃 at start"_s });
    EXPECT_FALSE(Qx::isExistFile(u"MyCrash.txt"_s));
    serverIs("");
}

TEST_F(Screens, PrintWithoutAPrinterOpensThePrintersAndCtrlPPressesIt)
{
    driver.click(u"buttonPrint"_s);
    driver.settle();
    EXPECT_EQ(opened, QStringList { u"KsPrinterViewController"_s });
    driver.back();
    driver.settle();
    driver.press(Qt::Key_P, Qt::ControlModifier);
    driver.settle();
    // The first visit is still in the list, so a second entry shows that the shortcut asked for
    // the screen again.
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(driver.screen()->objectName(), u"KsPrinterViewController"_s);
}

TEST_F(Screens, ComingBackForThePrintPanelOpensItAgainOnceTheWorkbookIsRead)
{
    QString csv = u"name\r\n"_s;
    for (int row = 1; row <= 2000; ++row)
        csv += u"item%1\r\n"_s.arg(row);
    ASSERT_TRUE(Qx::writeToFilePath(csv, u"Data/rows.csv"_s));
    auto label = savedLabel(u"Rows"_s);
    bool bound = false;
    // The callback's argument is ignored, so bound tells that the binding has ended, not that it
    // succeeded. The page count at the end of the test shows that the rows were read.
    label->bindDataFile(u"rows.csv"_s, [&bound](bool) { bound = true; });
    ASSERT_TRUE(QTest::qWaitFor([&bound] { return bound; }, 10000));
    setRecent({ label->labelPath() });
    QList<KsLabel *> panels;
    // Stands in for the print panel and keeps the label it was given, so both the number of
    // openings and the label can be checked.
    KsAppRoutes::shared().showPrintLabel
        = [&panels](QxBaseViewController *, const std::shared_ptr<KsLabel> &shown, bool needSaveSetting) {
              EXPECT_TRUE(needSaveSetting);
              panels.append(shown.get());
          };

    // The print panel sent the user to the printers and asked to come back to it.
    main->pushViewController(new OtherScreen(u"KsPrinterViewController"_s));
    driver.settle();
    // The request is made while the printers screen is still on top, because the main screen acts
    // on it when the user comes back.
    main->setShouldShowPrintLabelView(true);
    driver.back();
    driver.settle();
    // The panel waits for the data file to be read, which settle() need not cover, so events are
    // run for up to 10 s until it opens.
    ASSERT_TRUE(QTest::qWaitFor([&panels] { return !panels.isEmpty(); }, 10000));
    EXPECT_EQ(panels, QList<KsLabel *> { main->showLabel().get() });
    // One page for each data row: the file has 2001 lines, and the header "name" is not counted.
    EXPECT_EQ(main->showLabel()->maxPageNumber(), 2000);

    // Coming back from elsewhere opens nothing.
    main->pushViewController(new OtherScreen(u"other"_s));
    driver.settle();
    driver.back();
    driver.settle();
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives an
    // unwanted panel time to open. The count staying at 1 shows that the first return used up the
    // request.
    QTest::qWait(200);
    EXPECT_EQ(panels.size(), 1);
}

TEST_F(Screens, ThePrinterButtonBlinksWhileAPrinterConnects)
{
    // The notification alone drives the button: its payload is the printer's name, and no printer
    // is involved.
    QxNotificationCenter::defaultCenter().post(kDidStartConnectPrinterNotification, u"KT-Mini-0A1B"_s);
    driver.settle();
    auto *printer = driver.find<QPushButton>(u"buttonCurrentPrinter"_s);
    EXPECT_EQ(printer->text(), u"KT-Mini-0A1B"_s);
    EXPECT_TRUE(main->isBlinking());
    // Moves the driver's clock by one blink interval. The first tick turns blinkOn on and the
    // second turns it off again.
    driver.advance(KsMainViewController::blinkMsecs);
    EXPECT_TRUE(printer->property("blinkOn").toBool()) << "the first tick shows the tint";
    driver.advance(KsMainViewController::blinkMsecs);
    EXPECT_FALSE(printer->property("blinkOn").toBool());

    QxNotificationCenter::defaultCenter().post(kDidDisconnectedPrinterNotification);
    driver.settle();
    EXPECT_FALSE(main->isBlinking());
    EXPECT_EQ(printer->text(), u"No printer connected"_s);
    EXPECT_TRUE(printer->icon().isNull());

    // A connection may start without a name; the button then shows a general text instead of going
    // blank.
    QxNotificationCenter::defaultCenter().post(kDidStartConnectPrinterNotification, QString());
    driver.settle();
    EXPECT_EQ(printer->text(), u"Unknown printer"_s);
}

TEST_F(Screens, AnUnreadableSpreadsheetKeepsTheBinding)
{
    ASSERT_TRUE(Qx::writeToFilePath(u"name\r\nA\r\nB\r\n"_s, u"Data/good.csv"_s));
    QFile broken(Qx::fullDocumentPath(u"Data/broken.xlsx"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A zip archive, and so an .xlsx file, starts with these four bytes. The file looks like a
    // workbook from its start and fails once its content is read. The space after \x04 also ends
    // the hex escape, which would otherwise take in following hex digits.
    broken.write("PK\x03\x04 this is no workbook");
    broken.close();
    auto label = savedLabel(u"Bound"_s);
    setRecent({ label->labelPath() });
    main->loadLabel();
    driver.settle();
    // Stands for a user who agrees to bind at once. If hasLabel were false, the assertion would
    // leave before bind() and the wait below would run out after 10 s.
    KsAppRoutes::shared().showReviceDataFile
        = [](QxBaseViewController *, bool hasLabel, const std::function<void()> &bind) {
              ASSERT_TRUE(hasLabel);
              bind();
          };

    const auto bindAndWait = [this](const QString &file) {
        QxNotificationCenter::defaultCenter().post(kDidRevicedExcelNotification, file);
        // The binding ends later, and its outcome shows as a mark on the HUD, be it success or
        // error.
        EXPECT_TRUE(QTest::qWaitFor([this] { return driver.hud().mark != QxProgressView::Mark::None; }, 10000));
        // The HUD is kept before the clock moves on, because the 5 s are there to let it go away.
        // If it stayed, the next call would find the old mark at once and return the previous
        // result.
        KsDriver::Hud hud = driver.hud();
        driver.advance(5000);
        return hud;
    };
    EXPECT_EQ(bindAndWait(u"good.csv"_s).text, u"Bound to the current label!"_s);
    EXPECT_EQ(main->showLabel()->dataFile(), u"good.csv"_s);

    const KsDriver::Hud failed = bindAndWait(u"broken.xlsx"_s);
    EXPECT_EQ(failed.mark, QxProgressView::Mark::Error);
    EXPECT_EQ(failed.text, u"The data file cannot be read; the label keeps its binding"_s);
    // Looks at the label in memory; the next check loads it from its file again, so neither may
    // have taken the broken name.
    EXPECT_EQ(main->showLabel()->dataFile(), u"good.csv"_s);
    EXPECT_EQ(KsLabel::initWithPath(label->labelPath())->dataFile(), u"good.csv"_s) << "the file is unchanged";
}

TEST_F(Screens, SettingsNameThePrinterAndKeepOneTimer)
{
    driver.click(u"setting"_s);
    driver.settle();
    auto *settings = qobject_cast<KsSettingViewController *>(driver.screen());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(driver.title(), u"Settings"_s);
    QxBaseTableViewCell *printerRow = settings->cellAt(0, 0);
    ASSERT_NE(printerRow, nullptr);
    // The accessible name joins the row's title and its value with a comma, so one comparison
    // covers both.
    EXPECT_EQ(printerRow->accessibleName(), u"Printer, No printer connected"_s);
    // Gives the refresh timer time to run. The row must stay the same object, as rebuilding it
    // would replace the cell that printerRow points to.
    driver.advance(3000);
    EXPECT_EQ(settings->cellAt(0, 0), printerRow) << "the same printer rebuilds nothing";

    driver.click(u"row0_0"_s);
    driver.settle();
    EXPECT_EQ(opened, QStringList { u"KsPrinterViewController"_s });
    // The refresh rests while another screen covers the settings and starts again on return.
    EXPECT_FALSE(settings->isRefreshingPrinter());
    driver.back();
    driver.settle();
    EXPECT_TRUE(settings->isRefreshingPrinter());
    // Coming back must not add a second timer beside the first. The search takes direct children
    // only, so timers inside child widgets do not count.
    EXPECT_EQ(settings->findChildren<QxTimer *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

// The rows open their screens; the store row says so when no address is set rather than doing nothing.
TEST_F(Screens, SettingsRowsLeadToTheirScreens)
{
    // Set before the settings screen is opened, because its version row shows this value.
    QCoreApplication::setApplicationVersion(u"1.2.3"_s);
    driver.click(u"setting"_s);
    driver.settle();
    auto *settings = qobject_cast<KsSettingViewController *>(driver.screen());
    ASSERT_NE(settings, nullptr);
    // Row names follow the numbering of cellAt: row1_0 is section 1, row 0.
    driver.click(u"row1_0"_s);
    driver.settle();
    EXPECT_NE(qobject_cast<KsPrintHistoryViewController *>(driver.screen()), nullptr);
    driver.back();
    driver.settle();
    driver.click(u"row3_0"_s);
    driver.settle();
    EXPECT_NE(qobject_cast<KsLanguageViewController *>(driver.screen()), nullptr);
    driver.back();
    driver.settle();
    driver.click(u"row4_0"_s);
    driver.settle();
    // Without an address the settings stay on top and a toast gives the reason.
    EXPECT_EQ(driver.screen(), settings);
    EXPECT_EQ(driver.toast(), u"No store page address is set"_s);
    EXPECT_EQ(settings->cellAt(5, 0)->accessibleName(), u"Version, 1.2.3"_s);
}

TEST_F(Screens, TheLanguageScreenMarksTheChoiceAndSwitches)
{
    // The choice is stored directly, without a switch of language, so the screen has to take its
    // check mark from the stored value.
    QxCache::userDefaults().setValue(u"appLanguage"_s, u"zh-Hant"_s);
    auto *languages = new KsLanguageViewController;
    showScreen(languages);
    EXPECT_EQ(languages->cellAt(0, 0)->accessibleName(), u"Follow the system"_s);
    EXPECT_EQ(languages->cellAt(1, 1)->accessibleName(), u"繁體中文, ✔"_s);
    EXPECT_EQ(languages->cellAt(1, 0)->accessibleName(), u"简体中文"_s);
    EXPECT_EQ(languages->cellAt(1, 2)->accessibleName(), u"English"_s);

    int changes = 0;
    // Context object of the connection. It is declared after changes and so destroyed first, which
    // ends the connection before the counter the lambda refers to is gone.
    QObject watcher;
    QObject::connect(&QxNotificationCenter::defaultCenter(), &QxNotificationCenter::posted, &watcher,
        [&changes](const QString &name) { changes += name == kChangedLanguageNotification; });
    driver.click(u"row1_2"_s);
    driver.settle();
    EXPECT_EQ(QxLanguage::shared().language(), u"en"_s);
    EXPECT_EQ(changes, 1);
    // The language belongs to the whole process, so the switch to English is undone for the tests
    // that follow.
    QxLanguage::setLanguage({});
}

TEST_F(Screens, AnEmptyHistorySaysWhatWillBeListed)
{
    auto *history = new KsPrintHistoryViewController;
    showScreen(history);
    // isVisible() is true only if the parents are shown too, so the screen has to be in the window
    // before this check.
    EXPECT_TRUE(driver.find<QLabel>(u"historyEmptyNote"_s)->isVisible());
    EXPECT_FALSE(history->tableViewHistory()->isVisible());
}

// Documents/HistoryPerview and HistoryPrint with one page on each of three days.
class History : public Screens
{
protected:
    void SetUp() override
    {
        Screens::SetUp();
        // Read once, so the three day names come from the same moment even if midnight passes
        // while the pages are written.
        now = QxClock::now();
        // Six and eight days lie on either side of the age at which cleaning removes a day: the
        // first is kept, the second goes.
        for (int daysAgo : { 0, 6, 8 }) {
            const QString day = Qx::stringValueWithFormat(now.addDays(-daysAgo), Qx::DateFormatIndex::Day);
            // The history reads a page's data from its file name, ten fields joined by "*****".
            // The second field is the label file that opening asks for, and the last is the name
            // shown as "Name: Tag".
            const QString name = QStringList { day + u" 09:00:00"_s, u"1700000000.kslb"_s, u"0"_s, u"40.000"_s,
                u"30.000"_s, u"2"_s, u"2.500"_s, u"8"_s, u"3"_s, u"Tag"_s }
                                     .join(u"*****"_s)
                + u".jpg"_s;
            QImage page(320, 240, QImage::Format_RGB32);
            page.fill(Qt::white);
            // Both trees get the same day folder and file name, so a test can check that cleaning
            // treats them alike.
            for (const QString &tree : { u"HistoryPerview"_s, u"HistoryPrint"_s }) {
                ASSERT_TRUE(Qx::createDire(tree + u'/' + day));
                ASSERT_TRUE(page.save(Qx::fullDocumentPath(tree + u'/' + day + u'/' + name), "JPG", 50));
            }
            days.append(day);
        }
    }

    QDateTime now;
    // In the order of the loop above: days[0] is today, days[1] six days ago and days[2] eight
    // days ago.
    QStringList days;
};

TEST_F(History, DaysShowNewestFirstWithTodayNamed)
{
    auto *history = new KsPrintHistoryViewController;
    showScreen(history);
    const QAbstractItemModel *model = history->tableViewHistory()->model();
    // Each day takes a heading row and one page row: headings stand at 0, 2 and 4, pages at 1, 3
    // and 5.
    ASSERT_EQ(model->rowCount(), 6);
    EXPECT_EQ(model->index(0, 0).data().toString(), u"Today"_s);
    EXPECT_EQ(model->index(2, 0).data().toString(), days[1]);
    EXPECT_EQ(model->index(4, 0).data().toString(), days[2]);
    EXPECT_TRUE(model->index(1, 0).data(KsPrintHistoryModel::InfoTextRole).toString().startsWith(u"Name: Tag\n"_s));
    EXPECT_FALSE(history->findChild<QLabel *>(u"historyEmptyNote"_s)->isVisible());
}

TEST_F(History, CleaningRemovesTheOldDayFromBothTrees)
{
    // Past 02:24, the day of eight days ago is past 7.1 days whatever the hour.
    auto *history = new KsPrintHistoryViewController;
    showScreen(history);
    driver.click(u"cleanHistory"_s);
    driver.settle();
    EXPECT_FALSE(Qx::isExistDire(u"HistoryPerview/"_s + days[2]));
    EXPECT_FALSE(Qx::isExistDire(u"HistoryPrint/"_s + days[2]));
    EXPECT_TRUE(Qx::isExistDire(u"HistoryPerview/"_s + days[1]));
    // Two days are left with a heading and a page each, so the open list has followed the files
    // from 6 rows to 4.
    EXPECT_EQ(history->tableViewHistory()->model()->rowCount(), 4);
}

TEST_F(History, AReprintWithoutAPrinterOpensThePrinters)
{
    int panels = 0;
    // The generic lambda accepts whatever arguments the route passes, as only the number of calls
    // matters.
    KsAppRoutes::shared().showPrintImage = [&panels](auto...) { ++panels; };
    auto *history = new KsPrintHistoryViewController;
    showScreen(history);
    QListView *list = history->tableViewHistory();
    const QRect row = list->visualRect(list->model()->index(1, 0));
    // The print button is a rectangle worked out from the row, not a widget to be found by name.
    // Its centre is in viewport coordinates and has to be mapped to the window that clickAt works
    // in.
    driver.clickAt(
        list->viewport()->mapTo(&driver.window(), KsPrintHistoryTableViewCell::printButtonRect(row).center()));
    driver.settle();
    EXPECT_EQ(opened, QStringList { u"KsPrinterViewController"_s });
    EXPECT_EQ(panels, 0);
}

TEST_F(History, TheMenuKeyOffersOpeningAndPrintingTheFocusedPage)
{
    QStringList asked;
    KsAppRoutes::shared().selectLabelWithFileName
        = [&asked](const QString &file, const std::function<void()> &) { asked.append(file); };
    auto *history = new KsPrintHistoryViewController;
    showScreen(history);
    QListView *list = history->tableViewHistory();
    list->setFocus();
    // Row 3 is the page of six days ago. The key has no pointer position, so the current index
    // decides which page the menu is for.
    list->setCurrentIndex(list->model()->index(3, 0));
    driver.press(Qt::Key_Menu);
    auto *menu = list->findChild<QMenu *>(u"historyMenu"_s);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->objectName(), u"historyOpenLabel"_s);
    EXPECT_EQ(menu->actions().at(1)->objectName(), u"historyPrintAgain"_s);
    // A menu's position is in screen coordinates, so it is mapped back to the viewport to check
    // that the menu opened on the focused row.
    EXPECT_TRUE(list->visualRect(list->currentIndex()).contains(list->viewport()->mapFromGlobal(menu->pos())));
    menu->actions().at(0)->trigger();
    EXPECT_EQ(asked, QStringList { u"1700000000.kslb"_s });
}

TEST_F(History, OpeningALabelAgainReturnsToTheMainScreen)
{
    QStringList asked;
    KsAppRoutes::shared().selectLabelWithFileName = [&asked](const QString &file, const std::function<void()> &done) {
        asked.append(file);
        // Calling done() reports the label as opened, and this is what lets the history screen go
        // back.
        done();
    };
    auto *settings = new KsSettingViewController;
    showScreen(settings);
    auto *history = new KsPrintHistoryViewController;
    // The stack is now main, settings, history, so the return has to pass over the settings as
    // well; going back one screen would not reach main.
    settings->pushViewController(history);
    driver.settle();
    QListView *list = history->tableViewHistory();
    const QRect row = list->visualRect(list->model()->index(1, 0));
    driver.clickAt(
        list->viewport()->mapTo(&driver.window(), KsPrintHistoryTableViewCell::selectButtonRect(row).center()));
    driver.settle();
    EXPECT_EQ(asked, QStringList { u"1700000000.kslb"_s });
    EXPECT_EQ(driver.screen(), main);
}

} // namespace

#include "ScreensTest.moc"
