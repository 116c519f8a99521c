/*
 * Drives the label panel's rows for bound workbooks and background pictures, through real clicks,
 * pickers and file dialogs. The fixture writes a workbook to the label data path, binds it to the
 * label and loads it; the tests then compare the row texts with the label's own properties. Undo
 * is checked for changing the sheet and for clearing the data. The separate name test needs no
 * panel.
 */
#include "PanelFixture.h"
#include "base/foundation/AtomicWrite.h"
#include "base/spreadsheet/SheetDictionary.h"
#include "base/ui/QxCamera.h"
#include "base/ui/QxPicker.h"
#include "editor/panel/KsLabelDataFile.h"

#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>

// QtTest declares its key events only where these say that the modules are linked.
#define QT_GUI_LIB
#define QT_WIDGETS_LIB
#include <QTest>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

class LabelData : public PanelTest
{
protected:
    // Types the path into the dialog's file name field and presses Enter.
    static void choose(QFileDialog *dialog, const QString &path)
    {
        // This is the object name of the line edit in Qt's own widget dialog, so the helper
        // depends on that dialog being the one in use.
        auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        ASSERT_TRUE(name);
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    }

    // A workbook of three sheets whose second has no name, bound to the label at the sheet.
    void bindWorkbook(int sheet)
    {
        SheetDictionary book;
        // The count says three but only sheets 1 and 3 get a name, which makes a sheet's number
        // differ from its place in a list of named sheets.
        book.setText(SheetDictionary::sheetCountKey(), u"3"_s);
        book.setText(SheetDictionary::sheetNameKey(1), u"一月"_s);
        book.setText(SheetDictionary::sheetNameKey(3), u"三月"_s);
        for (int s = 1; s <= 3; ++s) {
            book.setText(SheetDictionary::columnCountKey(s), u"1"_s);
            book.setText(SheetDictionary::rowCountKey(s), u"2"_s);
            book.setCellText(s, 1, 1, u"name"_s);
            book.setCellText(s, 1, 2, u"row of sheet %1"_s.arg(s));
        }
        const std::optional<QString> path = KsDatabaseLabel::dataFilePath(u"book.data"_s);
        ASSERT_TRUE(path);
        // The file has to be on disk before loadExcelFromPath reads it, and its folder may not
        // exist yet on a fresh run.
        QDir().mkpath(QFileInfo(*path).path());
        ASSERT_TRUE(Qx::writeFileAtomically(*path, book.toJson()));
        label->setDataFile(u"book.data"_s);
        label->setDataSheet(sheet);
        label->loadExcelFromPath(*path);
    }
};

} // namespace

TEST(LabelDataFile, TheShownNameIsWhatFollowsTheFirstSeparator)
{
    EXPECT_EQ(KsLabelDataFile::displayName(u"T1*****stock.xlsx"_s), u"stock.xlsx"_s);
    EXPECT_EQ(KsLabelDataFile::displayName(u"stock.xlsx"_s), u"stock.xlsx"_s);
    EXPECT_EQ(KsLabelDataFile::displayName(u"T1*****a*****b.csv"_s), u"a*****b.csv"_s);
}

TEST_F(LabelData, ThePickerListsNamedSheetsAndBindsTheSheetItNames)
{
    show();
    bindWorkbook(3);
    panel->loadFunctionData();
    driver.settle();
    EXPECT_EQ(rowText(panel->cellAt(3, 0)), u"Excel数据 | book.data"_s);
    EXPECT_EQ(rowText(panel->cellAt(3, 1)), u"更换文件 | 清除数据"_s);
    EXPECT_EQ(rowText(panel->cellAt(3, 2)), u"数据页名 | 三月"_s);

    click(u"row3_2"_s);
    QxPickerSheet *picker = QxPicker::currentPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->title(), u"选择数据页"_s);
    QListView *names = picker->column(0);
    // Sheet 2 is left out for want of a name, so row 0 stands for sheet 1 and row 1 for sheet 3.
    // Code that took row + 1 as the sheet would mark the wrong row for the bound sheet.
    ASSERT_EQ(names->model()->rowCount(), 2);
    EXPECT_EQ(names->currentIndex().row(), 1) << "the bound third sheet is the second name";
    names->setCurrentIndex(names->model()->index(0, 0));
    picker->selectRow();
    driver.settle();
    EXPECT_EQ(label->dataSheet(), 1);
    EXPECT_EQ(rowText(panel->cellAt(3, 2)), u"数据页名 | 一月"_s);
    QxUndo::undo();
    EXPECT_EQ(label->dataSheet(), 3);
}

TEST_F(LabelData, AWorkbookThatCannotBeReadSaysSo)
{
    show();
    // No such file is written, so the label is bound to a name that cannot be loaded. The row
    // shows the message in place of a sheet name, and a click repeats it in the HUD instead of
    // opening a picker.
    label->setDataFile(u"missing.xlsx"_s);
    label->setDataSheet(1);
    driver.settle();
    EXPECT_EQ(rowText(panel->cellAt(3, 2)), u"数据页名 | 无法读取数据文件！"_s);
    click(u"row3_2"_s);
    EXPECT_EQ(QxPicker::currentPicker(), nullptr);
    EXPECT_EQ(driver.hud().text, u"无法读取数据文件！"_s);
}

TEST_F(LabelData, ClearingTheDataUnbindsInOneStep)
{
    show();
    bindWorkbook(1);
    panel->loadFunctionData();
    driver.settle();
    // The second button of the row clears the binding; a single undo has to bring the file name
    // back.
    click(u"row3_1_button2"_s);
    EXPECT_EQ(label->dataFile(), QString());
    EXPECT_EQ(rowText(panel->cellAt(3, 0)), u"Excel数据 | 没有绑定数据文件"_s);
    QxUndo::undo();
    EXPECT_EQ(label->dataFile(), u"book.data"_s);
}

TEST_F(LabelData, AChosenPictureBecomesTheBackgroundOnceItIsStored)
{
    show();
    const QTemporaryDir folder;
    const QString picked = folder.filePath(u"background.png"_s);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picked));
    click(u"row2_1_button1"_s);
    QFileDialog *dialog = QxCamera::currentDialog();
    ASSERT_TRUE(dialog);
    choose(dialog, picked);
    // Storing the picture may finish after the dialog has closed, so the test waits up to five
    // seconds for the label to name a background before it looks at the row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !label->background().isEmpty(); }, 5000));
    driver.settle();
    // The label refers to its stored picture by a name built from its own file name, not by the
    // path that was picked.
    EXPECT_EQ(label->background(), label->fileName() + u".1.png"_s);
    EXPECT_EQ(rowText(panel->cellAt(2, 1)), u"更换图片 | 清除背景"_s);
    EXPECT_FALSE(driver.hud().shown);

    click(u"row2_1_button2"_s);
    EXPECT_EQ(label->background(), QString());
    QFile::remove(picked);
}

TEST_F(LabelData, AFileThatIsNoPictureChangesNothing)
{
    show();
    // The name ends in .png but the bytes are plain text, so the refusal has to come from the
    // content and not from the extension.
    const QString picked = QDir::temp().filePath(u"kesto-not-a-picture.png"_s);
    ASSERT_TRUE(Qx::writeFileAtomically(picked, "text"));
    click(u"row2_1_button1"_s);
    QFileDialog *dialog = QxCamera::currentDialog();
    ASSERT_TRUE(dialog);
    choose(dialog, picked);
    driver.settle();
    EXPECT_EQ(driver.hud().text, u"选择的图片不存在！\n请检查！"_s);
    EXPECT_EQ(label->background(), QString());
    QFile::remove(picked);
}
