/*
 * Tests the picker sheet from outside: a static QxPicker call opens it, KsDriver presses keys or
 * clicks as a user would, and the completion's arguments are compared with the row or date that
 * was chosen. The open sheet is reached through QxPicker::currentPicker(), which must be null
 * again once the sheet has closed. The tests call driver.settle() after opening a sheet and before
 * they look at it. Completions made by record() gather in one list, so a result that arrives when
 * none is due shows up there.
 */
#include "base/foundation/QxClock.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxPicker.h"
#include "base/ui/QxSheetHost.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QListView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Picker : public ::testing::Test
{
protected:
    Picker() { driver.window().resize(820, 720); }

    QxPickerSheet *shown() const { return QxPicker::currentPicker(); }
    // Call this only while a sheet is open, since it goes straight through the pointer that
    // shown() returns.
    int currentRow(int column) const { return shown()->column(column)->currentIndex().row(); }
    QxPicker::RowCompletion record()
    {
        // The list is not cleared between sheets, so a test that opens several can check all their
        // results at the end.
        return [this](int row) { chosen.append(u"%1"_s.arg(row)); };
    }

    KsDriver driver;
    QStringList chosen;
};

} // namespace

TEST_F(Picker, ByKeyboardAloneTheArrowsChooseAndEnterHandsOverTheRow)
{
    QxPicker::showWithItems({ u"Arial"_s, u"DejaVu Sans"_s, u"OCR-B"_s }, 1, u"Font"_s, record());
    driver.settle();
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->title(), u"Font"_s);
    EXPECT_EQ(currentRow(0), 1) << "the default row is chosen before the sheet shows";
    EXPECT_EQ(QApplication::focusWidget(), shown()->column(0));
    // Down moves from the default row 1 to row 2, which is what Enter must hand over.
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Return);
    driver.settle();
    EXPECT_THAT(chosen, ElementsAre(u"2"_s));
    EXPECT_FALSE(shown());
}

TEST_F(Picker, TheHeaderFormsCountTheHeaderAsRowZero)
{
    const QStringList items { u"A"_s, u"B"_s };
    // With the header H the rows are H, A, B: B is row 2, index 1 means A, and the unknown X falls
    // back to row 0, the header. Without a header the rows are A, B, so B is row 1 and X falls
    // back to A.
    const struct
    {
        std::function<void(QxPicker::RowCompletion)> show;
        QString selected;
    } cases[] = {
        { [&](auto done) { QxPicker::showWithItems(items, u"H"_s, u"B"_s, QString(), done); }, u"B"_s },
        { [&](auto done) { QxPicker::showWithItems(items, u"H"_s, u"X"_s, QString(), done); }, u"H"_s },
        { [&](auto done) { QxPicker::showWithItems(items, u"H"_s, 1, QString(), done); }, u"A"_s },
        { [&](auto done) { QxPicker::showWithItems(items, u"B"_s, QString(), done); }, u"B"_s },
        { [&](auto done) { QxPicker::showWithItems(items, u"X"_s, QString(), done); }, u"A"_s },
    };
    for (const auto &entry : cases) {
        QStringList rows;
        // The completion holds a reference to this pass's list, so OK has to deliver the row
        // before the pass ends.
        entry.show([&](int row) { rows.append(QString::number(row)); });
        driver.settle();
        ASSERT_TRUE(shown());
        const QModelIndex current = shown()->column(0)->currentIndex();
        EXPECT_EQ(current.data().toString(), entry.selected);
        driver.click(u"pickerOkButton"_s);
        EXPECT_THAT(rows, ElementsAre(QString::number(current.row())));
    }
}

TEST_F(Picker, CancelEscapeAndAClickBesideTheSheetCloseItWithoutAResult)
{
    QxPicker::showWithItems({ u"A"_s }, 0, u"Title"_s, record());
    driver.settle();
    driver.click(u"pickerTitle"_s);
    EXPECT_TRUE(shown()) << "a click on the sheet itself keeps it";
    driver.clickAt(QPoint(20, 100));
    EXPECT_FALSE(shown());

    QxPicker::showWithItems({ u"A"_s }, 0, u"Title"_s, record());
    driver.settle();
    driver.press(Qt::Key_Escape);
    EXPECT_FALSE(shown());

    QxPicker::showWithItems({ u"A"_s }, 0, u"Title"_s, record());
    driver.settle();
    driver.click(u"pickerCancelButton"_s);
    EXPECT_FALSE(shown());

    // The completion of a cancelled sheet is never called, not even by the OK of the next one.
    QStringList two;
    // Both columns report in one call, in column order: the untouched defaults 1 and 0 arrive as
    // "1 0".
    QxPicker::showWithItems1({ u"Name"_s, u"Date"_s }, 1, { u"Up"_s, u"Down"_s }, 0, QString(),
        [&](int row1, int row2) { two.append(u"%1 %2"_s.arg(row1).arg(row2)); });
    driver.settle();
    driver.click(u"pickerOkButton"_s);
    EXPECT_THAT(two, ElementsAre(u"1 0"_s));
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(Picker, OKHandsOverNothingWhenAColumnIsEmpty)
{
    QxPicker::showWithItems({}, 0, QString(), record());
    driver.settle();
    driver.click(u"pickerOkButton"_s);
    EXPECT_FALSE(shown());
    int calls = 0;
    // One empty column is enough to hold back the result. The first column could give row 0, but
    // the second has no row at all.
    QxPicker::showWithItems1({ u"A"_s }, 0, {}, 0, QString(), [&](int, int) { ++calls; });
    driver.settle();
    driver.click(u"pickerOkButton"_s);
    EXPECT_FALSE(shown());
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(Picker, ADateSheetStartsAtThePresentMomentWithoutADate)
{
    QDateTime handedOver;
    QxPicker::showDatePickerWithMode(
        QxPicker::DateMode::DateAndTime, QDateTime(), [&](const QDateTime &date) { handedOver = date; });
    driver.settle();
    ASSERT_TRUE(shown() && shown()->datePicker());
    EXPECT_EQ(shown()->title(), QString());
    // The comparison is exact, so it relies on the clock giving the same moment here as when the
    // sheet was opened.
    EXPECT_EQ(shown()->datePicker()->dateTime(), QxClock::now());
    driver.press(Qt::Key_Return);
    EXPECT_EQ(handedOver, QxClock::now());
    EXPECT_FALSE(shown());
}

TEST_F(Picker, IsAsHighAsAKeyboardAtTheBottomOfTheWindow)
{
    const struct
    {
        QSize window;
        // The height is two fifths of the window's: 720 gives 288, 640 gives 256 and 900 gives
        // 360. The width plays no part in these three.
        int height;
    } cases[] = { { { 820, 720 }, 288 }, { { 400, 640 }, 256 }, { { 1400, 900 }, 360 } };
    for (const auto &entry : cases) {
        driver.window().resize(entry.window);
        QxPicker::showWithItems({ u"A"_s, u"B"_s }, 0, QString(), record());
        driver.settle();
        ASSERT_TRUE(shown());
        EXPECT_EQ(shown()->height(), entry.height) << entry.window.height();
        // The lower edge of the sheet stays 12 above the bottom of the window, at 708 in a window
        // 720 high.
        EXPECT_EQ(shown()->mapTo(&driver.window(), QPoint(0, shown()->height())).y(), entry.window.height() - 12);
        QxPicker::dismiss();
    }
}
