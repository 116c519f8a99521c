/*
 * Checks small widgets on their own, without the main window: table cells, the image button, the
 * carousel and the lookup helpers. Input is sent with QTest and the outcome is read from focus,
 * geometry, tap counters or the pixels of a grabbed picture. The language and the clock are set
 * through static calls and outlive a test, so the tests that change them reset them at their end.
 */
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseTableViewCell.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxImageButton.h"
#include "base/ui/QxImageListView.h"
#include "base/ui/ViewLookup.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#define QT_GUI_LIB
#define QT_WIDGETS_LIB
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Style = QxBaseTableViewCell::CellStyle;

namespace {

// Counts the pixels of exactly this colour. Alpha is left out of the comparison, while blended
// edge pixels usually differ in colour and do not count, so callers ask for a minimum and not for
// an exact area.
int pixelsOf(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == color.rgb();
    }
    return count;
}

} // namespace

TEST(Cells, TheStyleShowsTheMarkOrTheChevronAndStyleZeroTakesTheMarkOff)
{
    QxBaseTableViewCell cell(QxBaseTableViewCell::Layout::Value);
    cell.resize(300, 48);
    cell.show();
    // Asks whether the part would show if the cell did, so the answer does not depend on the state
    // of the cell's window. A part that does not exist counts as not visible.
    const auto visible = [&](const QString &name) {
        auto *part = cell.findChild<QLabel *>(name);
        return part && part->isVisibleTo(&cell);
    };
    const QColor tint(0xd0, 0x10, 0x20);
    cell.setTintColor(tint);
    cell.setCellStyle(Style::Select);
    EXPECT_TRUE(visible(u"selectMark"_s));
    EXPECT_GT(pixelsOf(cell.findChild<QLabel *>(u"selectMark"_s)->pixmap().toImage(), tint), 10)
        << "the mark takes the row's tint";
    cell.setCellStyle(Style::Custom);
    EXPECT_FALSE(visible(u"selectMark"_s));
    cell.setCellStyle(Style::DisclosureIndicator);
    EXPECT_TRUE(visible(u"disclosure"_s));
    // Unselect follows the chevron style on purpose: one change must both bring the mark back and
    // take the chevron away.
    cell.setCellStyle(Style::Unselect);
    EXPECT_TRUE(visible(u"selectMark"_s));
    EXPECT_FALSE(visible(u"disclosure"_s));
    cell.setCellStyle(Style::None);
    EXPECT_FALSE(visible(u"disclosure"_s));
}

TEST(Cells, TheArrowsWalkTheTappableRowsAndStopAtTheEnds)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    // The buttons around the rows could take the focus too, so an arrow key that leaves the rows
    // at either end would be noticed.
    auto *before = new QPushButton(u"before"_s);
    column->addWidget(before);
    QList<QxBaseTableViewCell *> rows;
    // Only row 1 cannot be tapped, which makes the expected walk 0, 2, 3 on the way down and 3, 2,
    // 0 on the way up.
    for (const bool tappable : { true, false, true, true }) {
        auto *row = new QxBaseTableViewCell;
        row->setTappable(tappable);
        column->addWidget(row);
        rows.append(row);
    }
    column->addWidget(new QPushButton(u"after"_s));
    window.show();
    window.activateWindow();
    // A widget gets the keyboard focus only in an active window; without this wait the focus
    // checks could fail by timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    rows[0]->setFocus();
    QTest::keyClick(rows[0], Qt::Key_Down);
    EXPECT_TRUE(rows[2]->hasFocus()) << "a row that cannot be tapped is passed over";
    QTest::keyClick(rows[2], Qt::Key_Down);
    // This is pressed on the last row, so the focus has nowhere to go and must stay, although a
    // button follows in the layout.
    QTest::keyClick(rows[3], Qt::Key_Down);
    EXPECT_TRUE(rows[3]->hasFocus()) << "the last row keeps the focus";
    QTest::keyClick(rows[3], Qt::Key_Up);
    QTest::keyClick(rows[2], Qt::Key_Up);
    QTest::keyClick(rows[0], Qt::Key_Up);
    EXPECT_TRUE(rows[0]->hasFocus()) << "the first row keeps the focus";
}

TEST(Cells, ThePlaceholderRowSaysNoneInTheLanguageInForceAndCannotBeTapped)
{
    QxLanguage::setLanguage(u"en"_s);
    // The caller owns the returned cell here, hence the unique_ptr.
    std::unique_ptr<KsBaseTableViewCell> none(KsBaseTableViewCell::nullCell());
    EXPECT_EQ(none->textLabel()->text(), u"None"_s);
    EXPECT_EQ(none->objectName(), u"KsNullTableViewCell"_s);
    EXPECT_FALSE(none->isTappable());
    EXPECT_EQ(none->focusPolicy(), Qt::NoFocus);
    // The language is shared, so it is reset for the tests that follow.
    QxLanguage::setLanguage(QString());
}

TEST(ImageButton, TheIconSitsAboveTheCaptionAndAPressRunsTheBlockOnlyWhenItEndsInside)
{
    QxImageButton button;
    button.resize(100, 130);
    button.setImageMargin(5);
    button.setTitleBottom(10);
    // Worked by hand: the icon area is 130 - 30 - 10 = 90 high, so the square is 90 less twice the margin.
    EXPECT_EQ(button.imageRect(), QRectF(10, 10, 80, 80));
    // The caption begins where the icon's square ends, at 10 + 80 = 90, and its 30 leave the
    // bottom distance of 10 free in the height of 130.
    EXPECT_EQ(button.titleRect(), QRectF(0, 90, 100, 30));

    int taps = 0;
    button.didTap([&] { ++taps; });
    const QColor rest(0x10, 0x60, 0x90);
    const QColor pressed(0xe0, 0x20, 0x20);
    button.setImage(QxIcon::icon(u"plus"_s));
    button.setTitle(u"New label"_s);
    button.setTintColor(rest);
    button.setTintHightColor(pressed);
    button.show();
    // Pressed and released in two steps, so that the pressed look can be grabbed in between. The
    // release at x = 150 lies beyond the width of 100 and must cancel the tap.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_GT(pixelsOf(button.grab().toImage(), pressed), 50) << "icon and caption take the pressed colour";
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(150, 50));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(pixelsOf(button.grab().toImage(), pressed), 0);
    EXPECT_GT(pixelsOf(button.grab().toImage(), rest), 50);
    // The point lies below the icon, whose square ends at 90, so the caption's part of the button
    // has to react as well.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(50, 120));
    EXPECT_EQ(taps, 1);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(taps, 2);
}

TEST(Carousel, TurnsThePageOnItsTimerAfterTheLastComesTheFirst)
{
    // With the manual clock the page turns when the test advances time, so nothing waits for real
    // seconds.
    QxClock::setManual(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QxImageListView carousel;
    carousel.resize(300, 200);
    // A negative interval is not kept: it reads back as 3 seconds, which is the step used below.
    carousel.setRunTimeInterval(-1);
    // The third entry is an empty string and not a picture, yet it counts as a page.
    carousel.setImages({ picture, picture, QString() });
    carousel.show();
    EXPECT_EQ(carousel.runTimeInterval(), 3.0);
    EXPECT_TRUE(carousel.isRunning());
    QxClock::advance(3000);
    EXPECT_EQ(carousel.currentPage(), 1);
    // Two intervals at once: from page 1 to page 2, then round to page 0.
    QxClock::advance(6000);
    EXPECT_EQ(carousel.currentPage(), 0);

    QList<int> tapped;
    carousel.didTapImageHandler([&](int page) { tapped.append(page); });
    QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(tapped, QList<int> { 0 });
    // Stops the timer and forgets the tap callback, so the second click leaves the list of taps at
    // one entry.
    carousel.clean();
    EXPECT_FALSE(carousel.isRunning());
    QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(tapped.size(), 1) << "clean drops the block";

    carousel.setImages({ picture });
    EXPECT_FALSE(carousel.isRunning()) << "one page does not turn";
    EXPECT_EQ(carousel.marginEdgeInsets(), QMargins(16, 8, 16, 8));
    // Replaces all four default margins, including those given as 0.
    carousel.setMarginInsets(QMargins(0, 2, 0, 0));
    EXPECT_EQ(carousel.marginEdgeInsets(), QMargins(0, 2, 0, 0));
    // Gives the shared clock back to real time for later tests.
    QxClock::setReal();
}

TEST(ViewLookup, AWidgetsScreenIsTheNearestScreenAboveIt)
{
    QxBaseViewController outer;
    // Screens nest as parent and child widgets, and the lookup climbs that chain. It starts above
    // the given widget, so a screen is never its own answer, and a null widget yields null.
    auto *inner = new QxBaseViewController(&outer);
    auto *label = new QLabel(inner);
    EXPECT_EQ(Qx::viewController(label), inner);
    EXPECT_EQ(Qx::viewController(inner), &outer) << "a screen's own widget answers the screen around it";
    EXPECT_EQ(Qx::viewController(&outer), nullptr);
    EXPECT_EQ(Qx::viewController(nullptr), nullptr);
}

TEST(ViewLookup, ScrollingToARowTheListLacksChangesNothing)
{
    QStandardItemModel model;
    // A hundred rows do not fit into a height of 200, so there is room to scroll and an unwanted
    // scroll would show.
    for (int i = 0; i < 100; ++i)
        model.appendRow(new QStandardItem(u"Label %1"_s.arg(i)));
    QTreeView list;
    list.setModel(&model);
    list.resize(300, 200);
    list.show();
    // The list has one section, number 0, and rows 0 to 99. Section 1 and row 100 are thus each
    // the first index past the end.
    Qx::scrollToSection(&list, 1, 0);
    Qx::scrollToSection(&list, 0, 100);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    Qx::scrollToSection(&list, 0, 50);
    // The point is in the viewport's coordinates, just below its top edge, so it hits the first
    // visible row.
    EXPECT_EQ(list.indexAt(QPoint(5, 2)).row(), 50) << "the row stands at the top";
}
