/*
 * Drives the element panel as a user would, by clicks and typed values on its rows, and checks
 * what reaches the selected elements, their frames and the undo history. An element changed
 * directly needs a reload or a new selection before the rows are read. Typed numbers out of range
 * are expected to be clamped, not refused. Storing a logo or a photo goes through the global
 * thread pool, so those tests wait for it before looking at the content.
 */
#include "ElementPanel.h"
#include "base/foundation/FilePath.h"
#include "base/ui/QxCamera.h"
#include "document/elements/KsImage.h"
#include "document/elements/KsLine.h"
#include "document/elements/KsLogo.h"
#include "document/elements/KsQRCode.h"
#include "document/elements/KsRectangle.h"
#include "document/elements/KsTable.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QThreadPool>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

class ShapeSections : public ElementPanel
{
protected:
    // Lets the picture store's worker finish and its answer arrive.
    void storeDone()
    {
        // waitForDone blocks without running the event loop, so a worker's answer is delivered
        // only by the settle after it. Repeating the pair covers an answer that starts more work.
        for (int i = 0; i < 3; ++i) {
            QThreadPool::globalInstance()->waitForDone();
            driver.settle();
        }
    }

    // A table of the given row heights (mm) and line width, its frame as high as they make it.
    KsTable *tableWithRows(const QStringList &heights, double lineWidth, const QString &group = {})
    {
        auto *table = insert<KsTable>(KsClassType::Table);
        table->setLineWidth(lineWidth);
        table->setRows(int(heights.size()));
        table->setRowHeight(heights.join(u','));
        // A table has one line more than it has rows: three rows of 5 mm with lines of 1.25 make
        // 15 + 4 * 1.25 = 20.
        double height = lineWidth * double(heights.size() + 1);
        for (const QString &each : heights)
            height += each.toDouble();
        KsRect frame = table->rect();
        frame.height = height;
        table->setRect(frame);
        table->setGroup(group);
        QxUndo::clean();
        panel->loadFunctionData();
        driver.settle();
        return table;
    }
};

} // namespace

TEST_F(ShapeSections, QrCodeZoneAndCorrection)
{
    show();
    auto *code = insert<KsQRCode>(KsClassType::QRCode, u"abc"_s);
    code->setZoneSize(3);
    panel->loadFunctionData();
    driver.settle();
    // Segment 1 stands for a zone of 2 and segment 2 for 4, so the odd 3 falls back to the lower
    // one.
    EXPECT_EQ(selectedSegment(rowTitled(u"空白区域"_s)), 1) << "a zone of 3 shows as 2";
    click(rowTitled(u"空白区域"_s) + u"_segmentValue2"_s);
    EXPECT_EQ(code->zoneSize(), 4);
    click(rowTitled(u"纠错级别"_s) + u"_segmentValue3"_s);
    EXPECT_EQ(code->eccLevel(), 3u);
    QxUndo::undo();
    driver.settle();
    EXPECT_EQ(code->eccLevel(), 0u) << "each click is a step of its own";
    EXPECT_EQ(code->zoneSize(), 4);
}

TEST_F(ShapeSections, PicturesAndLogosShareOnlyTheirLookRows)
{
    showWithChoosers();
    auto *picture = insert<KsImage>(KsClassType::Image);
    auto *logo = insert<KsLogo>(KsClassType::Logo);
    select({ picture });
    EXPECT_THAT(section(u"图片"_s),
        ElementsAre(
            u"数据类型"_s, u"图片文件 | "_s + picture->content(), u"颜色模式"_s, u"颜色阈值 | 128"_s, u"平铺显示"_s));
    select({ logo });
    EXPECT_EQ(section(u"Logo"_s).value(0), u"Logo文件 | "_s + logo->content());
    select({ picture, logo });
    EXPECT_THAT(section(u"图片 和 Logo"_s), ElementsAre(u"颜色模式"_s, u"颜色阈值 | 128"_s, u"平铺显示"_s));

    // 300 is cut to 255, and text that is not a number counts as 0. Both elements are checked
    // because one entry writes to the whole selection.
    enter(rowTitled(u"颜色阈值"_s), u"300"_s);
    EXPECT_EQ(picture->threshold(), 255u);
    EXPECT_EQ(logo->threshold(), 255u);
    enter(rowTitled(u"颜色阈值"_s), u"abc"_s);
    EXPECT_EQ(logo->threshold(), 0u);

    select({ picture });
    // The click only asks for a data file. Until one is chosen the picture stays a file picture,
    // so the first segment is still selected afterwards.
    click(rowTitled(u"数据类型"_s) + u"_segmentValue1"_s);
    EXPECT_EQ(host.actions, QStringList {}) << "the choosing host is a host of its own";
    EXPECT_EQ(choosers.actions, QStringList { u"contentTypeDataFile"_s });
    EXPECT_EQ(selectedSegment(rowTitled(u"数据类型"_s)), 0);
}

TEST_F(ShapeSections, AChosenLogoIsStoredBesideTheLabelBeforeItIsNamed)
{
    showWithChoosers();
    auto *logo = insert<KsLogo>(KsClassType::Logo);
    const QString before = logo->content();
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::black);

    choosers.logo = QImage();
    click(rowTitled(u"Logo文件"_s));
    EXPECT_EQ(driver.hud().text, u"选择的图片不存在！\n请检查！"_s);
    EXPECT_EQ(logo->content(), before);
    driver.advance(5000);

    // A folder that cannot be made: the store fails, and the logo keeps its picture.
    label->setFileDire(u"Blocked"_s);
    QFile blocker(Qx::fullDocumentPath(u"Blocked"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    choosers.logo = image;
    click(rowTitled(u"Logo文件"_s));
    storeDone();
    EXPECT_EQ(driver.hud().text, u"图片保存失败！"_s);
    EXPECT_EQ(logo->content(), before);
    // The name is set only once the picture is stored, so a failed store leaves no undo step
    // behind.
    EXPECT_FALSE(QxUndo::canUndo());
    driver.advance(5000);

    label->setFileDire(u"Local"_s);
    click(rowTitled(u"Logo文件"_s));
    storeDone();
    const QString stored = logo->content();
    EXPECT_TRUE(stored.startsWith(label->fileName() + u"."_s) && stored.endsWith(u".png"_s)) << stored.toStdString();
    EXPECT_EQ(QImage(Qx::fullDocumentPath(u"Local/"_s + stored)).size(), image.size());
    EXPECT_FALSE(driver.hud().shown);
    EXPECT_TRUE(undoOnlyStep());
    EXPECT_EQ(logo->content(), before);
}

TEST_F(ShapeSections, APhotoGoesToThePicturesSelectedWhenItWasChosen)
{
    show();
    auto *first = insert<KsImage>(KsClassType::Image);
    auto *second = insert<KsImage>(KsClassType::Image);
    auto *other = insert<KsImage>(KsClassType::Image);
    const QString otherContent = other->content();
    select({ first, second });
    const QString picked = QDir::temp().filePath(u"kesto-photo.jpg"_s);
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picked));

    click(rowTitled(u"图片文件"_s));
    QFileDialog *dialog = QxCamera::currentDialog();
    ASSERT_TRUE(dialog);
    // Stands in for the user's choice. The panel must remember the selection of this moment, first
    // and second, because other is selected before the answer is handled.
    Q_EMIT dialog->fileSelected(picked);
    dialog->close();
    driver.settle();
    // The user moves on while the picture is being stored.
    select({ other });
    storeDone();
    EXPECT_EQ(first->content(), label->fileName() + u".1.jpg"_s);
    EXPECT_EQ(second->content(), first->content());
    EXPECT_EQ(other->content(), otherContent);
    EXPECT_TRUE(undoOnlyStep());
    EXPECT_NE(first->content(), label->fileName() + u".1.jpg"_s);
    QFile::remove(picked);
}

TEST_F(ShapeSections, LineAndRectangleBoundsComeFromTheirFrames)
{
    show();
    auto *line = insert<KsLine>(KsClassType::Line);
    line->setRect({ 1, 1, 30, 0.5 });
    auto *other = insert<KsLine>(KsClassType::Line);
    select({ other, line });
    EXPECT_FALSE(section(u"线条"_s).join(u' ').contains(u"虚实间隔"_s));
    line->setLineType(1);
    panel->loadFunctionData();
    driver.settle();
    // The line selected last is the one shown. 50 is cut to 10, a third of its width of 30, and
    // 0.1 is later raised to the smallest gap, 0.25.
    enter(rowTitled(u"虚实间隔"_s), u"50"_s);
    EXPECT_DOUBLE_EQ(line->dashGap(), 10);
    EXPECT_DOUBLE_EQ(other->dashGap(), 10) << "the bound is the shown line's, the value every line's";
    enter(rowTitled(u"虚实间隔"_s), u"0.1"_s);
    EXPECT_DOUBLE_EQ(line->dashGap(), 0.25);

    auto *rectangle = insert<KsRectangle>(KsClassType::Rectangle);
    rectangle->setRect({ 1, 5, 20, 10 });
    rectangle->setLineWidth(1);
    panel->loadFunctionData();
    driver.settle();
    EXPECT_FALSE(section(u"矩形"_s).join(u' ').contains(u"圆角半径"_s));
    click(rowTitled(u"矩形形状"_s) + u"_segmentValue1"_s);
    EXPECT_EQ(rectangle->rectangleType(), 1);
    // The corner limit fits half of what the line leaves of the shorter side, (10 - 1) / 2 = 4.5,
    // so it is tested before the line width changes. The line itself may reach half that side, 10
    // / 2 = 5, and text that is no number ends at the least width, 0.25.
    enter(rowTitled(u"圆角半径"_s), u"9"_s);
    EXPECT_DOUBLE_EQ(rectangle->cornerWidth(), 4.5);
    enter(rowTitled(u"线条宽度"_s), u"8"_s);
    EXPECT_DOUBLE_EQ(rectangle->lineWidth(), 5);
    enter(rowTitled(u"线条宽度"_s), u"x"_s);
    EXPECT_DOUBLE_EQ(rectangle->lineWidth(), 0.25);
}

TEST_F(ShapeSections, EachAddedRowGrowsTheFrameByItsHeightAndALine)
{
    show();
    auto *table = insert<KsTable>(KsClassType::Table);
    // The sums below rest on this start: two rows of 5 and three lines of 0.5 give 11.5. Each
    // click adds 5 + 0.5, so two lead to 22.5.
    ASSERT_EQ(table->rect().width, 26);
    ASSERT_EQ(table->rect().height, 11.5);
    click(rowTitled(u"行数"_s) + u"_stepperValuePlus"_s);
    click(rowTitled(u"行数"_s) + u"_stepperValuePlus"_s);
    EXPECT_EQ(table->rows(), 4);
    EXPECT_DOUBLE_EQ(table->rect().height, 22.5);
    EXPECT_EQ(table->rowHeight(), u"5.000,5.000,5.000,5.000"_s);
    QxUndo::undo();
    driver.settle();
    EXPECT_EQ(table->rows(), 3) << "each step of the stepper is an undo step";
}

TEST_F(ShapeSections, FewerRowsCutTheMergedAreasInOneStep)
{
    show();
    auto *table = tableWithRows(
        { u"5.000"_s, u"5.000"_s, u"5.000"_s, u"5.000"_s, u"5.000"_s, u"5.000"_s }, 0.5, u"2,1,5,2;5,3,6,3;1,1,1,2"_s);
    // An area is written as first row, first column, last row, last column. With 4 rows left,
    // 2,1,5,2 is cut to 2,1,4,2, while 5,3,6,3 starts below the end and is dropped, and 1,1,1,2
    // stays.
    enter(rowTitled(u"行数"_s) + u"_buttonValue"_s, u"4"_s);
    EXPECT_EQ(table->rows(), 4);
    EXPECT_EQ(table->group(), u"2,1,4,2;1,1,1,2"_s);
    EXPECT_EQ(rowText(panel->findChild<QWidget *>(rowTitled(u"行数"_s))), u"行数 | 4 行"_s);
    EXPECT_FALSE(section(u"表格"_s).join(u' ').contains(u"第 5 行高度"_s));

    EXPECT_TRUE(undoOnlyStep());
    EXPECT_EQ(table->rows(), 6);
    EXPECT_EQ(table->group(), u"2,1,5,2;5,3,6,3;1,1,1,2"_s);

    enter(rowTitled(u"行数"_s) + u"_buttonValue"_s, u"0"_s);
    EXPECT_EQ(table->rows(), 1);
    click(rowTitled(u"列数"_s) + u"_stepperValuePlus"_s);
    EXPECT_EQ(table->cols(), 4);
}

TEST_F(ShapeSections, ARowHeightMovesTheFrameByItsOwnChangeAndSkipsTablesWithoutThatRow)
{
    show();
    auto *small = tableWithRows({ u"5.000"_s }, 1.25);
    const KsRect smallFrame = small->rect();
    auto *table = tableWithRows({ u"5.000"_s, u"5.000"_s, u"5.000"_s }, 1.25);
    ASSERT_DOUBLE_EQ(table->rect().height, 20);
    select({ small, table });

    // Row 2 grows by 3, so the frame goes from 20 to 23. The small table has no row 2 and must
    // keep both its heights and its frame.
    enter(rowTitled(u"第 2 行高度"_s), u"8"_s);
    EXPECT_EQ(table->rowHeight(), u"5.000,8.000,5.000"_s);
    EXPECT_DOUBLE_EQ(table->rect().height, 23);
    EXPECT_EQ(small->rowHeight(), u"5.000"_s);
    EXPECT_EQ(small->rect(), smallFrame);

    EXPECT_TRUE(undoOnlyStep());
    // From 5 again after the undo: 0.2 is raised to the least height of 1, a change of -4, which
    // takes the frame from 20 to 16.
    enter(rowTitled(u"第 2 行高度"_s), u"0.2"_s);
    EXPECT_EQ(table->rowHeight(), u"5.000,1.000,5.000"_s);
    EXPECT_DOUBLE_EQ(table->rect().height, 16);
}

TEST_F(ShapeSections, MergingAndSplittingCells)
{
    show();
    auto *table = insert<KsTable>(KsClassType::Table);
    table->setGroup(u"2,3,2,3"_s);
    // Opposite corners are enough: merging covers the whole block from 1,1 to 2,2 and leaves its
    // first cell selected. The area already at 2,3 must survive both the merge and the split.
    select({ table->cellWithRow(1, 1), table->cellWithRow(2, 2) });
    EXPECT_THAT(section(u"单元格"_s), ElementsAre(u"选中所属表格"_s, u"合并单元格 | 拆分单元格(off)"_s));

    // Found by position in its section. The name is used again after the merge, so it has to stay
    // the same when the selection changes.
    const QString buttons = panel->cellAt(int(sectionTitles().indexOf(u"单元格"_s)), 1)->objectName();
    click(buttons + u"_button1"_s);
    EXPECT_EQ(table->group(), u"2,3,2,3;1,1,2,2"_s);
    EXPECT_EQ(label->selectedChildren(), QList<KsRectObject *> { table->cellWithRow(1, 1) });
    EXPECT_THAT(section(u"单元格"_s), ElementsAre(u"选中所属表格"_s, u"合并单元格(off) | 拆分单元格"_s));

    click(buttons + u"_button2"_s);
    EXPECT_EQ(table->group(), u"2,3,2,3"_s);
    QxUndo::undo();
    QxUndo::undo();
    driver.settle();
    EXPECT_EQ(table->group(), u"2,3,2,3"_s);
    EXPECT_FALSE(QxUndo::canUndo());
}

TEST_F(ShapeSections, SelectingTheTablesOfCellsAndThePrintedSwitch)
{
    show();
    auto *first = insert<KsTable>(KsClassType::Table);
    auto *second = insert<KsTable>(KsClassType::Table);
    // The second table has two cells here, yet appears once in the result, and the tables come in
    // the order in which their cells were selected.
    select({ second->cellWithRow(1, 1), first->cellWithRow(2, 1), second->cellWithRow(1, 2) });
    EXPECT_THAT(section(u"单元格"_s), ElementsAre(u"选中所属表格"_s, u"合并单元格(off) | 拆分单元格(off)"_s))
        << "cells of two tables do not merge";
    const QString select = panel->cellAt(int(sectionTitles().indexOf(u"单元格"_s)), 0)->objectName();
    click(select + u"_button1"_s);
    EXPECT_EQ(label->selectedChildren(), (QList<KsRectObject *> { second, first }));

    click(rowTitled(u"参与打印"_s) + u"_switchValue"_s);
    EXPECT_FALSE(first->isPrinted());
    EXPECT_FALSE(second->isPrinted());
    EXPECT_TRUE(undoOnlyStep());
    EXPECT_TRUE(first->isPrinted());
    EXPECT_TRUE(second->isPrinted());
}
