/*
 * Inserts elements into a label from outside sources, a photographed text or a column of a bound
 * data file, and follows each from the tool bar to the created element. Both ways meet in the same
 * sheet, which shows the content found and offers the kinds of element to make of it. Camera,
 * data-file list and language are replaced through process-wide settings that the fixture puts
 * back. Text reading and file binding finish later, so the helpers poll in real time, while pauses
 * inside the screens pass on the driver's clock.
 */
#include "base/foundation/FileOperations.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxUndo.h"
#include "base/platform/QxFrameSource.h"
#include "base/platform/QxImageFrameSource.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxCamera.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxPicker.h"
#include "base/ui/QxTextCaptureViewController.h"
#include "document/elements/KsContentObject.h"
#include "document/label/KsLabel.h"
#include "editor/screen/KsConvertTextViewController.h"
#include "editor/screen/KsCreateLabelHelper.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "editor/screen/KsEditorRoutes.h"
#include "support/KsTextPicture.h"
#include "support/ui/KsDriver.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtest_widgets.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drawn into the test picture and expected back from the reading, each line ending in a line
// break.
const QStringList printed { u"价格标签 12元"_s, u"Kesto Label 2026"_s };

// Where a reading puts spaces, above all between Chinese characters and digits, isn't fixed, so
// texts are compared without them.
QString withoutSpaces(QString text)
{
    return text.remove(u' ');
}

class EditorInsert : public ::testing::Test
{
protected:
    // The language is set before the screens are built, since the tests look for Chinese titles.
    // The editor needs a label before anything can be inserted, and a label made here starts
    // without elements.
    void SetUp() override
    {
        QxLanguage::setLanguage(u"zh-Hans"_s);
        KsEditorRoutes::shared() = {};
        root = new KsBaseViewController;
        driver.window().setRootViewController(root);
        driver.settle();
        editor = new KsEditLabelViewController;
        root->pushViewController(editor);
        driver.settle();
        editor->createLabelWithName(u"盒子"_s, 50, 30, 2, 0);
        driver.settle();
    }
    // The handlers and factories are held outside the fixture, and the data-file route captures
    // it; left in place, that route would point to a destroyed object.
    void TearDown() override
    {
        QxFrameSource::setFactory({});
        KsCreateLabelHelper::didShowLabelHandler({}, {}, {});
        KsEditorRoutes::shared() = {};
        QxLanguage::setLanguage(QString());
    }

    KsLabel &label() const { return *editor->editLabel(); }
    int created() const { return int(label().createdElements().size()); }
    // Null as soon as another screen is on top, which is how the tests see that the capture screen
    // has closed.
    QxTextCaptureViewController *capture() const
    {
        return qobject_cast<QxTextCaptureViewController *>(driver.screen());
    }

    // The picture is captured by value, so the source can be made long after the caller's picture
    // is gone.
    void useCamera(const QImage &picture)
    {
        QxFrameSource::setFactory(
            [picture] { return std::make_unique<QxImageFrameSource>(QList<QImage> { picture }); });
    }
    // The spinner is up while the worker reads; then the text page shows what was read, without the record
    // button, and its "完成" leads to the sheet after its pause.
    void waitForTheSheet()
    {
        // The reading runs outside the driver's clock, so it is awaited in real time, for a minute
        // at most; settling on each turn lets its result reach the screens.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                driver.settle();
                return !driver.hud().spinning;
            },
            60000));
        driver.settle();
        auto *page = qobject_cast<KsConvertTextViewController *>(driver.screen());
        ASSERT_TRUE(page);
        EXPECT_EQ(withoutSpaces(page->textViewVoice()->toPlainText()), u"价格标签12元\nKestoLabel2026\n"_s);
        EXPECT_FALSE(page->buttonRecord()->isVisible());
        // The sheet must not be up while the text page is still open; it is due only after the
        // page has closed and the pause has passed.
        EXPECT_FALSE(driver.alert().shown);
        driver.click(u"convertDoneButton"_s);
        driver.settle();
        driver.advance(KsEditLabelViewController::scanSheetDelayMsecs);
    }
    void expectTheTextInserted()
    {
        ASSERT_TRUE(driver.alert().shown);
        EXPECT_EQ(driver.alert().title, u"解析到的内容"_s);
        EXPECT_EQ(withoutSpaces(driver.alert().message), u"价格标签12元\nKestoLabel2026\n"_s);
        EXPECT_EQ(driver.alert().buttons.size(), 4) << "three actions and cancel";
        // Kept before the button is pressed, because the alert may be gone afterwards while the
        // element is compared with its exact text, spaces included.
        const QString message = driver.alert().message;
        driver.pressAlertButton(u"作为文本插入"_s);
        driver.settle();
        ASSERT_EQ(created(), 1);
        auto *element = qobject_cast<KsContentObject *>(label().createdElements().first());
        ASSERT_TRUE(element);
        // The chosen button decides the kind of element, the sheet's message its content.
        EXPECT_TRUE(element->hasClassType(KsClassType::Text));
        EXPECT_EQ(element->content(), message);
    }

    // A sheet of three columns; page 1 shows its second row, whose third cell is empty.
    void bindStock()
    {
        ASSERT_TRUE(Qx::writeToFilePath(u"name,code,note\r\nitem1,1001,\r\nitem2,1002,x\r\n"_s, u"Data/stock.csv"_s));
        // Stands in for the data-file list and records how often, and with which current name, it
        // was asked. Nothing is bound until the editor calls it. The choice is made at once, or
        // kept for a test that wants to see the state in between.
        KsEditorRoutes::shared().chooseDataFile
            = [this](QxBaseViewController *, const QString &current, std::function<void(const QString &)> choose) {
                  listedWith = current;
                  ++listed;
                  if (chooseAtOnce)
                      choose(u"stock.csv"_s);
                  else
                      chooseLater = std::move(choose);
              };
    }
    void waitForTheBinding()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                driver.settle();
                // Waits for the loaded sheet as well as the name, because the name alone doesn't
                // prove that there are columns to read.
                return label().dataFile() == u"stock.csv"_s && label().excel();
            },
            5000));
        driver.settle();
    }
    QListView *pickerColumn() const
    {
        QxPickerSheet *picker = QxPicker::currentPicker();
        return picker ? picker->column(0) : nullptr;
    }
    // Without an open picker the list is empty, so a comparison with the column names fails
    // instead of crashing.
    QStringList pickerItems() const
    {
        QStringList items;
        if (QListView *column = pickerColumn())
            for (int row = 0; row < column->model()->rowCount(); ++row)
                items.append(column->model()->index(row, 0).data().toString());
        return items;
    }
    // Rows count from 0 but an element's data columns from 1, so pick(1) means column 2, here
    // "code".
    void pick(int row)
    {
        QListView *column = pickerColumn();
        ASSERT_TRUE(column);
        column->setCurrentIndex(column->model()->index(row, 0));
        QxPicker::currentPicker()->selectRow();
        driver.settle();
    }

    KsDriver driver;
    KsBaseViewController *root = nullptr;
    // Becomes null by itself if the window deletes the editor, so a test can't reach a dead screen
    // unnoticed.
    QPointer<KsEditLabelViewController> editor;
    // A mark that no call leaves behind: it tells "never asked" from "asked with an empty name".
    QString listedWith = u"-"_s;
    int listed = 0;
    bool chooseAtOnce = true;
    // The data-file list's choice, when the test makes it later.
    std::function<void(const QString &)> chooseLater;
};

TEST_F(EditorInsert, TextReadFromACameraFrameIsInsertedThroughTheSheet)
{
    useCamera(ksTextPicture(printed));
    // Builds the tool bar, where the entry for reading text from a picture depends on the language
    // data being found.
    editor->loadBottomFunctionData();
    driver.settle();
    driver.click(u"insert_DistinguishImage"_s);
    driver.settle();
    ASSERT_TRUE(capture());
    EXPECT_FALSE(driver.find<QPushButton>(u"textCaptureTake"_s)->isEnabled()) << "no frame yet";
    // Lets the source deliver its first frame, without which the button for taking a picture stays
    // disabled.
    driver.advance(100);
    driver.click(u"textCaptureTake"_s);
    driver.settle();
    EXPECT_FALSE(capture()) << "the capture screen has closed";
    // The capture screen closes before the reading is done; the spinner covers the time until the
    // text page opens.
    EXPECT_TRUE(driver.hud().spinning);
    waitForTheSheet();
    expectTheTextInserted();
}

TEST_F(EditorInsert, WithoutACameraThePictureComesFromAFile)
{
    // A null source means that there is no camera, so the screen offers the picture file alone.
    QxFrameSource::setFactory([] { return std::unique_ptr<QxFrameSource>(); });
    const QString file = QDir::temp().filePath(u"kesto-printed-text.png"_s);
    ASSERT_TRUE(ksTextPicture(printed).save(file));
    editor->insertObjectWithType(KsEditLabelViewController::InsertObjectTypeImageText);
    driver.settle();
    ASSERT_TRUE(capture());
    EXPECT_EQ(driver.find<QLabel>(u"textCapturePreview"_s)->text(), u"没有找到相机，可以从相册选择图片"_s);
    EXPECT_EQ(driver.find(u"textCaptureTake"_s), nullptr) << "nothing to take a picture with";
    driver.click(u"textCapturePick"_s);
    driver.settle();
    QFileDialog *dialog = QxCamera::currentDialog();
    ASSERT_TRUE(dialog);
    // The name Qt gives the input line of its own file dialog; a dialog of the platform would have
    // no such widget to type into.
    auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
    ASSERT_TRUE(name);
    // The whole path is typed, so the folder the dialog happens to open in doesn't matter.
    QTest::keyClicks(name, file);
    QTest::keyClick(name, Qt::Key_Return);
    driver.settle();
    EXPECT_FALSE(capture());
    waitForTheSheet();
    expectTheTextInserted();
}

TEST_F(EditorInsert, WithoutTheLanguageDataThereIsNoEntryAndAReadingFailsWithAToast)
{
    QTemporaryDir empty;
    // Tesseract looks for its language data in the folder this variable names, and here that
    // folder is empty. It has to be set before the tool bar is loaded, which checks for the data.
    qputenv("TESSDATA_PREFIX", empty.path().toLocal8Bit());
    editor->loadBottomFunctionData();
    driver.settle();
    EXPECT_EQ(driver.find(u"insert_DistinguishImage"_s), nullptr);
    // Shows that the bar was built, and that just the reading entry is left out.
    EXPECT_NE(driver.find(u"tool_excel"_s), nullptr);
    useCamera(ksTextPicture(printed));
    // Called directly, as there is no entry to click; the reading itself then has to cope with the
    // lack of data.
    editor->insertObjectWithType(KsEditLabelViewController::InsertObjectTypeImageText);
    driver.settle();
    driver.advance(100);
    driver.click(u"textCaptureTake"_s);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            driver.settle();
            return driver.toast() == u"没有解析到内容"_s;
        },
        5000));
    // Unset before the remaining checks, because the variable belongs to the process and would
    // spoil readings in later tests.
    qunsetenv("TESSDATA_PREFIX");
    // Plays the pause after which a sheet would have come, so that its absence means something.
    driver.advance(KsEditLabelViewController::scanSheetDelayMsecs);
    EXPECT_FALSE(driver.alert().shown);
    EXPECT_EQ(created(), 0);
}

TEST_F(EditorInsert, AColumnsValueBecomesAnElementBoundToThatColumn)
{
    bindStock();
    editor->editLabelDataFile({});
    waitForTheBinding();
    driver.click(u"tool_excel"_s);
    ASSERT_TRUE(QxPicker::currentPicker());
    EXPECT_EQ(QxPicker::currentPicker()->title(), u"选择数据列"_s);
    EXPECT_EQ(pickerItems(), (QStringList { u"name"_s, u"code"_s, u"note"_s }));
    EXPECT_EQ(pickerColumn()->currentIndex().row(), 0);
    pick(1);
    driver.advance(KsEditLabelViewController::scanSheetDelayMsecs);
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().message, u"1001"_s);
    // Cancel comes first, followed by text, barcode, QR code and image.
    EXPECT_EQ(driver.alert().buttons,
        (QStringList { u"取消"_s, u"作为文本插入"_s, u"作为一维码插入"_s, u"作为二维码插入"_s, u"作为图片插入"_s }));
    driver.pressAlertButton(u"作为图片插入"_s);
    driver.settle();
    ASSERT_EQ(created(), 1);
    auto *picture = qobject_cast<KsContentObject *>(label().createdElements().first());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->hasClassType(KsClassType::Image));
    // The element keeps its link to the column besides the value: row 1 of the picker is data
    // column 2, whose cell on this page is 1001.
    EXPECT_EQ(picture->contentType(), KsContentObject::contentColumn);
    EXPECT_EQ(picture->dataColumn(), 2);
    EXPECT_EQ(picture->content(), u"1001"_s);

    // The third column's cell is empty on this page.
    driver.click(u"tool_excel"_s);
    // The column picked last time isn't remembered.
    EXPECT_EQ(pickerColumn()->currentIndex().row(), 0) << "the insert always starts on the first column";
    pick(2);
    // An empty cell gives a toast and no sheet; the pause is played out below to make sure that
    // none follows late.
    EXPECT_EQ(driver.toast(), u"没有解析到内容"_s);
    driver.advance(KsEditLabelViewController::scanSheetDelayMsecs);
    EXPECT_FALSE(driver.alert().shown);
    EXPECT_EQ(created(), 1);
}

TEST_F(EditorInsert, WithoutABoundFileTheDataFileListComesBeforeThePicker)
{
    bindStock();
    chooseAtOnce = false;
    driver.click(u"tool_excel"_s);
    EXPECT_EQ(driver.toast(), u"请先选择数据源进行绑定！"_s);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(listedWith, QString());
    // The picker has to wait, since no columns are known until a file has been chosen.
    EXPECT_EQ(QxPicker::currentPicker(), nullptr);
    ASSERT_TRUE(chooseLater);
    chooseLater(u"stock.csv"_s);
    waitForTheBinding();
    // It opens without a second click: the editor goes on with the interrupted insert once the
    // file is bound.
    EXPECT_EQ(pickerItems(), (QStringList { u"name"_s, u"code"_s, u"note"_s }));
}

TEST_F(EditorInsert, TheSelectionIsBoundToTheChosenColumnInOneStep)
{
    bindStock();
    editor->editLabelDataFile({});
    waitForTheBinding();
    KsRectObject *bound = label().createChild(KsClassType::Text, u"item1"_s, 3);
    KsRectObject *fixed = label().createChild(KsClassType::Barcode, u"old"_s);
    label().selectChild(bound);
    driver.settle();
    // The bound element comes last, although it was created first, because it was selected after
    // the other; the order matters, as the picker takes its starting column from the last.
    ASSERT_EQ(label().selectedChildren(), (QList<KsRectObject *> { fixed, bound }));

    editor->editContentDataColumn();
    // Data column 3 is row 2 of the picker.
    EXPECT_EQ(pickerColumn()->currentIndex().row(), 2) << "the last selected element's column";
    pick(1);
    // Both kinds of start end alike: the element bound to column 3 moves to column 2, and the
    // fixed one becomes bound to it.
    for (KsRectObject *element : { bound, fixed }) {
        auto *content = qobject_cast<KsContentObject *>(element);
        EXPECT_EQ(content->contentType(), KsContentObject::contentColumn);
        EXPECT_EQ(content->dataColumn(), 2);
        EXPECT_EQ(content->content(), u"1001"_s);
    }
    // One step takes back every change of both.
    QxUndo::undo();
    EXPECT_EQ(qobject_cast<KsContentObject *>(bound)->dataColumn(), 3);
    EXPECT_EQ(qobject_cast<KsContentObject *>(bound)->content(), u"item1"_s);
    EXPECT_EQ(qobject_cast<KsContentObject *>(fixed)->contentType(), KsContentObject::contentFixed);
    EXPECT_EQ(qobject_cast<KsContentObject *>(fixed)->content(), u"old"_s);

    // The undo leaves both elements selected, so the same call works on them again, this time with
    // the column whose cell is empty.
    editor->editContentDataColumn();
    pick(2);
    const QString emptied = qobject_cast<KsContentObject *>(fixed)->content();
    EXPECT_TRUE(emptied.isEmpty());
    // QString tells an empty text from a null one. The cell's emptiness must arrive as a text
    // without characters, not as no text at all.
    EXPECT_FALSE(emptied.isNull());
}

} // namespace
