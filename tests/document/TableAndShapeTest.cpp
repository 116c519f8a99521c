/*
 * Checks how tables, rectangles and logos keep their own data consistent when they are resized,
 * merged, copied or undone. The table tests start from the same small table and follow its cells
 * by row and column, both counted from 1. Cells dropped from the grid are kept by the table, and
 * several checks rely on bringing them back with setRows(). The shape tests look at values that
 * follow from another property or from copying.
 */
#include "base/foundation/QxUndo.h"
#include "document/elements/KsElementCopy.h"
#include "document/elements/KsLogo.h"
#include "document/elements/KsRectangle.h"
#include "document/elements/KsTable.h"
#include "document/file/KsXML.h"
#include "document/label/KsLabel.h"
#include "support/KsTest.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

KsTable *addTable(KsLabel &label)
{
    auto *table = static_cast<KsTable *>(label.addChild(std::make_unique<KsTable>()));
    // Fits the new grid of 2 rows and 3 columns exactly: 3 x 8 + 4 x 0.5 = 26 across and 2 x 5 + 3
    // x 0.5 = 11.5 down.
    table->setRect({ 2, 2, 26, 11.5 });
    return table;
}

} // namespace

TEST(TableElement, MoreRowsGrowTheFrameAndFewerKeepTheHiddenCells)
{
    KsLabel label(u"T"_s, 60, 60, 2, 0);
    KsTable *table = addTable(label);
    table->setRows(4);
    // Two rows of 5 mm and their rules of 0.5 mm.
    EXPECT_DOUBLE_EQ(table->rect().height, 22.5);
    EXPECT_EQ(table->rowHeight(), u"5.000,5.000,5.000,5.000"_s);
    // The cells of an added row come ready with centred or similar defaults of 1, locked, and
    // knowing their own place.
    for (int col = 1; col <= 3; ++col) {
        const KsText *cell = table->cellWithRow(4, col);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->horAlignment(), 1u);
        EXPECT_EQ(cell->verAlignment(), 1u);
        EXPECT_TRUE(cell->isLocked());
        EXPECT_EQ(cell->row(), 4);
        EXPECT_EQ(cell->col(), col);
    }
    table->cellWithRow(4, 2)->setContent(u"kept"_s);
    // Row 4 leaves the grid and the saved text, but its cell lives on in the table, so growing
    // back to four rows shows the same content again.
    table->setRows(2);
    EXPECT_DOUBLE_EQ(table->rect().height, 11.5);
    EXPECT_FALSE(KsXML::stringWithObject(table->info(), 0).contains(u"kept"_s));
    table->setRows(4);
    EXPECT_EQ(table->cellWithRow(4, 2)->content(), u"kept"_s);
}

TEST(TableElement, StretchingTheFrameKeepsTheProportions)
{
    KsLabel label(u"T"_s, 80, 60, 2, 0);
    KsTable *table = addTable(label);
    // The widths add up to the 24 mm that the frame of 26 leaves beside its four rules, so they
    // are a valid start for the stretch below.
    table->setColWidth(u"4.000,8.000,12.000"_s);
    table->setRect({ 2, 2, 52, 23 });
    // (52 - 0.5 x 4) shared 1 : 2 : 3, and (23 - 0.5 x 3) in halves.
    EXPECT_EQ(table->colWidth(), u"8.333,16.667,25.000"_s);
    EXPECT_EQ(table->rowHeight(), u"10.750,10.750"_s);
}

TEST(TableElement, ATouchInAMergedAreaTakesItsAnchor)
{
    KsLabel label(u"T"_s, 60, 60, 2, 0);
    KsTable *table = addTable(label);
    // Cell (2, 2) spans x 11 to 19 and y 8 to 13 of the label.
    const QPointF inCell22(15, 10.5);
    // A group is given by two corner cells, and groups are parted by semicolons. Where two groups
    // hold the touched cell the first in the list wins: "2,2,2,3" comes before "1,1,2,2", so the
    // anchor is (2, 2) and not (1, 1).
    const struct
    {
        QString group;
        int row, col;
    } cases[] {
        { u""_s, 2, 2 },
        { u"1,1,2,2"_s, 1, 1 },
        // A far corner beyond the grid is cut to it.
        { u"1,1,9,9"_s, 1, 1 },
        { u"2,2,2,3;1,1,2,2"_s, 2, 2 },
        // Numbers are read as the file reads them.
        { u" 1,1.0,2,2x"_s, 1, 1 },
    };
    for (const auto &c : cases) {
        table->setGroup(c.group);
        EXPECT_EQ(table->cellWithPoint(inCell22), table->cellWithRow(c.row, c.col)) << c.group.toStdString();
    }
}

TEST(TableElement, ACopyHasItsOwnCellsHiddenOnesIncluded)
{
    KsLabel label(u"T"_s, 60, 60, 2, 0);
    KsTable *table = addTable(label);
    // The third row is there just long enough to be written to. Going back to two rows hides its
    // cell before the copy is made.
    table->setRows(3);
    table->cellWithRow(3, 1)->setContent(u"hidden"_s);
    table->cellWithRow(1, 2)->setContent(u"shown"_s);
    table->setRows(2);
    table->setGroup(u"1,1,1,2"_s);

    std::unique_ptr<KsRectObject> made = KsElementCopy::copy(*table);
    // The copy stays owned by the pointer above; this one merely gives access to it as a table.
    auto *copy = qobject_cast<KsTable *>(made.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->group(), u"1,1,1,2"_s);
    EXPECT_EQ(copy->rect().x, table->rect().x);
    // A copy is placed 1 mm lower at the same x.
    EXPECT_EQ(copy->rect().y, table->rect().y + 1);
    ASSERT_TRUE(copy->cellWithRow(1, 2));
    EXPECT_NE(copy->cellWithRow(1, 2), table->cellWithRow(1, 2));
    EXPECT_EQ(copy->cellWithRow(1, 2)->content(), u"shown"_s);
    EXPECT_EQ(copy->cellWithRow(1, 2)->parentTable(), copy);
    // Brings the hidden row of the copy back, which shows that its content was copied although it
    // was out of sight.
    copy->setRows(3);
    ASSERT_TRUE(copy->cellWithRow(3, 1));
    EXPECT_EQ(copy->cellWithRow(3, 1)->content(), u"hidden"_s);
}

TEST(ShapeElements, ARoundedRectangleGetsACornerThatUndoTakesBack)
{
    KsLabel label(u"R"_s, 60, 60, 2, 0);
    auto *shape = static_cast<KsRectangle *>(label.addChild(std::make_unique<KsRectangle>()));
    // Leaves no older step in the history, so the undo below can take back nothing but the change
    // of type.
    QxUndo::clean();
    QxUndo::begin();
    QxUndo::addUndoObject(shape, 1, u"rectangleType"_s);
    QxUndo::end();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(shape->cornerWidth(), 1);
    // Only the type was named in the step, yet the corner of 1 that came with it must go back to 0
    // too, and return with redo().
    QxUndo::undo();
    EXPECT_EQ(shape->rectangleType(), 0);
    EXPECT_DOUBLE_EQ(shape->cornerWidth(), 0);
    QxUndo::redo();
    EXPECT_EQ(shape->rectangleType(), 1);
    EXPECT_DOUBLE_EQ(shape->cornerWidth(), 1);

    // A corner of its own stays, also when it goes back to a plain rectangle.
    shape->setCornerWidth(2);
    shape->setRectangleType(0);
    shape->setRectangleType(1);
    EXPECT_DOUBLE_EQ(shape->cornerWidth(), 2);
}

TEST(ShapeElements, ALogoIsAPictureInItsOwnColoursAndItsCopyKeepsTheDefaultThreshold)
{
    KsLabel label(u"L"_s, 60, 60, 2, 0);
    auto *logo = static_cast<KsLogo *>(label.addChild(std::make_unique<KsLogo>()));
    // Differs from the 128 expected of the copy, so a threshold carried over would be noticed.
    // Tiling, in contrast, is carried over.
    logo->setThreshold(40);
    logo->setIsTile(true);
    EXPECT_TRUE(logo->hasClassType(KsClassType::Image));
    EXPECT_TRUE(logo->hasClassType(KsClassType::Logo));
    std::unique_ptr<KsRectObject> made = KsElementCopy::copy(*logo);
    auto *copy = qobject_cast<KsLogo *>(made.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->colorMode(), 0u);
    EXPECT_EQ(copy->threshold(), 128u);
    EXPECT_TRUE(copy->isTile());
}
