/*
 * Drives the copies screen through a window. Each test puts a KsBaseViewController at the root of
 * the driver's window, hands a KsSetPrintDataCountViewController its row numbers and a function
 * that returns the cells of a row, pushes it and settles before looking for widgets. Controls are
 * found by object names that carry the row number, 0 being the title row. Results are read from
 * button texts, the driver's alert, printCounts() or the handler that receives the print list.
 */
#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxStepper.h"
#include "printing/job/KsSetPrintDataCountViewController.h"
#include "support/ui/KsDriver.h"

#include <QListView>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The title row's 0, then the data rows 1 to count.
QList<int> numbers(int count)
{
    // Row 0 is there even for a count of 0, so the list has count + 1 entries: numbers(200) gives
    // 201.
    QList<int> rows { 0 };
    for (int number = 1; number <= count; ++number)
        rows.append(number);
    return rows;
}

} // namespace

// However many rows were picked, only the rows in sight have count controls, and the rows scrolled to get
// theirs; the counts set through them make the print list.
TEST(CopiesScreen, GivesControlsToTheRowsInSightOfFiftyThousand)
{
    KsDriver driver;
    auto *host = new KsBaseViewController;
    driver.window().setRootViewController(host);
    driver.settle();
    constexpr int dataRows = 50000;
    auto *screen = new KsSetPrintDataCountViewController;
    screen->setViewController(host);
    int cellsRead = 0;
    // The counter sits in the cell function itself, so it shows how many rows the screen asks for,
    // not how many it was given.
    screen->setSelectedRows(numbers(dataRows), [&cellsRead](int number) {
        ++cellsRead;
        return QStringList { number ? u"SKU-%1"_s.arg(number) : u"code"_s };
    });
    QList<int> printList;
    // Starts as true, so the EXPECT_FALSE at the end passes only if the handler has delivered
    // false.
    bool sameCount = true;
    int calls = 0;
    screen->didChangedPrintListHandler([&](const QList<int> &list, bool same) {
        printList = list;
        sameCount = same;
        ++calls;
    });
    host->pushViewController(screen);
    driver.settle();
    driver.settle();

    // Searches the widget tree anew on each call, so the same check serves before and after the
    // scroll.
    const auto controls = [screen] { return screen->findChildren<QxStepper *>().size(); };
    EXPECT_GT(controls(), 3);
    EXPECT_LT(controls(), 60);
    EXPECT_LT(cellsRead, 1000) << "only the rows drawn are read";
    // An untouched row has a count of 1, so two clicks make 3. They must come before the scroll,
    // which takes the controls of row 2 away.
    driver.click(u"stepperPrintCount2Plus"_s);
    driver.click(u"stepperPrintCount2Plus"_s);
    EXPECT_EQ(driver.find<QPushButton>(u"labelPrintCount2"_s)->text(), u"3"_s);

    auto *list = screen->findChild<QListView *>(u"tableViewData"_s);
    ASSERT_NE(list, nullptr);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    driver.settle();
    // The controls of row 2 are gone, but its count of 3 must outlive them: the print list below
    // still holds that row three times.
    EXPECT_EQ(driver.find(u"stepperPrintCount2Plus"_s), nullptr);
    EXPECT_LT(controls(), 60);
    driver.click(u"stepperPrintCount%1Plus"_s.arg(dataRows));
    EXPECT_EQ(driver.find<QPushButton>(u"labelPrintCount%1"_s.arg(dataRows))->text(), u"2"_s);

    driver.click(u"printDataCountNextButton"_s);
    driver.settle();
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(sameCount);
    // One copy of each of the 50000 data rows, two more of row 2 and one more of the last row make
    // 50003. The title row's 0 adds nothing.
    ASSERT_EQ(printList.size(), dataRows + 3);
    EXPECT_EQ(printList.count(2), 3);
    EXPECT_EQ(printList.count(3), 1);
    // The list keeps row order, so it ends in 49999, 50000, 50000.
    EXPECT_EQ(printList.mid(printList.size() - 3), (QList<int> { dataRows - 1, dataRows, dataRows }));
}

// The title row's count goes to every row, those out of sight too.
TEST(CopiesScreen, TheTitleRowsCountGoesToEveryRow)
{
    KsDriver driver;
    auto *host = new KsBaseViewController;
    driver.window().setRootViewController(host);
    auto *screen = new KsSetPrintDataCountViewController;
    screen->setSelectedRows(numbers(200), [](int number) { return QStringList { QString::number(number) }; });
    host->pushViewController(screen);
    driver.settle();
    driver.click(u"stepperPrintCount0Plus"_s);
    driver.click(u"stepperPrintCount0Plus"_s);
    EXPECT_EQ(driver.find<QPushButton>(u"labelPrintCount1"_s)->text(), u"3"_s);
    // printCounts() has an entry for the title row as well, hence 201 entries for 200 data rows.
    EXPECT_EQ(screen->printCounts(), QList<int>(201, 3));
}

// The controls follow the rows when the window narrows.
TEST(CopiesScreen, KeepsTheControlsBesideTheirRowsInANarrowWindow)
{
    KsDriver driver;
    auto *host = new KsBaseViewController;
    driver.window().setRootViewController(host);
    auto *screen = new KsSetPrintDataCountViewController;
    screen->setSelectedRows(numbers(2), [](int number) { return QStringList { QString::number(number) }; });
    host->pushViewController(screen);
    driver.settle();
    // The resize comes after the screen was laid out and settled, so controls that kept their
    // first position would be caught.
    driver.window().resize(400, 640);
    driver.settle();

    const QWidget *viewport = screen->findChild<QListView *>(u"tableViewData"_s)->viewport();
    for (const QString &name : { u"printDataCountRow0"_s, u"printDataCountRow2"_s }) {
        const QWidget *controls = screen->findChild<QWidget *>(name);
        ASSERT_NE(controls, nullptr) << name.toStdString();
        // The whole strip of controls must lie inside the viewport; a mere overlap is not enough.
        EXPECT_TRUE(viewport->rect().contains(controls->geometry())) << name.toStdString();
    }
    driver.click(u"stepperPrintCount2Plus"_s);
    // The entries are for the title row, row 1 and row 2; a click on a data row leaves the title's
    // count alone.
    EXPECT_EQ(screen->printCounts(), (QList<int> { 1, 1, 2 }));
}

// A click on a row's strip asks for that row's count, as its count button does.
TEST(CopiesScreen, AClickOnARowAsksForItsCount)
{
    // The alert's title is compared as English text, so the language is set before the screen is
    // built. The list is emptied again at the end.
    QxLanguage::setPreferredLanguages({ u"en-GB"_s });
    KsDriver driver;
    auto *host = new KsBaseViewController;
    driver.window().setRootViewController(host);
    auto *screen = new KsSetPrintDataCountViewController;
    screen->setSelectedRows(numbers(3), [](int number) { return QStringList { QString::number(number) }; });
    host->pushViewController(screen);
    driver.settle();
    auto *list = screen->findChild<QListView *>(u"tableViewData"_s);
    const QRect strip = list->visualRect(list->model()->index(2, 0));
    // visualRect() gives viewport coordinates, which are mapped to the window for the click. The
    // point is 20 pixels from the strip's left edge, at half its height.
    driver.clickAt(list->viewport()->mapTo(&driver.window(), strip.topLeft() + QPoint(20, strip.height() / 2)));
    driver.settle();
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().title, u"Copies"_s);
    // The field opens with the row's present count, still 1 here.
    EXPECT_EQ(driver.alert().fields, QStringList { u"1"_s });
    QxLanguage::setPreferredLanguages({});
}
