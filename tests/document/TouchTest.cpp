/*
 * Plays presses, clicks and drags on a label and checks what gets selected and where the frames
 * end up. A press picks the element, and the following moves change just the shown frame,
 * tranRect(), while rect() keeps the old one. Ending the drag writes the shown frame to rect() as
 * an undo step, and cancelling drops it. The edit mode and the multiple selection come from the
 * host, which the tests set directly.
 */
#include "LabelEditing.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "document/elements/KsTime.h"
#include "support/KsTest.h"

using namespace Qt::StringLiterals;

namespace {

// Handles of 2 mm, as the canvas shows them at some zoom.
class Touch : public LabelEditing
{
protected:
    void SetUp() override
    {
        LabelEditing::SetUp();
        // The handle width is shared by all frames, not held by this label, so the old value is
        // kept and put back for the tests that run later.
        side = KsRect::dragButtonWidth();
        KsRect::setDragButtonWidth(2);
    }
    void TearDown() override
    {
        KsRect::setDragButtonWidth(side);
        LabelEditing::TearDown();
    }

    // Presses at the first point, starts the drag there and moves through the rest. The end is
    // left to the caller, so that a test can look at the frames in mid-drag or cancel instead.
    void drag(QList<QPointF> points)
    {
        label.handleTouchDownWithPoint(points.first());
        // Takes the first point out of the list, so the loop below sees the moves alone.
        label.handleBeginDragWithPoint(points.takeFirst());
        for (QPointF point : points)
            label.handleDragingWithPoint(point);
    }

    double side = 0;
};

} // namespace

TEST_F(Touch, TheSmallestFrameHitIsTakenAndTheTopmostOfEqualOnes)
{
    auto *square = place({ 10, 10, 10, 10 });
    auto *wide = place({ 5, 12, 20, 5 });
    // Both frames cover 100 square mm, so the later one wins. At 20 x 6 = 120 the wide one is
    // larger and the square is taken.
    EXPECT_EQ(label.selectedChild({ 15, 14 }), wide);
    wide->setRect({ 5, 12, 20, 6 });
    EXPECT_EQ(label.selectedChild({ 15, 14 }), square);
    // Half a millimetre beside the frame still hits; 1.5 mm, as in the next check, does not.
    EXPECT_EQ(label.selectedChild({ 9.5, 11 }), square);
    EXPECT_EQ(label.selectedChild({ 8.5, 9.5 }), nullptr);
    square->setIsCreated(false);
    EXPECT_EQ(label.selectedChild({ 12, 10.5 }), nullptr);
}

TEST_F(Touch, InTheEditorACellWellInsideIsTakenElseTheTable)
{
    auto made = std::make_unique<KsTable>();
    made->suppCells();
    auto *table = place<KsTable>({ 2, 2, 26, 11.5 }, std::move(made));
    // Cell (1, 1) spans x 2.5 to 10.5, cell (1, 2) x 11 to 19, both y 2.5 to 7.5.
    EXPECT_EQ(label.selectedChild({ 13, 5 }), table->cellWithRow(1, 2));
    // Inside cell (1, 1) but 0.5 mm from its right edge, which is too near the rule, so the table
    // is taken.
    EXPECT_EQ(label.selectedChild({ 10, 5 }), table);
    host.mode = LabelEditMode::TapPreview;
    EXPECT_EQ(label.selectedChild({ 13, 5 }), table);

    table->setGroup(u"1,1,2,2"_s);
    host.mode = LabelEditMode::Edit;
    // Only 0.3 mm from the right edge of its own cell, but well inside the merged area, which
    // reaches to x 19. The merged area is what counts, and its anchor is taken.
    EXPECT_EQ(label.selectedChild({ 10.2, 10 }), table->cellWithRow(1, 1));
}

TEST_F(Touch, APressChoosesAndAPressBesideClears)
{
    auto *first = place({ 1, 1, 5, 5 });
    auto *second = place({ 10, 1, 5, 5 });
    label.handleTouchDownWithPoint({ 3, 3 });
    EXPECT_EQ(label.selectedChildren(), QList<KsRectObject *> { first });
    label.handleTouchDownWithPoint({ 12, 3 });
    EXPECT_EQ(label.selectedChildren(), QList<KsRectObject *> { second });
    EXPECT_FALSE(first->isSelected());
    label.handleTouchDownWithPoint({ 40, 30 });
    EXPECT_TRUE(label.selectedChildren().isEmpty());

    // In neither preview mode does a press select. The tap preview calls the editing handler
    // instead, once for the press.
    host.mode = LabelEditMode::StaticPreview;
    label.handleTouchDownWithPoint({ 3, 3 });
    EXPECT_TRUE(label.selectedChildren().isEmpty());
    int opened = 0;
    label.didBeginEditingHandler([&opened] { ++opened; });
    host.mode = LabelEditMode::TapPreview;
    label.handleTouchDownWithPoint({ 3, 3 });
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(label.selectedChildren().isEmpty());
}

TEST_F(Touch, ClicksInAMultipleSelectionToggleAndKeepCellsApart)
{
    host.multiple = true;
    auto *box = place({ 40, 1, 5, 5 });
    auto *other = place({ 50, 1, 5, 5 });
    auto made = std::make_unique<KsTable>();
    made->suppCells();
    auto *table = place<KsTable>({ 2, 2, 26, 11.5 }, std::move(made));

    label.handleClickOnceWithPoint({ 42, 3 });
    label.handleClickOnceWithPoint({ 52, 3 });
    EXPECT_EQ(label.selectedChildren(), (QList<KsRectObject *> { box, other }));
    label.handleClickOnceWithPoint({ 42, 3 });
    EXPECT_EQ(label.selectedChildren(), QList<KsRectObject *> { other });

    // Cells can be selected together, but not along with elements of the label. The first cell
    // clicked drops the rectangle, and the rectangle clicked afterwards drops both cells.
    label.handleClickOnceWithPoint({ 13, 5 });
    label.handleClickOnceWithPoint({ 21, 5 });
    EXPECT_EQ(label.selectedChildren(), (QList<KsRectObject *> { table->cellWithRow(1, 2), table->cellWithRow(1, 3) }));
    label.handleClickOnceWithPoint({ 42, 3 });
    EXPECT_EQ(label.selectedChildren(), QList<KsRectObject *> { box });
    label.handleClickOnceWithPoint({ 13, 5 });
    // A cell is a text as well, so this makes sure that a free text does not join a selected cell
    // because of its type.
    auto *text = place<KsText>({ 40, 20, 10, 4 });
    label.handleClickOnceWithPoint({ 42, 22 });
    EXPECT_EQ(label.selectedChildren(), QList<KsRectObject *> { text });

    bool askedForContent = false;
    label.didChangedLabelHandler([&askedForContent](bool editContent) { askedForContent = editContent; });
    // A double click selects the element alone, even in multiple selection, and reports that its
    // content is to be edited.
    label.handleClickTwiceWithPoint({ 52, 3 });
    EXPECT_EQ(label.selectedChildren(), QList<KsRectObject *> { other });
    EXPECT_TRUE(askedForContent);
}

TEST_F(Touch, AMoveShowsTheTravelAndCommitsTheSelectionInOneStep)
{
    host.multiple = true;
    QList<KsRectObject *> boxes { place({ 5, 5, 4, 4 }), place({ 15, 5, 4, 4 }), place({ 25, 5, 4, 4 }) };
    for (KsRectObject *box : boxes)
        label.selectChild(box);
    const QList<KsRect> before = rects(boxes);

    drag({ { 6, 6 }, { 8, 6 }, { 11, 6 } });
    EXPECT_EQ(rects(boxes), before);
    // The travel is counted from the start of the drag, 11 - 6 = 5, and applies to the whole
    // selection, not just to the box under the pointer.
    EXPECT_EQ(boxes[2]->tranRect(), (KsRect { 30, 5, 4, 4 }));
    label.handleEndDragWithPoint({ 11, 6 });
    endEvent();
    EXPECT_EQ(rects(boxes), (QList<KsRect> { { 10, 5, 4, 4 }, { 20, 5, 4, 4 }, { 30, 5, 4, 4 } }));

    QxUndo::undo();
    EXPECT_EQ(rects(boxes), before);
    EXPECT_EQ(boxes[0]->tranRect(), before[0]);
    // One undo brought back three boxes and nothing is left, so they were committed as a single
    // step.
    EXPECT_FALSE(QxUndo::canUndo());
}

TEST_F(Touch, ADragStartedInACellMovesItsTable)
{
    auto made = std::make_unique<KsTable>();
    made->suppCells();
    auto *table = place<KsTable>({ 2, 2, 26, 11.5 }, std::move(made));
    KsText *cell = table->cellWithRow(1, 2);
    for (const bool multiple : { false, true }) {
        SCOPED_TRACE(multiple);
        host.multiple = multiple;
        // The pass before left the table selected, so the cell has to be chosen again.
        label.deselectAllChildren();
        label.selectChild(cell);
        drag({ { 13, 5 }, { 15, 6 }, { 18, 8 } });
        EXPECT_EQ(label.selectedChildren(), QList<KsRectObject *> { table });
        // Moved by (18 - 13, 8 - 5) = (5, 3) from (2, 2).
        EXPECT_EQ(table->tranRect(), (KsRect { 7, 5, 26, 11.5 }));
        label.handleEndDragWithPoint({ 18, 8 });
        endEvent();
        EXPECT_EQ(table->rect(), (KsRect { 7, 5, 26, 11.5 }));
        QxUndo::undo();
        EXPECT_EQ(table->rect(), (KsRect { 2, 2, 26, 11.5 }));
    }
}

TEST_F(Touch, AMoveStopsFollowingAtTheInnerEdgeOfThePrintArea)
{
    label.setIsFlagLabel(true);
    label.setTailDirection(KsPropertyLabel::tailLeft);
    label.setTailLength(10);
    auto *box = place({ 20, 5, 4, 4 });
    // The box keeps 1 mm to the left of the pointer. At 11.2 it stands at 10.2; at 10.9 it would
    // stand at 9.9, outside the area that starts at 10. That move is ignored rather than cut to
    // the edge, so 10.2 remains.
    drag({ { 21, 6 }, { 15, 6 }, { 11.2, 6 }, { 10.9, 6 } });
    label.handleEndDragWithPoint({ 10.9, 6 });
    EXPECT_DOUBLE_EQ(box->rect().x, 10.2);
}

TEST_F(Touch, AResizeFollowsTheHandleAndEndsInOneStep)
{
    auto *box = place({ 5, 5, 10, 4 });
    // Handles belong to a selected element, so the box is chosen before the press on the middle of
    // its right side.
    label.selectChild(box);
    drag({ { 15, 7 }, { 20, 7 }, { 25, 9 } });
    // The right handle changes the width alone: 10 mm of travel make it 20, and the 2 mm downwards
    // are ignored.
    EXPECT_EQ(box->tranRect(), (KsRect { 5, 5, 20, 4 }));
    EXPECT_EQ(box->rect(), (KsRect { 5, 5, 10, 4 }));
    // Not past the print area's far edge less 1 mm, nor below the minimum width.
    label.handleDragingWithPoint({ 59.5, 7 });
    label.handleDragingWithPoint({ 5.5, 7 });
    label.handleEndDragWithPoint({ 5.5, 7 });
    endEvent();
    // Both refused moves left the last valid width in place, and that is what the end commits.
    EXPECT_EQ(box->rect(), (KsRect { 5, 5, 20, 4 }));

    // With the new width the middle of the lower side is at (5 + 20 / 2, 5 + 4) = (15, 9). Pulling
    // it 11 mm down gives a height of 15.
    drag({ { 15, 9 }, { 15, 20 } });
    label.handleEndDragWithPoint({ 15, 20 });
    EXPECT_EQ(box->rect(), (KsRect { 5, 5, 20, 15 }));
    QxUndo::undo();
    QxUndo::undo();
    EXPECT_EQ(box->rect(), (KsRect { 5, 5, 10, 4 }));
}

TEST_F(Touch, ALockedLabelChoosesButDoesNotDrag)
{
    auto *box = place({ 5, 5, 4, 4 });
    label.setIsLocked(true);
    drag({ { 6, 6 }, { 16, 6 } });
    label.handleEndDragWithPoint({ 16, 6 });
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(box->tranRect(), (KsRect { 5, 5, 4, 4 }));
    EXPECT_EQ(box->rect(), (KsRect { 5, 5, 4, 4 }));
}

TEST_F(Touch, ACancelledDragPutsTheFrameBackAndTheClockGoesOn)
{
    auto *time = place<KsTime>({ 5, 5, 10, 4 });
    drag({ { 6, 6 }, { 16, 6 } });
    // The time must not refresh while its frame is being dragged; cancelling has to allow it
    // again.
    EXPECT_FALSE(time->canRefreshTime());
    label.handleCancelDrag();
    EXPECT_EQ(time->tranRect(), time->rect());
    EXPECT_TRUE(time->canRefreshTime());
    // An end that arrives after the cancel must neither move the element nor leave an undo step.
    label.handleEndDragWithPoint({ 16, 6 });
    EXPECT_EQ(time->rect(), (KsRect { 5, 5, 10, 4 }));
    EXPECT_FALSE(QxUndo::canUndo());

    // Selected first, so this drag pulls the right handle: cancelling a resize must restore the
    // frame just as cancelling a move does.
    label.selectChild(time);
    drag({ { 15, 7 }, { 25, 7 } });
    label.handleCancelDrag();
    EXPECT_EQ(time->tranRect(), (KsRect { 5, 5, 10, 4 }));
    EXPECT_TRUE(time->canRefreshTime());
}
