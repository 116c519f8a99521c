/*
 * Drives creating, copying, deleting and undoing elements on the label of the LabelEditing
 * fixture, and checks both the element's own fields and what the label then reports. Edits up to
 * an endEvent() undo together, so the tests call it between actions that should be separate steps.
 * An undone or deleted element stays alive with isCreated() false, which is why raw pointers are
 * still used after an undo.
 */
#include "LabelEditing.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxNotificationCenter.h"
#include "document/elements/KsElementCopy.h"
#include "document/elements/KsImage.h"
#include "document/elements/KsLogo.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "document/elements/KsTime.h"
#include "support/KsTest.h"

using namespace Qt::StringLiterals;

namespace {

// The created elements, as saving sees them.
int savedCount(const KsLabel &label)
{
    return int(label.createdElements().size());
}

} // namespace

TEST_F(LabelEditing, ASerialNumberIsMadeSelectedAndUndoTakesItOut)
{
    int changes = 0;
    label.didChangedLabelHandler([&changes](bool) { ++changes; });
    // The text passed in is dropped for a serial number: it starts at 001, with a step of 1 and a
    // length of three digits.
    auto *serial = qobject_cast<KsText *>(label.createChild(KsClassType::SerialNumber, u"ignored"_s));
    endEvent();
    ASSERT_TRUE(serial);
    EXPECT_EQ(serial->content(), u"001"_s);
    EXPECT_EQ(serial->contentType(), KsContentObject::contentSerial);
    EXPECT_EQ(serial->degreeOffset(), 1);
    EXPECT_EQ(serial->degreeLength(), 3);
    EXPECT_TRUE(serial->isCreated());
    EXPECT_EQ(label.selectedChildren(), QList<KsRectObject *> { serial });
    EXPECT_GE(serial->rect().x, label.printX() + 2);
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(label.info().contains(u"<content>001</content>"_s));

    // Undo clears isCreated and the selection but keeps the object, so redo can bring the same
    // element back.
    QxUndo::undo();
    EXPECT_FALSE(serial->isCreated());
    EXPECT_FALSE(label.info().contains(u"<content>001</content>"_s));
    EXPECT_TRUE(label.selectedChildren().isEmpty());
    QxUndo::redo();
    EXPECT_TRUE(serial->isCreated());
}

TEST_F(LabelEditing, KindsTakeTheirContentColumnAndSize)
{
    // A picture ignores the 50 x 30 passed in and starts at 10 x 10 mm, while the logo below takes
    // that size.
    auto *picture = label.createChild(KsClassType::Image, u"Edit.1.png"_s, QSizeF(50, 30));
    EXPECT_EQ(picture->rect().width, 10);
    EXPECT_EQ(picture->rect().height, 10);
    EXPECT_EQ(qobject_cast<KsImage *>(picture)->content(), u"Edit.1.png"_s);
    auto *logo = label.createChild(KsClassType::Logo, u"Edit.2.png"_s, QSizeF(50, 30), false, 4);
    EXPECT_EQ(logo->rect().width, 50);
    EXPECT_EQ(logo->rect().height, 30);
    EXPECT_EQ(qobject_cast<KsLogo *>(logo)->contentType(), KsContentObject::contentFixed);
    // Without a size a logo takes the 10 x 10 mm of a new picture, not a frame of negative size.
    auto *unsized = label.createChild(KsClassType::Logo, u"Edit.3.png"_s);
    EXPECT_EQ(std::pair(unsized->rect().width, unsized->rect().height), std::pair(10.0, 10.0));

    auto *bound = qobject_cast<KsText *>(label.createChild(KsClassType::Text, u"A"_s, 3));
    EXPECT_EQ(bound->contentType(), KsContentObject::contentColumn);
    EXPECT_EQ(bound->dataColumn(), 3);
    // Columns count from 1, so 0 and -1 both leave the text with fixed content.
    for (int column : { 0, -1 }) {
        auto *plain = qobject_cast<KsText *>(label.createChild(KsClassType::Text, u"A"_s, column));
        EXPECT_EQ(plain->contentType(), KsContentObject::contentFixed);
    }
    // The fourth argument puts the new element at the front of elements().
    auto *beneath = label.createChild(KsClassType::Line, u"ignored"_s, {}, true);
    EXPECT_EQ(label.elements().first(), beneath);

    // Both calls give null and add nothing, so the count below stays at seven: one picture, two
    // logos, three texts and a line.
    EXPECT_EQ(label.createChild(KsClassType::ContentObject, u"A"_s), nullptr);
    EXPECT_EQ(label.createChild(KsClassType(0x80000), u"A"_s), nullptr);
    EXPECT_EQ(savedCount(label), 7);
}

TEST_F(LabelEditing, MakingAnElementUnlocksTheLabelInTheSameStep)
{
    label.setIsLocked(true);
    // With the history emptied after the lock, the creation is the only step, and a single undo
    // has to bring the lock back as well.
    QxUndo::clean();
    auto *box = label.createChild(KsClassType::Rectangle, {});
    endEvent();
    EXPECT_FALSE(label.isLocked());
    QxUndo::undo();
    EXPECT_TRUE(label.isLocked());
    EXPECT_FALSE(box->isCreated());
}

TEST_F(LabelEditing, CopiesStepAwayFromTheirSourceAndKeepItsFields)
{
    // A text of a fixed height, so that only the copies' offsets move the frames.
    auto fixed = std::make_unique<KsText>();
    fixed->setIsAutoHeight(false);
    auto *source = place<KsText>({ 5, 5, 20, 4 }, std::move(fixed));
    source->setContent(u"No.0007"_s);
    source->setContentType(KsContentObject::contentSerial);
    source->setFontStyle(3);
    // The copies must come out unlocked even from a locked source.
    source->setIsLocked(true);
    QList<KsRect> copied;
    for (int copy = 0; copy < 3; ++copy) {
        // A copy takes over the selection, so without selecting the source again the next round
        // would copy the copy.
        label.deselectAllChildren();
        label.selectChild(source);
        label.copySelectedChildren();
        endEvent();
        ASSERT_EQ(label.selectedChildren().size(), 1);
        copied.append(label.selectedChildren().first()->rect());
    }
    // The first copy moves by (0, 1) and each later one by 2 mm more both ways: (5, 6), (7, 8),
    // (9, 10).
    EXPECT_EQ(copied, (QList<KsRect> { { 5, 6, 20, 4 }, { 7, 8, 20, 4 }, { 9, 10, 20, 4 } }));

    auto *copy = qobject_cast<KsText *>(label.selectedChildren().first());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->content(), u"No.0007"_s);
    EXPECT_EQ(copy->contentType(), KsContentObject::contentSerial);
    EXPECT_EQ(copy->fontStyle(), 3u);
    EXPECT_FALSE(copy->isLocked());
    EXPECT_TRUE(copy->isCreated());
    // The third copy does not inherit the source's count of copies, so its own first copy starts
    // over at (0, 1): from (9, 10) to (9, 11).
    label.copySelectedChildren();
    EXPECT_EQ(label.selectedChildren().first()->rect(), (KsRect { 9, 11, 20, 4 }));
    EXPECT_EQ(savedCount(label), 5);

    // The two undos take out the copy of the copy and the third copy, leaving the source and two
    // copies.
    QxUndo::undo();
    QxUndo::undo();
    EXPECT_EQ(savedCount(label), 3);
}

TEST_F(LabelEditing, DrawingCopiesLeaveTheSourceAlone)
{
    auto *source = place<KsText>({ 5, 5, 20, 4 });
    // A duplicate made for drawing is not offset and not counted on the source, so the first real
    // copy below still lands 1 mm down, at (5, 6).
    std::unique_ptr<KsRectObject> drawn = KsElementCopy::duplicate(*source);
    EXPECT_EQ(drawn->rect(), source->rect());
    EXPECT_EQ(source->rectOffset(), 0);
    label.selectChild(source);
    label.copySelectedChildren();
    EXPECT_EQ(label.selectedChildren().first()->rect(), (KsRect { 5, 6, 20, 4 }));
}

TEST_F(LabelEditing, ACopiedTableHasItsOwnCellsAndACopiedCellIsFree)
{
    auto made = std::make_unique<KsTable>();
    made->setGroup(u"1,1,1,2"_s);
    // Fills the grid of the default 2 x 3 table, so that cell (2, 3) exists for the next line.
    made->suppCells();
    made->cellWithRow(2, 3)->setContent(u"C"_s);
    auto *table = place<KsTable>({ 2, 2, 26, 11.5 }, std::move(made));
    label.selectChild(table);
    label.copySelectedChildren();

    auto *copy = qobject_cast<KsTable *>(label.selectedChildren().first());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->group(), u"1,1,1,2"_s);
    ASSERT_TRUE(copy->cellWithRow(2, 3));
    EXPECT_NE(copy->cellWithRow(2, 3), table->cellWithRow(2, 3));
    EXPECT_EQ(copy->cellWithRow(2, 3)->content(), u"C"_s);
    EXPECT_EQ(copy->cellWithRow(2, 3)->parentTable(), copy);
    EXPECT_EQ(copy->cellWithRow(2, 3)->label(), &label);
    // Two tables of six cells each; the cell covered by the merged group still counts.
    EXPECT_EQ(label.contentChildren().size(), 12);

    // A cell duplicated by itself becomes an ordinary text, without a parent table and without the
    // lock that table cells have.
    std::unique_ptr<KsRectObject> cellCopy = KsElementCopy::duplicate(*table->cellWithRow(2, 3));
    auto *free = qobject_cast<KsText *>(cellCopy.get());
    ASSERT_TRUE(free);
    EXPECT_EQ(free->parentTable(), nullptr);
    EXPECT_FALSE(free->isLocked());
    EXPECT_EQ(free->content(), u"C"_s);
}

TEST_F(LabelEditing, ACellMadeLaterReachesTheLabel)
{
    auto *table = place<KsTable>({ 2, 2, 26, 11.5 }, std::make_unique<KsTable>());
    // Row 3 lies outside the default grid, and the table is already part of the label, so
    // addCell() itself has to connect the new cell.
    table->addCell(KsTable::emptyCell(), 3, 1);
    int changes = 0;
    label.didChangedLabelHandler([&changes](bool) { ++changes; });
    table->cellWithRow(3, 1)->setContent(u"X"_s);
    EXPECT_EQ(changes, 1);
}

TEST_F(LabelEditing, DeletingSelectsTheTopmostElementLeft)
{
    auto *bottom = place({ 1, 1, 5, 5 });
    auto *top = place({ 10, 1, 5, 5 });
    // The last element is not created, so the selection has to pass over it.
    place({ 20, 1, 5, 5 })->setIsCreated(false);
    label.selectChild(top);
    label.deleteSelectedChildren();
    endEvent();
    EXPECT_FALSE(top->isCreated());
    EXPECT_EQ(label.selectedChildren(), QList<KsRectObject *> { bottom });

    label.deselectAllChildren();
    // With nothing selected nothing is deleted, yet the topmost created element still becomes
    // selected.
    label.deleteSelectedChildren();
    EXPECT_EQ(label.selectedChildren(), QList<KsRectObject *> { bottom });
    EXPECT_TRUE(bottom->isSelected());

    QxUndo::undo();
    EXPECT_TRUE(top->isCreated());
}

TEST_F(LabelEditing, TheClockIsHeardWhileADateElementIsPartOfTheLabel)
{
    auto *time = label.createChild(KsClassType::Time, {});
    endEvent();
    EXPECT_TRUE(label.isRefreshingTime());
    // createChild() left the new element selected, so this deletes the date element.
    label.deleteSelectedChildren();
    endEvent();
    EXPECT_FALSE(label.isRefreshingTime());
    QxUndo::undo();
    EXPECT_TRUE(time->isCreated());
    EXPECT_TRUE(label.isRefreshingTime());
}
