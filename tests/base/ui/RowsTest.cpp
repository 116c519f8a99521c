/*
 * Tests the rows of a settings page, from the descriptors that KsCellFunction factories make to
 * the widgets shown for them. A test hands show() a function that returns groups of descriptors;
 * SettingsScreen calls it when its view loads and again at each rebuildRows(), then reloads the
 * list. Controls are found by names such as row0_2_stepperValuePlus, made of section, row and
 * part. A control passes its new value to the descriptor's block, and the value lasts only if the
 * owner stores it and builds the rows from it again. Because SettingsScreen has Q_OBJECT inside a
 * .cpp file, RowsTest.moc must stay included at the end.
 */
#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseDetailViewController.h"
#include "base/ui/KsCellFunction.h"
#include "base/ui/KsFunctionTableViewCell.h"
#include "base/ui/QxElidedLabel.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxSegmentedControl.h"
#include "base/ui/QxSwitch.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using F = KsCellFunction;

namespace {

// A settings page whose rows come from a function, rebuilt whenever the page asks.
class SettingsScreen : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    // It is called again at every rebuild, so whatever it captures by reference must live as long
    // as rebuilds can happen. Left empty, it gives a page without groups.
    std::function<QList<KsFunctionTree>()> rows;

    void viewDidLoad() override
    {
        KsBaseDetailViewController::viewDidLoad();
        rebuildRows();
    }
    // The whole list of groups is replaced and nothing is merged here. Keeping the focus, the
    // scroll position and reusable row widgets is left to reloadData().
    void rebuildRows()
    {
        treeFunctions = rows ? rows() : QList<KsFunctionTree>();
        reloadData();
    }
    QList<KsFunctionTree> &trees() { return treeFunctions; }
};

class Rows : public ::testing::Test
{
protected:
    // The function must be stored before the screen becomes the root, because viewDidLoad()
    // already builds the rows from it.
    void show(std::function<QList<KsFunctionTree>()> rows)
    {
        screen = new SettingsScreen;
        screen->rows = std::move(rows);
        driver.window().setRootViewController(screen);
        driver.settle();
    }

    // A missing control fails the test but does not stop it, and null is returned. The name in the
    // message tells which lookup went wrong.
    template<typename Widget = QWidget> Widget *control(const QString &name) const
    {
        auto *found = driver.find<Widget>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    KsDriver driver;
    SettingsScreen *screen = nullptr;
    QStringList log;
};

} // namespace

// The table pairs each factory with the cell kind it must choose. The same title and value give
// different kinds depending on whether an icon is passed and on which factory is used.
TEST(RowDescriptors, EachFactoryGivesItsKindAndOnlyTheFieldsItNames)
{
    const auto none = [] {};
    const struct
    {
        std::shared_ptr<F> row;
        QString kind;
        QString title;
        QString value;
    } cases[] = {
        { F::functionWithTitleValueCell(u"A"_s, u"1"_s, QIcon()), u"KsImageTitleValueCell"_s, u"A"_s, u"1"_s },
        { F::functionWithTitleValueEditCell(u"A"_s, u"1"_s, QIcon(), none), u"KsImageTitleValueEditCell"_s, u"A"_s,
            u"1"_s },
        { F::functionWithTitleValueCell(u"A"_s, u"1"_s), u"KsTitleValueCell"_s, u"A"_s, u"1"_s },
        { F::functionWithTitleValueCheckCell(u"A"_s, u"✓"_s, none), u"KsTitleValueCell"_s, u"A"_s, u"✓"_s },
        { F::functionWithTitleValueEditCell(u"A"_s, u"1"_s, none), u"KsTitleValueEditCell"_s, u"A"_s, u"1"_s },
        { F::functionWithTitleValueEditScanCell(u"A"_s, u"1"_s, none, none), u"KsTitleValueEditScanCell"_s, u"A"_s,
            u"1"_s },
        { F::functionWithTitleSwitchCell(u"A"_s, true, {}), u"KsTitleSwitchCell"_s, u"A"_s, QString() },
        { F::functionWithTitleValueSwitchCell(u"A"_s, u"1"_s, true, false, {}), u"KsTitleValueSwitchCell"_s, u"A"_s,
            u"1"_s },
        { F::functionWithTitleStepperCell(u"A"_s, u"1"_s, 1, 1, 0, 9, {}), u"KsTitleStepperCell"_s, u"A"_s, u"1"_s },
        { F::functionWithTitleStepperButtonCell(u"A"_s, 1, 1, 0, 9, u"Go"_s, {}, none), u"KsTitleStepperButtonCell"_s,
            u"A"_s, QString() },
        { F::functionWithTitleSegmentCell(u"A"_s, { u"x"_s }, 0, {}), u"KsTitleSegmentCell"_s, u"A"_s, QString() },
        { F::functionWithSegmentCell({ u"x"_s }, 0, {}), u"KsSegmentCell"_s, QString(), QString() },
        { F::functionWith1ButtonCell(u"B"_s, {}, {}, true, none), u"Ks1ButtonCell"_s, QString(), QString() },
        { F::functionWithFrameCell(u"lt"_s, u"rb"_s, none, none, none, none), u"KsFrameCell"_s, QString(), QString() },
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.kind.toStdString());
        EXPECT_EQ(entry.row->cellKey, entry.kind);
        EXPECT_EQ(entry.row->title, entry.title);
        EXPECT_EQ(entry.row->value, entry.value);
        // Only the frame row sets this flag; for the other entries the comparison makes sure it
        // stays off.
        EXPECT_EQ(entry.row->isFrame, entry.kind == u"KsFrameCell"_s);
        EXPECT_EQ(entry.row->copy(), nullptr);
        EXPECT_THAT(entry.row->dictionaryValue(), IsEmpty());
    }
    // These checks pick entries by their position in the table, so an entry added anywhere but at
    // the end shifts the numbers.
    EXPECT_FALSE(cases[2].row->editCellBlock) << "a value row without a block does nothing when tapped";
    // The check row has the same kind as the plain value row at index 2. What sets them apart is
    // the block, so the kind alone does not tell whether a row can be tapped.
    EXPECT_TRUE(cases[3].row->editCellBlock);
    EXPECT_TRUE(cases[5].row->editButtonBlock) << "the scan handler is the button block";
    EXPECT_TRUE(cases[6].row->switchEnable) << "a switch row can be changed";
    // This factory takes two flags, the state and then whether it can be changed. Here they are
    // true and false: on, but locked.
    EXPECT_FALSE(cases[7].row->switchEnable);
    EXPECT_EQ(cases[9].row->button, u"Go"_s);
    EXPECT_EQ(cases[13].row->leftTop, u"lt"_s);
    EXPECT_EQ(cases[13].row->rightBottom, u"rb"_s);
}

TEST(RowDescriptors, ADisabledButtonIsGreyWhateverColourWasAskedFor)
{
    const QColor red(Qt::red);
    // The three buttons cover the three cases: disabled with a colour, enabled with a colour, and
    // enabled with an invalid colour. Only the first has its background replaced.
    const auto row = F::functionWith3ButtonCell(
        u"1"_s, Qt::white, red, false, {}, u"2"_s, Qt::black, red, true, {}, u"3"_s, Qt::blue, QColor(), true, {});
    EXPECT_EQ(row->cellKey, u"Ks3ButtonCell"_s);
    EXPECT_EQ(row->button1BackColor, QColor(0xaa, 0xaa, 0xaa));
    EXPECT_EQ(row->button1TitleColor, QColor(Qt::white)) << "the title colour stays";
    EXPECT_EQ(row->button2BackColor, red);
    EXPECT_FALSE(row->button3BackColor.isValid()) << "an enabled button keeps an empty background";
    EXPECT_THAT(
        (QList<bool> { row->button1Enable, row->button2Enable, row->button3Enable }), ElementsAre(false, true, true));
}

TEST(RowDescriptors, GroupsAreOpenUnlessToldAndTakeRowsAfterTheyAreMade)
{
    KsFunctionTree open = KsFunctionTree::treeWithRoot(u"Printer"_s, {});
    EXPECT_TRUE(open.isExpend());
    EXPECT_FALSE(open.property().isValid());
    // The append reaches the tree itself, which shows that children() gives access to the stored
    // list and not to a copy.
    open.children().append(F::functionWithTitleValueCell(u"A"_s, u"1"_s));
    EXPECT_EQ(open.children().size(), 1);
    EXPECT_FALSE(KsFunctionTree::treeWithRoot(u"Printer"_s, {}, false).isExpend());
    // With a text between the root and the rows, that text becomes the footer, kept in property().
    // Without one, property() is an invalid QVariant, as checked above.
    const auto withFooter = QxTree<QString>::treeWithRoot(u"2026-01-05"_s, u"footer"_s, { u"a.jpg"_s });
    EXPECT_TRUE(withFooter.isExpend());
    EXPECT_EQ(withFooter.property().toString(), u"footer"_s);
    EXPECT_EQ(withFooter.copy(), nullptr);
}

TEST_F(Rows, SectionsShowTheirHeadersFootersAndAnEmptyGroupShowsNone)
{
    // The language is set before the rows are built, because the placeholder text checked below
    // depends on it. It is a static setting, so the test sets it back at the end to keep it from
    // reaching other tests.
    QxLanguage::setLanguage(u"zh-Hant"_s);
    auto *headerView = new QLabel(u"Custom header"_s);
    headerView->setFixedHeight(60);
    // The three groups cover the header forms: a text with a footer, an empty QVariant for no
    // header, and a widget wrapped as a QObject pointer. The last group has no rows, and it hands
    // over the same widget at each rebuild.
    show([&] {
        return QList<KsFunctionTree> {
            KsFunctionTree::treeWithRoot(
                u"Printer"_s, u"Applies to the printer"_s, { F::functionWithTitleValueCell(u"Name"_s, u"KS-1"_s) }),
            KsFunctionTree::treeWithRoot(QVariant(), { F::functionWithFrameCell(u"X 0"_s, u"Y 0"_s, {}, {}, {}, {}) }),
            KsFunctionTree::treeWithRoot(QVariant::fromValue<QObject *>(headerView), {}),
        };
    });
    QxGroupedListView *list = screen->groupedView();
    ASSERT_EQ(list->sectionCount(), 3);
    auto *title = qobject_cast<QLabel *>(list->header(0));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), u"Printer"_s);
    EXPECT_TRUE(list->findChild<QLabel *>(u"qxGroupFooter"_s));
    EXPECT_EQ(list->header(1), nullptr);
    EXPECT_EQ(list->header(2), headerView);
    EXPECT_EQ(headerView->height(), 60);

    EXPECT_EQ(screen->cellAt(0, 0)->height(), 48);
    EXPECT_EQ(screen->cellAt(1, 0)->height(), 160) << "a frame row is tall";
    // A group without rows still shows one row at index 0, a placeholder of normal height that
    // cannot be tapped.
    QxBaseTableViewCell *none = screen->cellAt(2, 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->textLabel()->text(), u"無"_s);
    EXPECT_EQ(none->height(), 48);
    EXPECT_FALSE(none->isTappable());

    // The header view is the screen's: a rebuild shows it again instead of deleting it.
    QPointer<QLabel> kept = headerView;
    screen->rebuildRows();
    driver.settle();
    EXPECT_TRUE(kept);
    EXPECT_EQ(screen->groupedView()->header(2), headerView);
    QxLanguage::setLanguage(QString());
}

TEST_F(Rows, ALongValueGivesWayToTheTitleInTheNarrowestWindow)
{
    driver.window().resize(400, 640);
    show([&] {
        // The value is 18 characters repeated six times, 108 in all, far more than fits beside the
        // title in a window 400 wide.
        return QList<KsFunctionTree> { KsFunctionTree::treeWithRoot(QVariant(),
            { F::functionWithTitleValueCell(u"Printer name"_s, QString(u"KS-2054 warehouse "_s).repeated(6)) }) };
    });
    auto *title = control<QxElidedLabel>(u"row0_0_labelTitle"_s);
    auto *value = control<QxElidedLabel>(u"row0_0_textFieldValue"_s);
    EXPECT_EQ(title->shownText(), u"Printer name"_s);
    EXPECT_TRUE(value->shownText().endsWith(u'…')) << value->shownText().toStdString();
    // Ending in an ellipsis is not enough: the label itself must also stay inside the row.
    EXPECT_LE(value->geometry().right(), screen->cellAt(0, 0)->width());
}

TEST_F(Rows, AChangeTheOwnerDoesNotKeepGoesBack)
{
    // The first block only logs and stores nothing, so the descriptor still says false after the
    // click. The second row has no block and is locked in the on state.
    show([&] {
        return QList<KsFunctionTree> { KsFunctionTree::treeWithRoot(u"Printer"_s,
            { F::functionWithTitleSwitchCell(u"Beep"_s, false, [&](bool on) { log.append(on ? u"on"_s : u"off"_s); }),
                F::functionWithTitleValueSwitchCell(u"Locked"_s, u"x"_s, true, false, {}) }) };
    });
    auto *beep = control<QxSwitch>(u"row0_0_switchValue"_s);
    driver.click(u"row0_0_switchValue"_s);
    EXPECT_THAT(log, ElementsAre(u"on"_s));
    // The block has already run by now; settling is what gives the row time to return to its
    // descriptor's state.
    driver.settle();
    EXPECT_FALSE(beep->isChecked()) << "rows never write into their descriptors";
    auto *locked = control<QxSwitch>(u"row0_1_switchValue"_s);
    EXPECT_FALSE(locked->isEnabled());
    EXPECT_TRUE(locked->isChecked());
}

TEST_F(Rows, ARebuildFromInsideARowsOwnSignalKeepsTheScrollPositionAndTheFocus)
{
    // Each switch that is on shows a row of its own below it, as settings pages do.
    QList<bool> states(30, false);
    show([&] {
        QList<std::shared_ptr<F>> rows;
        for (int i = 0; i < states.size(); ++i) {
            // The index is captured by value, since the loop variable is gone when the switch is
            // clicked. The states and the screen are captured by reference, so the block changes
            // the very list the next rebuild reads.
            rows.append(F::functionWithTitleSwitchCell(u"Switch %1"_s.arg(i), states[i], [&, i](bool on) {
                states[i] = on;
                // The rebuild runs while the clicked switch is still sending its signal. Deleting
                // that switch on the spot would pull it away from under its own handler.
                screen->rebuildRows();
            }));
            if (states[i])
                rows.append(F::functionWithTitleValueCell(u"Detail %1"_s.arg(i), u"on"_s));
        }
        return QList<KsFunctionTree> { KsFunctionTree::treeWithRoot(u"Many"_s, rows) };
    });
    screen->groupedView()->setScrollPosition(500);
    // This makes sure the list is long enough to scroll that far; otherwise the later checks would
    // compare with a position that was never reached.
    ASSERT_EQ(screen->groupedView()->scrollPosition(), 500);
    // A QPointer turns null when its widget is deleted, which is how the test sees later that the
    // old switch has gone.
    QPointer<QWidget> before = control(u"row0_20_switchValue"_s);

    driver.click(u"row0_20_switchValue"_s);
    driver.settle();
    EXPECT_TRUE(states[20]);
    EXPECT_FALSE(before) << "the rows were made anew";
    // Turning on switch 20 puts its detail row at 21 and moves the next switch from row 21 to row
    // 22. Row 20 itself keeps its name, so the focus can return to it.
    EXPECT_TRUE(control(u"row0_21_textFieldValue"_s));
    auto *after = control<QxSwitch>(u"row0_20_switchValue"_s);
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_EQ(screen->groupedView()->scrollPosition(), 500);

    // And by keyboard alone: Space turns the focused switch, Tab goes on to the next one.
    driver.press(Qt::Key_Space);
    driver.settle();
    EXPECT_FALSE(states[20]);
    // With switch 20 off again its detail row is gone, and the next switch is back at row 21. Tab
    // therefore lands on row0_21_switchValue, and turning that on adds a row below it without
    // moving it.
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_Space);
    driver.settle();
    EXPECT_TRUE(states[21]);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"row0_21_switchValue"_s);
    EXPECT_EQ(screen->groupedView()->scrollPosition(), 500);
}

TEST_F(Rows, ANewValueKeepsTheRowsThemselves)
{
    double darkness = 8;
    show([&] {
        return QList<KsFunctionTree> { KsFunctionTree::treeWithRoot(QVariant(),
            { F::functionWithTitleStepperCell(
                u"Darkness"_s, QString::number(darkness), darkness, 1, 1, 15, [&](double value) {
                    // This owner does keep the value, so the rebuild brings the new number back
                    // through a fresh descriptor: 8 becomes 9 with the click and 10 with Space.
                    darkness = value;
                    screen->rebuildRows();
                }) }) };
    });
    QPointer<QWidget> row = control(u"row0_0"_s);
    driver.click(u"row0_0_stepperValuePlus"_s);
    // Space goes to whatever has the focus, so it counts only if the plus button kept the focus
    // through the first rebuild.
    driver.press(Qt::Key_Space);
    driver.settle();
    EXPECT_EQ(darkness, 10);
    // The number and kind of rows have not changed, so the same widget must be reused. The
    // QPointer would be null had the old row been deleted, so a new widget at the same address
    // could not pass for it.
    EXPECT_EQ(control(u"row0_0"_s), row);
    EXPECT_EQ(control<QLabel>(u"row0_0_textFieldValue"_s)->text(), u"10"_s);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"row0_0_stepperValuePlus"_s);
}

TEST_F(Rows, EachControlRunsItsBlockWithTheNewValue)
{
    // The text is captured by value because the parameter ends when note() returns, while the
    // block runs only at a later click.
    const auto note = [&](const QString &what) { return [&, what] { log.append(what); }; };
    show([&] {
        return QList<KsFunctionTree> { KsFunctionTree::treeWithRoot(QVariant(),
            { F::functionWithTitleValueEditCell(u"Name"_s, u"KS"_s, note(u"cell"_s)),
                F::functionWithTitleValueEditScanCell(u"Content"_s, u"1"_s, {}, note(u"scan"_s)),
                F::functionWithTitleStepperCell(
                    u"Darkness"_s, u"8"_s, 8, 0.5, 1, 15, [&](double value) { log.append(QString::number(value)); }),
                F::functionWithTitleStepperButtonCell(u"Copies"_s, 1, 1, 1, 9, u"Go"_s, {}, note(u"go"_s)),
                F::functionWithTitleSegmentCell(u"Speed"_s, { u"1"_s, u"2"_s, u"3"_s }, 0,
                    [&](int index) { log.append(u"segment %1"_s.arg(index)); }),
                F::functionWith2ButtonCell(
                    u"A"_s, {}, {}, true, note(u"button1"_s), u"B"_s, {}, {}, true, note(u"button2"_s)),
                F::functionWithFrameCell(
                    u"X"_s, u"Y"_s, note(u"left"_s), note(u"top"_s), note(u"right"_s), note(u"bottom"_s)),
                F::functionWithTitleValueCell(u"Version"_s, u"2"_s) }) };
    });
    // Fourteen clicks leave twelve log entries: the last two names, a plain value row and the
    // button row itself, have no block to run. Order matters, since the log is compared entry by
    // entry.
    for (const QString &name : { u"row0_0"_s, u"row0_1_buttonScan"_s, u"row0_2_stepperValuePlus"_s,
             u"row0_2_stepperValueMinus"_s, u"row0_3_buttonValue"_s, u"row0_4_segmentValue2"_s, u"row0_5_button1"_s,
             u"row0_5_button2"_s, u"row0_6_buttonLeft"_s, u"row0_6_buttonTop"_s, u"row0_6_buttonRight"_s,
             u"row0_6_buttonBottom"_s, u"row0_7"_s, u"row0_5"_s }) {
        driver.click(name);
        // Settling after each click lets the stepper return to 8 before the next one. Plus logs 8
        // + 0.5 = 8.5, and minus then logs 8 - 0.5 = 7.5 and not 8.
        driver.settle();
    }
    EXPECT_THAT(log,
        ElementsAre(u"cell"_s, u"scan"_s, u"8.5"_s, u"7.5"_s, u"go"_s, u"segment 2"_s, u"button1"_s, u"button2"_s,
            u"left"_s, u"top"_s, u"right"_s, u"bottom"_s))
        << "the stepper shows 8 again, since its owner kept nothing; rows without a block do nothing";

    // Enter on a focused row taps it; Right on a focused segment chooses the next one.
    log.clear();
    control(u"row0_0"_s)->setFocus();
    driver.press(Qt::Key_Return);
    // The focus goes to the first segment, so Right must choose index 1.
    control(u"row0_4_segmentValue0"_s)->setFocus();
    driver.press(Qt::Key_Right);
    EXPECT_THAT(log, ElementsAre(u"cell"_s, u"segment 1"_s));
}

TEST_F(Rows, SegmentsShowTheChoiceAndWhichCanBeChosen)
{
    // The first row has an entry that is a number, a list of enabled flags shorter than its
    // segments, and a choice of 5 that is out of range.
    show([&] {
        return QList<KsFunctionTree> { KsFunctionTree::treeWithRoot(QVariant(),
            { F::functionWithTitleSegmentCell(u"Speed"_s, { u"1"_s, QVariant(7), u"2"_s, u"3"_s }, { false }, 5, {}),
                F::functionWithSegmentCell({ u"a"_s, u"b"_s }, 1, {}) }) };
    });
    auto *speed = control<QxSegmentedControl>(u"row0_0_segmentValue"_s);
    ASSERT_EQ(speed->numberOfSegments(), 3) << "an entry that is neither a text nor a picture is left out";
    // Index 5 does not exist among three segments, so nothing is selected; it is not moved to the
    // nearest segment.
    EXPECT_EQ(speed->selectedSegmentIndex(), QxSegmentedControl::noSegment);
    // The one flag given covers the first segment, and segments without a flag can be chosen.
    EXPECT_THAT(
        (QList<bool> { speed->isEnabledForSegment(0), speed->isEnabledForSegment(1), speed->isEnabledForSegment(2) }),
        ElementsAre(false, true, true));
    EXPECT_EQ(control<QxSegmentedControl>(u"row0_1_segmentValue"_s)->selectedSegmentIndex(), 1);
}

TEST_F(Rows, TabReachesEveryControlAndEachHasANameForAssistiveTools)
{
    // The blocks are mostly empty on purpose of the check: a control must be reachable and named
    // whether or not it has something to run. The stepper value 2 lies inside 1 to 9, so neither
    // of its buttons stands at a limit.
    show([&] {
        return QList<KsFunctionTree> { KsFunctionTree::treeWithRoot(QVariant(),
            { F::functionWithTitleValueEditScanCell(u"Content"_s, u"1"_s, [] {}, {}),
                F::functionWithTitleSwitchCell(u"Beep"_s, true, {}),
                F::functionWithTitleStepperButtonCell(u"Copies"_s, 2, 1, 1, 9, u"Go"_s, {}, {}),
                F::functionWithSegmentCell({ u"a"_s, u"b"_s }, 0, {}),
                F::functionWith1ButtonCell(u"Print"_s, {}, {}, true, {}),
                F::functionWithFrameCell(u"X"_s, u"Y"_s, {}, {}, {}, {}) }) };
    });
    control(u"row0_0"_s)->setFocus();
    QStringList reached;
    // Fourteen stops are visited for thirteen expected controls. Stops whose name does not begin
    // with "row" are passed over, so a focusable widget outside the rows does not disturb the
    // order.
    for (int i = 0; i < 14; ++i) {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        if (focused->objectName().startsWith(u"row"_s)) {
            reached.append(focused->objectName());
            EXPECT_FALSE(focused->accessibleName().isEmpty()) << focused->objectName().toStdString();
        }
        driver.press(Qt::Key_Tab);
    }
    // The cut to thirteen drops a control that may be met again once Tab has gone round. The
    // frame's buttons come clockwise from the top, unlike its factory, which takes the left block
    // first.
    EXPECT_THAT(reached.mid(0, 13),
        ElementsAre(u"row0_0"_s, u"row0_0_buttonScan"_s, u"row0_1_switchValue"_s, u"row0_2_stepperValueMinus"_s,
            u"row0_2_stepperValuePlus"_s, u"row0_2_buttonValue"_s, u"row0_3_segmentValue0"_s, u"row0_3_segmentValue1"_s,
            u"row0_4_button1"_s, u"row0_5_buttonTop"_s, u"row0_5_buttonRight"_s, u"row0_5_buttonBottom"_s,
            u"row0_5_buttonLeft"_s));
}

#include "RowsTest.moc"
