/*
 * Exercises the list screen with its search header and its two kinds of list, plain and grouped.
 * Subclasses record the search hooks, and the fixture makes a searching list the root of the
 * driver's window. Tests type, click or press keys through the driver, settle, and compare the
 * recorded calls with the state of the screen and its header. Tests that need a way back push a
 * second list on top of the root.
 */
#include "base/ui/QxBaseTableViewController.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxSearchHeader.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records what the search hands on. Each override calls the base class first, so the screen's own
// handling still runs and the log comes on top of it.
class SearchingList : public QxBaseTableViewController
{
    Q_OBJECT

public:
    void searchResultsUpdated(const QString &text) override
    {
        QxBaseTableViewController::searchResultsUpdated(text);
        searched.append(text);
    }
    void searchResultsCancelled() override
    {
        QxBaseTableViewController::searchResultsCancelled();
        ++cancelled;
    }

    QStringList searched;
    int cancelled = 0;
};

// Adds nothing but a class of its own: a push of the class that is already on top is dropped, so a
// second SearchingList could not be pushed over the first.
class DeeperList : public SearchingList
{
    Q_OBJECT
};

// The override is what makes the base class build a grouped list instead of a table.
class GroupedList : public QxBaseTableViewController
{
    Q_OBJECT

public:
    bool enableGrouped() const override { return true; }
};

class ListScreens : public ::testing::Test
{
protected:
    ListScreens()
    {
        list = new SearchingList;
        // The hint and the caption of the cancel button are plain texts from the caller, so a test
        // can look for the same hint again after a cancel.
        list->enableSearchViewController(
            list->tableView(), u"搜索标签"_s, u"取消"_s, {}, QColor(u"#3bb3c3"_s), Qt::white, 0, false);
        driver.window().setRootViewController(list);
        driver.settle();
    }

    KsDriver driver;
    SearchingList *list = nullptr;
};

} // namespace

TEST_F(ListScreens, TheSearchHandsOnTrimmedTextOnlyAndCancelForgetsIt)
{
    EXPECT_FALSE(driver.find(u"searchCancelButton"_s));
    // Blanks open the search, which shows the cancel button, but they trim to nothing and so must
    // not reach the hook.
    driver.type(u"searchField"_s, u"  "_s);
    EXPECT_TRUE(driver.find(u"searchCancelButton"_s)) << "the search began";
    EXPECT_THAT(list->searched, IsEmpty());
    driver.type(u"searchField"_s, u"shelf "_s);
    // The trailing blank is gone in both the hook's argument and the stored key word.
    EXPECT_EQ(list->searched.last(), u"shelf"_s);
    EXPECT_EQ(list->searchKeyWord(), u"shelf"_s);

    driver.click(u"searchCancelButton"_s);
    EXPECT_EQ(list->cancelled, 1);
    // Null and not merely empty, so that no search can be told from a search for nothing.
    EXPECT_TRUE(list->searchKeyWord().isNull());
    EXPECT_EQ(driver.find<QLineEdit>(u"searchField"_s)->text(), QString());
    EXPECT_EQ(driver.find<QLineEdit>(u"searchField"_s)->placeholderText(), u"搜索标签"_s);
    EXPECT_FALSE(driver.find(u"searchCancelButton"_s));
}

TEST_F(ListScreens, EscInTheSearchFieldEndsTheSearchNotTheScreen)
{
    auto *deeper = new DeeperList;
    deeper->enableSearchViewController(deeper->tableView(), u"搜索"_s, u"取消"_s, {}, QColor(), QColor(), 0, false);
    // The list needs a screen below it, since Esc on the root would have nowhere to go and the
    // test would prove nothing.
    list->pushViewController(deeper);
    driver.settle();
    driver.type(u"searchField"_s, u"a"_s);
    driver.press(Qt::Key_Escape);
    driver.settle();
    // Had the key also reached the navigation, the root list would be on top now.
    EXPECT_EQ(driver.screen(), deeper);
    EXPECT_EQ(deeper->cancelled, 1);
}

// On a pushed screen the bar has a Back button, made before the search; Tab still leaves the search for the
// list it searches, before and during a search.
TEST_F(ListScreens, TabFromTheSearchGoesOnToTheList)
{
    auto *deeper = new DeeperList;
    deeper->enableSearchViewController(deeper->tableView(), u"搜索"_s, u"取消"_s, {}, QColor(), QColor(), 0, false);
    list->pushViewController(deeper);
    driver.settle();
    const auto tabOutOfTheSearch = [&] {
        // Tab may pass through several controls of the search header, so it is pressed until the
        // focus has left it. The limit of 5 ends the loop if the focus keeps circling inside.
        for (int step = 0; step < 5 && deeper->searchController()->isAncestorOf(QApplication::focusWidget()); ++step)
            driver.press(Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    // The empty text covers the state before a search; with "a" the cancel button is there as well
    // and joins the tab order.
    for (const QString &typed : { QString(), u"a"_s }) {
        driver.find<QLineEdit>(u"searchField"_s)->setFocus();
        if (!typed.isEmpty())
            driver.type(u"searchField"_s, typed);
        driver.settle();
        // The walk means something only if it starts in the field, so this is checked first.
        ASSERT_EQ(QApplication::focusWidget(), driver.find(u"searchField"_s));
        EXPECT_EQ(tabOutOfTheSearch(), deeper->tableView()) << "searching for \"" << typed.toStdString() << '"';
    }
}

TEST_F(ListScreens, ViewsBelowTheSearchBarAreInsetAndAddToTheHeadersHeight)
{
    auto *first = new QLabel(u"first"_s);
    first->resize(100, 40);
    auto *second = new QLabel(u"second"_s);
    second->resize(100, 30);
    // Sets the search up a second time on the same list, now with two views and an inset of 10.
    list->enableSearchViewController(
        list->tableView(), u"搜索"_s, u"取消"_s, { first, second }, QColor(), QColor(), 10, false);
    driver.settle();
    // The bar takes 56, and each view adds its own height plus 10: 56 + 50 + 40 = 146.
    EXPECT_EQ(list->searchController()->headerHeight(), 56 + 40 + 10 + 30 + 10);
    EXPECT_EQ(first->mapTo(list->searchController(), QPoint(0, 0)), QPoint(10, 56));
    // The second view starts below the first one and its gap: 56 + 40 + 10 = 106.
    EXPECT_EQ(second->mapTo(list->searchController(), QPoint(0, 0)), QPoint(10, 106));
    // The width of 100 given above is not kept: a view is stretched to the header less the inset
    // on both sides.
    EXPECT_EQ(first->width(), list->searchController()->width() - 20);
}

TEST_F(ListScreens, TheStyleDecidesWhichListTheScreenHasAndTheTablePopsAtOnce)
{
    EXPECT_EQ(list->tableStyle(), QxBaseTableViewController::TableStyle::Plain);
    // A screen has one of the two lists and the getter of the other returns null, so callers have
    // to go by the style.
    EXPECT_EQ(list->groupedView(), nullptr);
    EXPECT_TRUE(list->tableView()->property("qxSeparator").toBool());

    auto *grouped = new GroupedList;
    list->pushViewController(grouped);
    driver.settle();
    ASSERT_EQ(grouped->tableStyle(), QxBaseTableViewController::TableStyle::Grouped);
    EXPECT_EQ(grouped->tableView(), nullptr);
    QxGroupedListView *groups = grouped->groupedView();
    // The returned number is the section's index, which the calls that add rows need.
    const int section = groups->addSection(u"Printer"_s, u"footer"_s);
    groups->addRow(section, new QLabel(u"Darkness"_s));
    groups->addRow(section, new QLabel(u"Speed"_s));
    // Without a title the section still counts, but it has no header widget.
    groups->addSection();
    EXPECT_EQ(groups->sectionCount(), 2);
    EXPECT_EQ(groups->rows(0).size(), 2);
    EXPECT_EQ(groups->header(1), nullptr);
    groups->clear();
    EXPECT_EQ(groups->sectionCount(), 0);

    // No settle follows, because a pop takes effect within the call, while a push waits for a
    // later turn.
    grouped->pop();
    EXPECT_EQ(driver.window().navigationController()->topViewController(), list) << "popped before any later turn";
}

#include "ListScreenTest.moc"
