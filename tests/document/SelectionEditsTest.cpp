/*
 * Runs the editor's commands on selected elements and compares the frames, turns, styles and
 * contents with values worked out beforehand. The alignment cases build a label of their own for
 * each row of a table, while the other tests place elements on the label of the fixture. Commands
 * given before the same endEvent() form one undo step, so the number of undo() calls in a test
 * also checks how the edits were grouped.
 */
#include "LabelEditing.h"
#include "document/elements/KsImage.h"
#include "document/elements/KsLine.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "support/KsTest.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Operation = void (KsChildrenLabel::*)();

// One row of the alignment table: a command, the frames it starts from and the frames it must
// leave. Equal lists mean that the command must change nothing, and then no undo is tried.
struct AlignCase
{
    const char *name;
    Operation operation;
    // Also the order in which the elements are added and selected, which need not be their order
    // on the label. In "equal gaps across" the frames start at 40, 5 and 20. The outer ones stay,
    // and 45 mm of span less 25 mm of widths leaves two gaps of 10, so the middle one goes to 5 +
    // 10 + 10 = 25.
    QList<KsRect> before;
    // In the order of the frames before, not sorted by place. Gaps may be negative: widths of 10,
    // 10 and 2 in a span of 0 to 8 give (8 - 22) / 2 = -7, which puts the second frame at 10 - 7 =
    // 3.
    QList<KsRect> after;
    // A flag label with a 10 mm tail on the left: the print area starts at x 10 and is 50 wide.
    bool hasLeftTail = false;
};

// Worked by hand on a 60 x 40 mm label; the print area is all of it unless it has a tail.
const QList<AlignCase> alignCases {
    { "left stops at the print area", &KsChildrenLabel::aligneObjectHorAlignmentLeft,
        { { -3, 1, 4, 2 }, { 8, 5, 4, 2 } }, { { 0, 1, 4, 2 }, { 0, 5, 4, 2 } } },
    { "left to the smallest edge", &KsChildrenLabel::aligneObjectHorAlignmentLeft, { { 13, 1, 4, 2 }, { 28, 5, 4, 2 } },
        { { 13, 1, 4, 2 }, { 13, 5, 4, 2 } } },
    { "left stops at a tail", &KsChildrenLabel::aligneObjectHorAlignmentLeft, { { 3, 1, 4, 2 }, { 15, 5, 4, 2 } },
        { { 10, 1, 4, 2 }, { 10, 5, 4, 2 } }, true },
    { "right stops at the print area", &KsChildrenLabel::aligneObjectHorAlignmentRight,
        { { 2, 1, 10, 2 }, { 50, 5, 20, 2 } }, { { 50, 1, 10, 2 }, { 40, 5, 20, 2 } } },
    { "top", &KsChildrenLabel::aligneObjectVerAlignmentTop, { { 1, 7, 4, 2 }, { 8, 3, 4, 5 } },
        { { 1, 3, 4, 2 }, { 8, 3, 4, 5 } } },
    { "bottom", &KsChildrenLabel::aligneObjectVerAlignmentBottom, { { 1, 7, 4, 2 }, { 8, 3, 4, 5 } },
        { { 1, 7, 4, 2 }, { 8, 4, 4, 5 } } },
    { "centre of the box", &KsChildrenLabel::aligneObjectHorAlignmentCenter, { { 0, 1, 10, 2 }, { 20, 5, 10, 2 } },
        { { 10, 1, 10, 2 }, { 10, 5, 10, 2 } } },
    { "middle of the box", &KsChildrenLabel::aligneObjectVerAlignmentCenter, { { 0, 0, 1, 10 }, { 5, 20, 1, 4 } },
        { { 0, 7, 1, 10 }, { 5, 10, 1, 4 } } },
    { "one alone to the middle of the print area", &KsChildrenLabel::aligneObjectHorAlignmentLabelCenter,
        { { 3, 1, 10, 2 } }, { { 25, 1, 10, 2 } } },
    { "one alone to the middle of a tailed area", &KsChildrenLabel::aligneObjectHorAlignmentLabelCenter,
        { { 3, 1, 10, 2 } }, { { 30, 1, 10, 2 } }, true },
    { "one alone to the vertical middle", &KsChildrenLabel::aligneObjectVerAlignmentLabelCenter, { { 3, 1, 10, 2 } },
        { { 3, 19, 10, 2 } } },
    { "one alone does not align to itself", &KsChildrenLabel::aligneObjectHorAlignmentLeft, { { 3, 1, 10, 2 } },
        { { 3, 1, 10, 2 } } },
    { "equal gaps across", &KsChildrenLabel::aligneObjectHorAlignmentGapAver,
        { { 40, 0, 10, 1 }, { 5, 0, 10, 1 }, { 20, 0, 5, 1 } },
        { { 40, 0, 10, 1 }, { 5, 0, 10, 1 }, { 25, 0, 5, 1 } } },
    { "equal gaps down, four", &KsChildrenLabel::aligneObjectVerAlignmentGapAver,
        { { 0, 0, 1, 2 }, { 0, 3, 1, 2 }, { 0, 4, 1, 2 }, { 0, 21, 1, 2 } },
        { { 0, 0, 1, 2 }, { 0, 7, 1, 2 }, { 0, 14, 1, 2 }, { 0, 21, 1, 2 } } },
    { "equal gaps need three", &KsChildrenLabel::aligneObjectHorAlignmentGapAver, { { 5, 0, 10, 1 }, { 40, 0, 10, 1 } },
        { { 5, 0, 10, 1 }, { 40, 0, 10, 1 } } },
    { "overlapping ones get a negative gap", &KsChildrenLabel::aligneObjectHorAlignmentGapAver,
        { { 0, 0, 10, 1 }, { 2, 0, 10, 1 }, { 6, 0, 2, 1 } }, { { 0, 0, 10, 1 }, { 3, 0, 10, 1 }, { 6, 0, 2, 1 } } },
};

} // namespace

TEST_F(LabelEditing, AligningAndDistributingMoveTheSelectionAndUndoAsOne)
{
    for (const AlignCase &test : alignCases) {
        SCOPED_TRACE(test.name);
        KsLabel sheet(u"A"_s, 60, 40, 2, 0);
        // Direction and length of the tail are set in every case, but the cases without a tail
        // expect the full width of 60, so the two count only while the label is a flag label.
        sheet.setIsFlagLabel(test.hasLeftTail);
        sheet.setTailDirection(KsPropertyLabel::tailLeft);
        sheet.setTailLength(10);
        QList<KsRectObject *> elements;
        for (const KsRect &rect : test.before) {
            auto element = std::make_unique<KsRectangle>();
            element->setRect(rect);
            element->setIsCreated(true);
            // The label takes ownership, so the plain pointer stays usable for as long as the
            // sheet lives.
            auto *added = static_cast<KsRectObject *>(sheet.addChild(std::move(element)));
            sheet.selectChild(added);
            elements.append(added);
        }
        (sheet.*test.operation)();
        endEvent();
        EXPECT_EQ(rects(elements), test.after);
        // A single undo must bring back the whole selection. Where nothing moved there is no
        // change to take back.
        if (test.after != test.before) {
            QxUndo::undo();
            EXPECT_EQ(rects(elements), test.before);
        }
        // Empties the history while this sheet still exists, so that the next case starts without
        // steps that belong to it.
        QxUndo::clean();
    }
}

TEST_F(LabelEditing, TypedSizesAreRefusedPastThePaperAndRaisedToTheMinimum)
{
    auto *picture = place<KsImage>({ 2, 2, 10, 10 });
    auto *box = place({ 20, 2, 15, 5 });
    label.selectChild(picture);
    label.selectChild(box);

    // A width of 0.1 is not refused but raised to 1, for the picture and for the rectangle alike.
    label.editObjectRectWidth(0.1);
    endEvent();
    EXPECT_EQ(rects({ picture, box }), (QList<KsRect> { { 2, 2, 1, 10 }, { 20, 2, 1, 5 } }));

    // Below zero, past the 60 mm of the paper and not a number. The last needs its own case
    // because comparisons with NaN are false, so a plain test for too small or too large lets it
    // through.
    for (double refused : { -0.5, 60.5, std::nan("") }) {
        label.editObjectRectWidth(refused);
        label.editObjectRectX(refused);
    }
    label.editObjectRectY(40.5);
    label.editObjectRectHeight(-1);
    endEvent();
    EXPECT_EQ(rects({ picture, box }), (QList<KsRect> { { 2, 2, 1, 10 }, { 20, 2, 1, 5 } }));

    // The limits themselves, 60 across and 40 down, are still accepted. Both edits come before one
    // endEvent() and so make one step.
    label.editObjectRectX(60);
    label.editObjectRectHeight(40);
    endEvent();
    EXPECT_EQ(rects({ picture, box }), (QList<KsRect> { { 60, 2, 1, 40 }, { 60, 2, 1, 40 } }));
    // The first undo takes back position and height together, the second the width. Two are enough
    // to reach the first frames, so the refused values left no step in between.
    QxUndo::undo();
    QxUndo::undo();
    EXPECT_EQ(rects({ picture, box }), (QList<KsRect> { { 2, 2, 10, 10 }, { 20, 2, 15, 5 } }));
}

TEST_F(LabelEditing, TurningTheSelectionTurnsOnlyThoseNotThereYet)
{
    auto *turned = place({ 10, 10, 4, 2 });
    turned->setOrientation(90);
    // Read after the turn, so that the comparison below holds whatever setOrientation() itself did
    // to the frame.
    const KsRect turnedRect = turned->rect();
    auto *flat = place({ 20, 10, 10, 2 });
    label.selectChild(turned);
    label.selectChild(flat);

    // The value is the angle to reach, not an angle to add: the element already at 90 keeps its
    // frame, while the flat one swaps its sides from 10 x 2 to 2 x 10.
    label.editObjectOrientation(90);
    endEvent();
    EXPECT_EQ(turned->rect(), turnedRect);
    // Turned about its centre (25, 11).
    EXPECT_EQ(flat->rect(), (KsRect { 24, 6, 2, 10 }));
    EXPECT_EQ(flat->orientation(), 90);

    QxUndo::undo();
    EXPECT_EQ(flat->orientation(), 0);
    EXPECT_EQ(flat->rect(), (KsRect { 20, 10, 10, 2 }));
    EXPECT_EQ(turned->orientation(), 90);
}

TEST_F(LabelEditing, OneStyleBitIsSetOrClearedOnEveryText)
{
    auto *first = place<KsText>({ 1, 1, 10, 4 });
    auto *second = place<KsText>({ 1, 8, 10, 4 });
    // Styles are bits in one number, here 1 + 4 and 4 alone. Clearing underline (4) leaves 1 and
    // 0, and setting italic (2) then gives 3 and 2, so bits that were not named survive in each
    // text.
    first->setFontStyle(5);
    second->setFontStyle(4);
    label.selectChild(first);
    label.selectChild(second);

    label.editFontStyle(KsFontObject::styleUnderline, false);
    endEvent();
    EXPECT_EQ(first->fontStyle(), 1u);
    EXPECT_EQ(second->fontStyle(), 0u);
    label.editFontStyle(KsFontObject::styleItalic, true);
    endEvent();
    EXPECT_EQ(first->fontStyle(), 3u);
    EXPECT_EQ(second->fontStyle(), 2u);

    QxUndo::undo();
    QxUndo::undo();
    EXPECT_EQ(first->fontStyle(), 5u);
    EXPECT_EQ(second->fontStyle(), 4u);
}

TEST_F(LabelEditing, OneValueForTheWholeSelection)
{
    auto *first = place<KsText>({ 1, 1, 10, 4 });
    auto *second = place<KsText>({ 1, 8, 10, 4 });
    place<KsText>({ 1, 20, 10, 4 })->setContent(u"left alone"_s);
    label.selectChild(first);
    label.selectChild(second);

    // The property is chosen by its name, and one undo empties both texts again.
    label.editSelectedChildrenWithValue(u"SKU"_s, u"content"_s);
    endEvent();
    EXPECT_EQ(first->content(), u"SKU"_s);
    EXPECT_EQ(second->content(), u"SKU"_s);
    QxUndo::undo();
    EXPECT_EQ(first->content(), u""_s);
    EXPECT_EQ(second->content(), u""_s);
}

// Checks which elements count as content and in what order: the line is left out, and so is the
// text that is not created. The six cells of the table stand where the table was placed, ahead of
// the later text.
TEST_F(LabelEditing, ContentElementsAreTheCreatedOnesWithTheCellsOfTables)
{
    place<KsLine>({ 1, 1, 10, 0.5 });
    // A new table has its grid of 2 rows and 3 columns filled with cells.
    auto *grid = place<KsTable>({ 1, 5, 26, 11.5 });
    auto *text = place<KsText>({ 30, 5, 10, 4 });
    place<KsText>({ 30, 15, 10, 4 })->setIsCreated(false);

    QList<KsContentObject *> expected;
    for (KsPrintedObject *cell : grid->cellList())
        expected.append(static_cast<KsContentObject *>(cell));
    // Stops the test if the grid is not 2 x 3, since an empty grid would make the comparison below
    // prove little.
    ASSERT_EQ(expected.size(), 6);
    expected.append(text);
    EXPECT_EQ(label.contentChildren(), expected);

    // Deleting the table takes its cells out of the list as well, although they were not selected
    // themselves.
    label.selectChild(grid);
    label.deleteSelectedChildren();
    EXPECT_EQ(label.contentChildren(), QList<KsContentObject *> { text });
}
