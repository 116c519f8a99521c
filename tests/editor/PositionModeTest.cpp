/*
 * Runs the panel in position mode, where arrows, steppers and typed values move or resize the
 * selected elements. Tests first build a selection with add, which creates the label when there is
 * none, and then hand that label to the panel with showSelection. They check the resulting frames,
 * which rows appear for which selection, and that a change to several elements is a single undo
 * step.
 */
#include "PanelFixture.h"
#include "document/elements/KsRectObject.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class PositionMode : public PanelTest
{
protected:
    // Adds an element of the kind with the frame to the selection of the label shown next, without undo.
    KsRectObject *add(KsClassType kind, const KsRect &frame)
    {
        if (!label)
            label = std::make_unique<KsLabel>(u"新建标签_1"_s, 40, 30, 0u, 0);
        // The selection is noted before the new element is created and put back afterwards, so
        // repeated calls build up a selection whatever createChild does to it.
        const QList<KsRectObject *> before = label->selectedChildren();
        KsRectObject *element = label->createChild(kind, u"A"_s);
        // With automatic height on, the text could replace the height given in the frame.
        if (auto *text = qobject_cast<KsText *>(element))
            text->setIsAutoHeight(false);
        element->setRect(frame);
        for (KsRectObject *kept : before)
            label->selectChild(kept);
        // Drops the steps left by the setup, so that canUndo in a test speaks only of what the
        // panel did.
        QxUndo::clean();
        return element;
    }

    // The label is moved out and show moves it back into the same member, so element pointers
    // taken from add stay valid. Without a label, show would make a new one.
    void showSelection() { show(false, std::move(label)); }

    QString row(int section, int row) const { return rowText(panel->cellAt(section, row)); }
};

} // namespace

TEST_F(PositionMode, TheFrameRowShowsTheCornersAndTheArrowsMoveHalfAMillimetre)
{
    KsRectObject *text = add(KsClassType::Text, { 10, 5, 20, 8 });
    showSelection();
    // The lower right corner is derived from the frame: 10 + 20 = 30 and 5 + 8 = 13.
    EXPECT_EQ(row(0, 0), u"(10.00, 5.00)\n左上角位置 | 右下角位置\n(30.00, 13.00)"_s);
    click(u"row0_0_buttonRight"_s);
    EXPECT_EQ(text->rect(), (KsRect { 10.5, 5, 20, 8 }));
    EXPECT_EQ(row(0, 0), u"(10.50, 5.00)\n左上角位置 | 右下角位置\n(30.50, 13.00)"_s);
    // Up, left and down cancel the earlier step to the right and each other, so the frame must
    // return exactly to where it began.
    click(u"row0_0_buttonTop"_s);
    click(u"row0_0_buttonLeft"_s);
    click(u"row0_0_buttonBottom"_s);
    EXPECT_EQ(text->rect(), (KsRect { 10, 5, 20, 8 }));
}

TEST_F(PositionMode, SteppersGiveOnlyTheDirectionOfAHalfMillimetreStep)
{
    KsRectObject *text = add(KsClassType::Text, { 10, 5, 20, 8 });
    showSelection();
    const QString left = rowTitled(u"位置-左"_s);
    click(left + u"_stepperValueMinus"_s);
    EXPECT_DOUBLE_EQ(text->rect().x, 9.5);
    click(left + u"_stepperValuePlus"_s);
    click(left + u"_stepperValuePlus"_s);
    EXPECT_DOUBLE_EQ(text->rect().x, 10.5);
    EXPECT_EQ(rowText(panel->findChild<QWidget *>(left)), u"位置-左 | 10.50 毫米"_s);
}

TEST_F(PositionMode, ANudgeBelowTheMinimumLeavesOnlyThatElementAlone)
{
    KsRectObject *small = add(KsClassType::Rectangle, { 1, 1, 1, 1 });
    KsRectObject *wide = add(KsClassType::Rectangle, { 5, 5, 10, 10 });
    showSelection();
    // Half a millimetre less would make the small one 0.5 wide, below the minimum of 1, so it is
    // skipped. The wide one still goes from 10 to 9.5.
    click(rowTitled(u"位置-宽"_s) + u"_stepperValueMinus"_s);
    EXPECT_DOUBLE_EQ(small->rect().width, 1);
    EXPECT_DOUBLE_EQ(wide->rect().width, 9.5);
    QxUndo::undo();
    EXPECT_DOUBLE_EQ(wide->rect().width, 10);
    EXPECT_FALSE(QxUndo::canUndo()) << "one step";
    click(rowTitled(u"位置-宽"_s) + u"_stepperValuePlus"_s);
    EXPECT_DOUBLE_EQ(small->rect().width, 1.5);
}

TEST_F(PositionMode, ExactValuesOutsideTheLabelAreIgnored)
{
    KsRectObject *a = add(KsClassType::Rectangle, { 10, 5, 20, 8 });
    KsRectObject *b = add(KsClassType::Rectangle, { 3, 4, 5, 6 });
    showSelection();
    const QString left = rowTitled(u"位置-左"_s) + u"_buttonValue"_s;
    // A left edge at 500 lies outside the 40 mm label, so the value is dropped without a toast or
    // an undo step, not cut to the edge. A valid 12 goes to both elements.
    enter(left, u"500"_s);
    EXPECT_DOUBLE_EQ(a->rect().x, 10);
    EXPECT_FALSE(QxUndo::canUndo());
    EXPECT_EQ(driver.toast(), QString());
    enter(left, u"12"_s);
    EXPECT_DOUBLE_EQ(a->rect().x, 12);
    EXPECT_DOUBLE_EQ(b->rect().x, 12);
    // Text that is no number reads as 0, which is a valid left position and is therefore written.
    enter(left, u"abc"_s);
    EXPECT_DOUBLE_EQ(a->rect().x, 0);
    enter(rowTitled(u"位置-宽"_s) + u"_buttonValue"_s, u"0"_s);
    EXPECT_DOUBLE_EQ(a->rect().width, 1) << "raised to the minimum";
}

TEST_F(PositionMode, RowsFollowTheSelection)
{
    add(KsClassType::Rectangle, { 1, 1, 5, 5 });
    showSelection();
    EXPECT_THAT(shown(),
        ElementsAre(u"# 位置微调"_s, ::testing::_, u"# 详细"_s, u"位置-左 | 1.00 毫米"_s, u"位置-上 | 1.00 毫米"_s,
            u"位置-宽 | 5.00 毫米"_s, u"位置-高 | 5.00 毫米"_s, u"# 布局"_s, u"水平位置居中 | 垂直位置居中"_s))
        << "a rectangle has no rotation; one element only centres";

    // The rectangle has to leave the selection first, because add selects again whatever was
    // selected before it.
    label->deselectAllChildren();
    KsRectObject *turned = add(KsClassType::Text, { 5, 5, 4, 10 });
    qobject_cast<KsText *>(turned)->setIsAutoHeight(true);
    turned->setOrientation(90);
    add(KsClassType::Text, { 15, 5, 4, 4 })->setOrientation(0);
    showSelection();
    EXPECT_EQ(rowTitled(u"旋转角度"_s), u"row1_0"_s);
    EXPECT_TRUE(shown().filter(u"位置-宽"_s).isEmpty()) << "no width for a turned text that follows its text";
    EXPECT_EQ(shown().filter(u"位置-高"_s).size(), 1);
    EXPECT_THAT(shown().mid(shown().indexOf(u"# 布局"_s)),
        ElementsAre(u"# 布局"_s, u"水平位置居中 | 垂直位置居中"_s, u"左对齐 | 水平中齐 | 右对齐"_s,
            u"上对齐 | 垂直中齐 | 下对齐"_s));

    // A third element brings the equal spacing row; with two there is only one gap, so nothing to
    // even out.
    add(KsClassType::Line, { 20, 20, 10, 1 });
    showSelection();
    EXPECT_THAT(shown().mid(shown().indexOf(u"# 布局"_s)),
        ElementsAre(u"# 布局"_s, u"水平位置居中 | 垂直位置居中"_s, u"相同水平间距 | 相同垂直间距"_s,
            u"左对齐 | 水平中齐 | 右对齐"_s, u"上对齐 | 垂直中齐 | 下对齐"_s));
}

TEST_F(PositionMode, UndoAfterAnArrowRestoresEveryFrameAtOnce)
{
    KsRectObject *a = add(KsClassType::Rectangle, { 1, 1, 5, 5 });
    KsRectObject *b = add(KsClassType::Rectangle, { 10, 1, 5, 5 });
    KsRectObject *c = add(KsClassType::Rectangle, { 20, 1, 5, 5 });
    showSelection();
    click(u"row0_0_buttonRight"_s);
    EXPECT_DOUBLE_EQ(c->rect().x, 20.5);
    // All three frames have to come back from one undo; a step for each element would restore just
    // one of them.
    QxUndo::undo();
    EXPECT_EQ((QList<double> { a->rect().x, b->rect().x, c->rect().x }), (QList<double> { 1, 10, 20 }));
    EXPECT_FALSE(QxUndo::canUndo());
}

TEST_F(PositionMode, CellsMixedWithOtherElementsOrNothingSelectedShowNoSection)
{
    // Makes a new label with nothing selected. The add calls below go on using it, as the member
    // is now set.
    show(false);
    EXPECT_THAT(shown(), IsEmpty());

    KsRectObject *table = add(KsClassType::Table, { 1, 1, 20, 10 });
    // Takes the table itself out of the selection, so that only the text and one of the table's
    // cells remain for the mixed case.
    label->deselectAllChildren();
    add(KsClassType::Text, { 25, 1, 5, 5 });
    label->selectChild(static_cast<KsTable *>(table)->cellWithRow(1, 1));
    showSelection();
    EXPECT_THAT(shown(), IsEmpty());
}
