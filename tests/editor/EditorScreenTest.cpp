/*
 * Works the editor screen as a user would, through clicks, keys and alerts, and checks the label,
 * the undo history, the messages and the files that result. The fixture pushes an editor without a
 * label onto a root screen; give() then creates the label that most steps need. Saving, loading
 * and picture work may end on the thread pool, so those tests wait for the pool and settle before
 * they look. Slides run on the driver's clock: settle() handles what is pending, while advance()
 * lets time pass. Language, routes and the sheet's handlers are shared by the process, so the
 * fixture resets them around each test.
 */
#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxUndo.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxCamera.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxTheme.h"
#include "document/elements/KsContentObject.h"
#include "document/elements/KsRectObject.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/screen/KsConvertTextViewController.h"
#include "editor/screen/KsCreateLabelDetailViewController.h"
#include "editor/screen/KsCreateLabelHelper.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "editor/screen/KsEditorRoutes.h"
#include "library/services/KsLabelHelper.h"
#include "services/KsNotificationHelper.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QThreadPool>
#include <QtTest/qtest_widgets.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The editor holds no label after SetUp. Tests that call label() or created() have to create or
// open one first, while those about received pictures make use of the empty start.
class EditorScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before the screens are built, because the tests compare their texts in Chinese.
        QxLanguage::setLanguage(u"zh-Hans"_s);
        KsEditorRoutes::shared() = {};
        // Reads localNames at the time of the call, so a test can fill the list after SetUp. The
        // lambda holds the fixture's address, which is why TearDown clears the routes again.
        KsEditorRoutes::shared().localLabelNames = [this] { return localNames; };
        root = new KsBaseViewController;
        root->setObjectName(u"rootScreen"_s);
        driver.window().setRootViewController(root);
        driver.settle();
        editor = new KsEditLabelViewController;
        root->pushViewController(editor);
        driver.settle();
    }
    void TearDown() override
    {
        KsCreateLabelHelper::didShowLabelHandler({}, {}, {});
        KsEditorRoutes::shared() = {};
        QxLanguage::setLanguage(QString());
    }

    void give(double width = 50, double height = 30)
    {
        editor->createLabelWithName(u"盒子"_s, width, height, 2, 0);
        driver.settle();
    }
    // Needs a live editor with a label. It returns the label held at that moment, so a reference
    // kept across opening or creating another one would still mean the former label.
    KsLabel &label() const { return *editor->editLabel(); }
    int created() const { return int(label().createdElements().size()); }

    KsDriver driver;
    QStringList localNames;
    KsBaseViewController *root = nullptr;
    // A QPointer, since leaving the screen may delete the editor; it then reads as null rather
    // than dangling.
    QPointer<KsEditLabelViewController> editor;
};

TEST_F(EditorScreen, NewLabelSheetProposesAUniqueNameAndClampsTheWidth)
{
    give();
    // With _1 taken the sheet has to propose _2. The list is filled before the shortcut, because
    // the names are asked for when the sheet is made.
    localNames = { u"新建标签_1"_s };
    driver.press(Qt::Key_N, Qt::ControlModifier);
    driver.advance(KsCreateLabelHelper::slideMsecs);
    ASSERT_TRUE(KsCreateLabelHelper::isShown());
    // A share of its own keeps the pending label alive for the checks below, whatever the sheet
    // does with it.
    const std::shared_ptr<KsLabel> pending = KsCreateLabelHelper::pendingLabel();
    EXPECT_EQ(pending->labelName(), u"新建标签_2"_s);
    EXPECT_EQ(pending->labelWidth(), 40);
    EXPECT_EQ(pending->labelHeight(), 30);
    // The canvas previews the pending label.
    EXPECT_EQ(editor->labelEditor()->label(), pending.get());

    auto *page = driver.find<KsCreateLabelDetailViewController>(u"createLabelPage"_s);
    ASSERT_TRUE(page);
    // Row 1 of section 0 holds the width; the alert title checked below confirms that the right
    // row was pressed.
    QWidget *widthRow = page->cellAt(0, 1);
    ASSERT_TRUE(widthRow);
    QTest::mouseClick(widthRow, Qt::LeftButton);
    driver.settle();
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().title, u"标签宽度"_s);
    driver.type(u"alertField0"_s, u"301"_s);
    driver.pressAlertButton(u"确定"_s);
    driver.settle();
    // 301 lies one above the limit: the user is told, and the width becomes 300 rather than
    // keeping its former 40.
    EXPECT_EQ(driver.toast(), u"宽度超出限定"_s);
    EXPECT_EQ(pending->labelWidth(), 300);
    // Shaping the pending label is no step of the open label's history.
    EXPECT_FALSE(QxUndo::canUndo());

    driver.click(u"createLabelCreate"_s);
    driver.settle();
    EXPECT_FALSE(KsCreateLabelHelper::isShown());
    EXPECT_EQ(label().labelName(), u"新建标签_2"_s);
    EXPECT_EQ(label().labelWidth(), 300);
    EXPECT_EQ(editor->labelEditor()->label(), &label());
    // The width set on the sheet belongs to the making of the label, so the new label starts with
    // nothing to save.
    EXPECT_FALSE(label().needSave());
}

TEST_F(EditorScreen, ALanguageChangeTakesTheOpenSheetAwayAndTheNextOneSpeaksTheNewLanguage)
{
    give();
    KsCreateLabelHelper::show();
    driver.advance(KsCreateLabelHelper::slideMsecs);
    // Fixes the button's Chinese text first, so that the English one checked at the end is known
    // to come from the change of language.
    ASSERT_EQ(driver.find<QPushButton>(u"createLabelCreate"_s)->text(), u"新建"_s);
    QxLanguage::setLanguage(u"en"_s);
    driver.settle();
    // The open sheet is removed rather than translated in place; the new language shows on the
    // sheet made by the next show().
    EXPECT_FALSE(KsCreateLabelHelper::isShown());
    EXPECT_EQ(driver.find(u"createLabelSheet"_s), nullptr);
    KsCreateLabelHelper::show();
    driver.advance(KsCreateLabelHelper::slideMsecs);
    EXPECT_EQ(driver.find<QPushButton>(u"createLabelCreate"_s)->text(), u"New"_s);
    KsCreateLabelHelper::dismiss();
    driver.advance(KsCreateLabelHelper::slideMsecs);
}

TEST_F(EditorScreen, CancellingTheSheetShowsTheHeldLabelAgain)
{
    give();
    driver.click(u"action_New"_s);
    driver.advance(KsCreateLabelHelper::slideMsecs);
    driver.click(u"createLabelBack"_s);
    driver.settle();
    EXPECT_FALSE(KsCreateLabelHelper::isShown());
    // The canvas had shown the sheet's pending label. After Back it has to point at the editor's
    // own label again, with its name untouched.
    EXPECT_EQ(editor->labelEditor()->label(), &label());
    EXPECT_EQ(label().labelName(), u"盒子"_s);
}

TEST_F(EditorScreen, ThePageButtonStandsWhollyAboveTheToolBar)
{
    give();
    label().setMaxPageNumber(3);
    // The page count was changed directly on the label, so the view is given the label again to
    // lay itself out for three pages.
    editor->labelEditor()->setLabel(editor->sharedEditLabel(), KsEditLabelViewController::labelMargin);
    driver.settle();
    auto *page = driver.find<QPushButton>(u"buttonCurr"_s);
    ASSERT_NE(page, nullptr);
    // The three widgets may have different parents, so their corners are mapped into the editor
    // before they are compared.
    const QRect button(page->mapTo(editor, QPoint(0, 0)), page->size());
    const QRect tools(driver.find(u"toolBar"_s)->mapTo(editor, QPoint(0, 0)), driver.find(u"toolBar"_s)->size());
    // QRect::bottom() is the last row inside: a button at y 100 with height 30 has bottom 129 and
    // its edge at 130. The strict comparison then asks for at least one free pixel before the bar.
    EXPECT_LT(button.bottom() + 1, tools.top()) << "the button's lower edge is clear of the tool bar";
    const QRect canvas(driver.find(u"labelView"_s)->mapTo(editor, QPoint(0, 0)), driver.find(u"labelView"_s)->size());
    EXPECT_LE(canvas.bottom(), button.top());
}

TEST_F(EditorScreen, EveryKindIsInsertedFromThePanelAsOneStepEach)
{
    give();
    // The order matters: index 6 below is the element made by insert_Number, the seventh entry. A
    // kind put in front of it has to move that index too.
    const QStringList kinds { u"insert_Text"_s, u"insert_Barcode"_s, u"insert_QRCode"_s, u"insert_Line"_s,
        u"insert_Rectangle"_s, u"insert_Table"_s, u"insert_Number"_s, u"insert_Time"_s };
    for (const QString &kind : kinds) {
        driver.click(kind);
        driver.settle();
    }
    EXPECT_EQ(created(), kinds.size());
    EXPECT_TRUE(label().needSave());
    // The serial number starts at 001.
    auto *serial = qobject_cast<KsContentObject *>(label().createdElements().at(6));
    ASSERT_TRUE(serial);
    EXPECT_EQ(serial->content(), u"001"_s);
    // One undo per kind has to bring both the elements and the history to nothing. An insertion
    // that recorded two steps would leave something to undo after the loop.
    for (int step = 0; step < kinds.size(); ++step) {
        driver.click(u"tool_undo"_s);
        driver.settle();
    }
    EXPECT_EQ(created(), 0);
    EXPECT_FALSE(QxUndo::canUndo());
}

TEST_F(EditorScreen, GatheredTextEndsInTheContentSheetAMomentLater)
{
    give();
    // Empty text ends in a message at once, and no sheet is opened for it.
    editor->handleScanText(QString());
    driver.settle();
    EXPECT_EQ(driver.toast(), u"没有解析到内容"_s);
    EXPECT_FALSE(driver.alert().shown);

    struct Case
    {
        int column;
        QStringList buttons;
        QString chosen;
        KsClassType kind;
    };
    // Cancel plus the three kinds offered for plain text. Text that comes with a data column gets
    // a further choice, insertion as a picture.
    const QStringList three { u"取消"_s, u"作为文本插入"_s, u"作为一维码插入"_s, u"作为二维码插入"_s };
    const Case cases[] = {
        { -1, three, u"作为一维码插入"_s, KsClassType::Barcode },
        { 2, three + QStringList { u"作为图片插入"_s }, u"作为图片插入"_s, KsClassType::Image },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        const int before = created();
        editor->handleScanText(u"A-17"_s, c.column);
        // Stops 50 milliseconds short of the delay, then goes the rest of the way, so the sheet
        // may come neither early nor late.
        driver.advance(KsEditLabelViewController::scanSheetDelayMsecs - 50);
        EXPECT_FALSE(driver.alert().shown) << "the sheet waits";
        driver.advance(50);
        ASSERT_TRUE(driver.alert().shown);
        EXPECT_EQ(driver.alert().title, u"解析到的内容"_s);
        EXPECT_EQ(driver.alert().message, u"A-17"_s);
        EXPECT_EQ(driver.alert().buttons, c.buttons);
        driver.pressAlertButton(c.chosen);
        driver.settle();
        ASSERT_EQ(created(), before + 1);
        // A fresh insertion is the selected element, so the selection leads to it whatever was
        // created before.
        auto *element = qobject_cast<KsContentObject *>(label().selectedChildren().value(0));
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->hasClassType(c.kind));
        // Compares two yes-or-no answers: the element is tied to a column exactly when the text
        // came with one. For column 2 the element has to carry 2; for -1 it has to carry the text
        // itself.
        EXPECT_EQ(element->dataColumn() >= 1, c.column >= 1);
        if (c.column >= 1)
            EXPECT_EQ(element->dataColumn(), c.column);
        else
            EXPECT_EQ(element->content(), u"A-17"_s);
    }
}

TEST_F(EditorScreen, TypingKeyByKeyIsOneUndoStep)
{
    give();
    driver.click(u"insert_Text"_s);
    driver.settle();
    auto *text = qobject_cast<KsContentObject *>(label().selectedChildren().value(0));
    ASSERT_TRUE(text);
    // The content that the insertion gave the element. Undoing the typing has to bring this back,
    // not an empty text.
    const QString before = text->content();
    editor->enterContent();
    driver.settle();
    QPlainTextEdit *box = editor->textViewEdit();
    ASSERT_TRUE(box->hasFocus());
    box->selectAll();
    // Settling after each key lets the content follow the typing letter by letter, which makes it
    // a real check that the three changes still form one step.
    for (const char key : { 'A', 'B', 'C' }) {
        QTest::keyClick(box, key);
        driver.settle();
    }
    EXPECT_EQ(text->content(), u"ABC"_s);
    // Pre-edit text of an input method is not typed yet.
    QInputMethodEvent preedit(u"zh"_s, {});
    QApplication::sendEvent(box, &preedit);
    driver.settle();
    EXPECT_EQ(text->content(), u"ABC"_s);
    // An event with neither pre-edit nor commit text ends the composition without adding a letter,
    // so ABC has to stand afterwards.
    QInputMethodEvent commit;
    QApplication::sendEvent(box, &commit);
    driver.settle();
    // Done takes the focus from the box and so ends the typing before undo is pressed.
    driver.click(u"editDone"_s);
    driver.settle();
    EXPECT_FALSE(box->hasFocus());
    driver.click(u"tool_undo"_s);
    driver.settle();
    EXPECT_EQ(text->content(), before);
    // The single undo must not reach further back than the typing: the insertion is a step of its
    // own and the element stays.
    EXPECT_EQ(created(), 1);
}

TEST_F(EditorScreen, SerialTypingRecordsItsDigitCount)
{
    give();
    driver.click(u"insert_Number"_s);
    driver.settle();
    auto *serial = qobject_cast<KsContentObject *>(label().selectedChildren().value(0));
    ASSERT_TRUE(serial);
    editor->enterContent();
    driver.settle();
    editor->textViewEdit()->selectAll();
    // The digits after the letter are counted with their leading zeros: N0042 gives 4, neither 5
    // for the whole text nor 2 for the number 42.
    for (const char key : { 'N', '0', '0', '4', '2' })
        QTest::keyClick(editor->textViewEdit(), key);
    driver.settle();
    EXPECT_EQ(serial->content(), u"N0042"_s);
    EXPECT_EQ(serial->degreeLength(), 4);
}

TEST_F(EditorScreen, CommandsWithoutSelectionRecordNothing)
{
    give();
    // These four act on selected elements. With none selected they must leave no empty step in the
    // history, and the move entry must not open its panel.
    for (const QString &tool : { u"tool_rotate"_s, u"tool_minus"_s, u"tool_add"_s, u"tool_move"_s }) {
        driver.click(tool);
        driver.settle();
    }
    EXPECT_FALSE(QxUndo::canUndo());
    EXPECT_FALSE(editor->isShowEditPropertyTableView());
}

TEST_F(EditorScreen, RotateAndResizeAreUndoneAsOneStep)
{
    give();
    driver.click(u"insert_Rectangle"_s);
    driver.settle();
    KsRectObject *box = label().selectedChildren().value(0);
    ASSERT_TRUE(box);
    // A copy of the frame, so it keeps the old values while the element is resized.
    const KsRect frame = box->rect();
    driver.click(u"tool_add"_s);
    driver.settle();
    // One press adds 0.5 to both sides. The single undo below has to take back width and height
    // together.
    EXPECT_DOUBLE_EQ(box->rect().width, frame.width + 0.5);
    EXPECT_DOUBLE_EQ(box->rect().height, frame.height + 0.5);
    driver.click(u"tool_undo"_s);
    driver.settle();
    EXPECT_EQ(box->rect(), frame);
    // Starts from an unturned element, so four presses run through the three other positions and
    // end at 0 again.
    for (const int degrees : { 90, 180, 270, 0 }) {
        driver.click(u"tool_rotate"_s);
        driver.settle();
        EXPECT_EQ(box->orientation(), degrees);
    }
}

TEST_F(EditorScreen, LockEntryFollowsUndoAndRedo)
{
    give();
    // Locking is a step of the history. The bar shows one of the two entries at a time and has to
    // swap them when undo changes the label without a press on either.
    driver.click(u"tool_lock"_s);
    driver.settle();
    EXPECT_TRUE(label().isLocked());
    EXPECT_TRUE(driver.find(u"tool_unlock"_s));
    driver.click(u"tool_undo"_s);
    driver.settle();
    EXPECT_FALSE(label().isLocked());
    EXPECT_TRUE(driver.find(u"tool_lock"_s));
    EXPECT_FALSE(driver.find(u"tool_unlock"_s));
}

TEST_F(EditorScreen, BackAfterAnEditAsksAndStaysOnReflection)
{
    give();
    driver.click(u"insert_Text"_s);
    driver.settle();
    driver.click(u"editBack"_s);
    driver.settle();
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().message, u"当前标签已修改，是否需要保存？"_s);
    // This answer closes the question and nothing else; the second Back has to ask again, and the
    // answer without saving then leads to the root screen.
    driver.pressAlertButton(u"再想想"_s);
    driver.settle();
    EXPECT_EQ(driver.screen(), editor.data());
    driver.click(u"editBack"_s);
    driver.settle();
    driver.pressAlertButton(u"不保存"_s);
    driver.settle();
    EXPECT_EQ(driver.screen(), root);
}

TEST_F(EditorScreen, AFailedSaveSaysSoAndKeepsTheEdits)
{
    give();
    driver.click(u"insert_Text"_s);
    driver.settle();
    // A folder where the label file goes makes the write fail.
    ASSERT_TRUE(QDir().mkpath(Qx::fullDocumentPath(label().labelPath())));
    driver.click(u"editSave"_s);
    // The save runs on the pool, and its outcome is handled on this thread afterwards. Settling
    // without the wait could look before there is an outcome.
    QThreadPool::globalInstance()->waitForDone();
    driver.settle();
    EXPECT_NE(driver.toast(), u"保存标签成功！"_s);
    EXPECT_EQ(driver.hud().text, u"保存标签失败！"_s);
    EXPECT_TRUE(label().needSave());
    // Lets the failure message run out, so it is not taken for the one that a later save brings.
    driver.advance(5000);
    // Back still asks, and "保存" that fails again stays.
    driver.click(u"editBack"_s);
    driver.settle();
    // Saving from the question leaves the editor only when the write succeeds. Leaving after a
    // failure would lose the edits, so the screen stays and the label still needs saving.
    driver.pressAlertButton(u"保存"_s);
    QThreadPool::globalInstance()->waitForDone();
    driver.settle();
    EXPECT_EQ(driver.screen(), editor.data());
    EXPECT_TRUE(label().needSave());
    driver.advance(5000);

    // With the folder out of the way the same path can be written, so the next save of the same
    // label succeeds.
    ASSERT_TRUE(QDir(Qx::fullDocumentPath(label().labelPath())).removeRecursively());
    driver.click(u"editSave"_s);
    QThreadPool::globalInstance()->waitForDone();
    driver.settle();
    EXPECT_EQ(driver.toast(), u"保存标签成功！"_s);
    EXPECT_FALSE(label().needSave());
    // Reads the file back into a new label, which shows that the element reached the disk and was
    // not merely marked as saved.
    const std::unique_ptr<KsLabel> reopened = KsLabel::initWithPath(label().labelPath());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->createdElements().size(), 1);
}

TEST_F(EditorScreen, TheUndoHandlerMarksTheCurrentLabelAfterNew)
{
    give();
    // A weak pointer, so the test does not keep the first label alive. If that label is gone,
    // lock() gives null, and a new label at the same address could not be mistaken for it.
    std::weak_ptr<KsLabel> first = editor->sharedEditLabel();
    editor->createLabelWithName(u"第二"_s, 40, 30, 2, 0);
    driver.settle();
    ASSERT_NE(editor->editLabel(), first.lock().get());
    driver.click(u"insert_Text"_s);
    driver.settle();
    // The edit has to mark the second label. A handler still tied to the first would leave this
    // one clean, and Back would leave without a question.
    EXPECT_TRUE(label().needSave());
    driver.click(u"editBack"_s);
    driver.settle();
    EXPECT_TRUE(driver.alert().shown);
}

TEST_F(EditorScreen, EscClosesThePanelFirstThenAsksAboutTheEditsAsBackDoes)
{
    give();
    // A screen over the editor goes back by itself, even with the focus left behind it in the editor; the
    // editor, without edits, would leave at once.
    editor->labelEditor()->setFocus();
    auto *over = new KsConvertTextViewController;
    editor->pushViewController(over);
    driver.settle();
    // The converting screen has to be on top before Esc is pressed, otherwise the check after it
    // would hold without anything having gone back.
    ASSERT_EQ(driver.screen(), over);
    driver.press(Qt::Key_Escape);
    driver.settle();
    EXPECT_EQ(driver.screen(), editor.data());

    driver.click(u"insert_Text"_s);
    driver.settle();
    driver.click(u"tool_object_p"_s);
    driver.advance(KsEditLabelViewController::panelSlideMsecs);
    ASSERT_TRUE(editor->isShowEditPropertyTableView());
    // The first Esc is used up by the open panel: no alert appears and the screen stays. The
    // second finds no panel and goes the way of Back.
    driver.press(Qt::Key_Escape);
    driver.advance(KsEditLabelViewController::panelSlideMsecs);
    EXPECT_FALSE(editor->isShowEditPropertyTableView());
    EXPECT_EQ(driver.screen(), editor.data());
    driver.press(Qt::Key_Escape);
    driver.settle();
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().message, u"当前标签已修改，是否需要保存？"_s);
    driver.pressAlertButton(u"再想想"_s);
    driver.settle();
    EXPECT_EQ(driver.screen(), editor.data());
    EXPECT_TRUE(label().needSave());
}

TEST_F(EditorScreen, EnterOnTheNewLabelSheetPressesNew)
{
    give();
    driver.press(Qt::Key_N, Qt::ControlModifier);
    driver.advance(KsCreateLabelHelper::slideMsecs);
    ASSERT_TRUE(KsCreateLabelHelper::isShown());
    // Read before the sheet goes, as the pending label is given up with it; the label opened by
    // Enter has to bear this name.
    const QString name = KsCreateLabelHelper::pendingLabel()->labelName();
    // Tab goes round the sheet's controls, never to the screen beneath it.
    QWidget *sheet = driver.find<QWidget>(u"createLabelSheet"_s);
    ASSERT_TRUE(sheet);
    QSet<QWidget *> reached;
    // Twenty presses are meant to go round the sheet more than once. A focus that slips out, or is
    // lost altogether, fails at that step, since isAncestorOf(nullptr) is false.
    for (int step = 0; step < 20; ++step) {
        driver.press(Qt::Key_Tab);
        ASSERT_TRUE(sheet->isAncestorOf(QApplication::focusWidget()));
        reached.insert(QApplication::focusWidget());
    }
    EXPECT_TRUE(reached.contains(driver.find<QWidget>(u"createLabelCreate"_s)));
    // Moves the focus off the control that Tab reached last, so Return acts for the sheet as a
    // whole and not for, say, the Back button.
    sheet->setFocus();
    driver.press(Qt::Key_Return);
    driver.advance(KsCreateLabelHelper::slideMsecs);
    EXPECT_FALSE(KsCreateLabelHelper::isShown());
    EXPECT_EQ(label().labelName(), name);
}

TEST_F(EditorScreen, PropertyPanelOpensAndPositionModeNeedsASelection)
{
    give();
    driver.click(u"tool_label_p"_s);
    driver.advance(KsEditLabelViewController::panelSlideMsecs);
    EXPECT_TRUE(editor->isShowEditPropertyTableView());
    // The title tells the panel's modes apart: this one for properties, and a different one below
    // after the move entry.
    EXPECT_EQ(driver.find<QPushButton>(u"propertyTitle"_s)->text(), u"属性"_s);
    driver.click(u"propertyClose"_s);
    driver.settle();
    EXPECT_FALSE(editor->isShowEditPropertyTableView());
    driver.click(u"insert_Text"_s);
    driver.settle();
    driver.click(u"tool_move"_s);
    driver.settle();
    EXPECT_EQ(driver.find<QPushButton>(u"propertyTitle"_s)->text(), u"位置大小"_s);
    // Deselecting closes position-and-size mode.
    label().deselectAllChildrenAndRedraw();
    // The change is announced by hand, as the selection was changed on the label and not through
    // the screen.
    label().handleChangedLabel(true, false);
    driver.settle();
    EXPECT_FALSE(editor->isShowEditPropertyTableView());
}

TEST_F(EditorScreen, ThePropertyPanelSlidesUpAndDownOnTheClock)
{
    give();
    driver.click(u"tool_label_p"_s);
    // Settling builds the panel but lets no time pass, so it still stands just below the editor's
    // lower edge.
    driver.settle();
    QWidget *panel = driver.find(u"bottomPropertyView"_s);
    ASSERT_TRUE(panel);
    const int bottom = editor->height();
    const int rest = bottom - panel->height();
    EXPECT_EQ(panel->y(), bottom);
    // The slide is seen at 250 milliseconds, strictly between its ends, and again at 250 + 350 =
    // 600, when it has to be at rest.
    driver.advance(250);
    EXPECT_GT(panel->y(), rest);
    EXPECT_LT(panel->y(), bottom);
    driver.advance(350);
    EXPECT_EQ(panel->y(), rest);

    driver.click(u"propertyClose"_s);
    driver.settle();
    // The panel counts as closed from the click on, while its widget stays visible until the slide
    // is over. The two checks differ on purpose.
    EXPECT_FALSE(editor->isShowEditPropertyTableView());
    EXPECT_TRUE(panel->isVisible());
    driver.advance(250);
    EXPECT_GT(panel->y(), rest);
    // On its way down it takes no clicks: they reach the insert panel beneath.
    driver.click(u"insert_Text"_s);
    driver.settle();
    EXPECT_EQ(created(), 1);
    // Opened again on its way down, it turns back up.
    driver.click(u"tool_object_p"_s);
    // The panel turns round in the middle of its slide. The unfinished closing must not hide it
    // later, so it is looked at once the full time has passed.
    driver.advance(600);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->y(), rest);
    driver.click(u"propertyClose"_s);
    driver.advance(600);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(EditorScreen, TheNewLabelSheetSlidesUpAndDownOnTheClock)
{
    give();
    driver.click(u"action_New"_s);
    driver.settle();
    // A QPointer, because the sheet is deleted after its slide down, unlike the property panel,
    // which is merely hidden. The last check relies on it.
    QPointer<QWidget> sheet = driver.find(u"createLabelPanel"_s);
    ASSERT_TRUE(sheet);
    const int bottom = sheet->parentWidget()->height();
    EXPECT_EQ(sheet->y(), bottom);
    driver.advance(600);
    // bottom() names the last row inside the sheet, so one is added to get its lower edge.
    EXPECT_EQ(sheet->geometry().bottom() + 1, bottom);
    // The five rows share the page's height: no scrolling, no empty band above the buttons.
    auto *page = driver.find<KsCreateLabelDetailViewController>(u"createLabelPage"_s);
    ASSERT_TRUE(page);
    QxGroupedListView *list = page->groupedView();
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
    const QWidget *lastRow = page->cellAt(0, 4);
    ASSERT_TRUE(lastRow);
    // The free height under the fifth row: its lower edge is brought into the viewport's
    // coordinates and taken from the viewport's height. A viewport of 300 with the row ending at
    // 290 leaves 10.
    const int below = list->viewport()->height() - lastRow->mapTo(list->viewport(), QPoint(0, lastRow->height())).y();
    EXPECT_LE(below, 2 * QxTheme::margin);

    driver.click(u"createLabelBack"_s);
    driver.settle();
    EXPECT_FALSE(KsCreateLabelHelper::isShown());
    EXPECT_EQ(editor->labelEditor()->label(), &label());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    // On its way down it takes no clicks: they reach the editor beneath.
    driver.click(u"insert_Text"_s);
    driver.settle();
    // The sheet is still visible over the editor here, so an element can appear only if the click
    // passed through it.
    EXPECT_EQ(created(), 1);
    driver.advance(600);
    EXPECT_FALSE(sheet);
}

TEST_F(EditorScreen, ThePanelStartsAtTheTopWhenItOpensAndWhenItsModeChanges)
{
    give();
    driver.click(u"insert_Text"_s);
    driver.settle();
    driver.click(u"tool_object_p"_s);
    driver.advance(600);
    QxGroupedListView *list = editor->propertyViewController()->groupedView();
    // Returns the end it scrolled to. Asserting that this is above 0 proves the list longer than
    // its view; otherwise the later checks for position 0 would hold without any reset.
    const auto scrollToEnd = [&] {
        const int end = list->verticalScrollBar()->maximum();
        list->setScrollPosition(end);
        return end;
    };
    ASSERT_GT(scrollToEnd(), 0);
    // An edit in the same mode keeps the place.
    label().handleChangedLabel(true, false);
    driver.settle();
    // The panel is refreshed by the announced change, yet the place has to survive it. Only
    // opening and a change of mode go back to the top.
    EXPECT_GT(list->scrollPosition(), 0);

    driver.click(u"tool_move"_s);
    driver.settle();
    EXPECT_EQ(driver.find<QPushButton>(u"propertyTitle"_s)->text(), u"位置大小"_s);
    EXPECT_EQ(list->scrollPosition(), 0);
    ASSERT_GT(scrollToEnd(), 0);
    driver.click(u"tool_object_p"_s);
    driver.settle();
    EXPECT_EQ(list->scrollPosition(), 0);

    // Scrolled down before closing, so the panel has a place that the next opening has to forget.
    scrollToEnd();
    driver.click(u"propertyClose"_s);
    driver.advance(600);
    driver.click(u"tool_object_p"_s);
    driver.advance(600);
    EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_F(EditorScreen, APhotoFromTheDialogBecomesAPictureStoredBesideTheLabel)
{
    give();
    const QString photo = QDir::temp().filePath(u"kesto-photo.png"_s);
    QImage image(406, 203, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(photo));
    driver.click(u"insert_Image"_s);
    driver.settle();
    QFileDialog *dialog = QxCamera::currentDialog();
    ASSERT_TRUE(dialog);
    // The name that Qt's own file dialog gives its line edit; a native dialog of the system would
    // have no such child to type into.
    auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
    ASSERT_TRUE(name);
    QTest::keyClicks(name, photo);
    QTest::keyClick(name, Qt::Key_Return);
    driver.settle();
    // The picture is read and stored before its element appears, so the test polls for up to five
    // seconds rather than settling once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return created() == 1; }, 5000));
    auto *picture = qobject_cast<KsContentObject *>(label().createdElements().value(0));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->hasClassType(KsClassType::Image));
    // The stored name is the label's file name, a dot and a rest of its own, and the element keeps
    // this name, not the path of the photo that was chosen.
    EXPECT_TRUE(picture->content().startsWith(label().fileName() + u'.'));
    EXPECT_TRUE(QFileInfo::exists(Qx::fullDocumentPath(label().fileDire() + u'/' + picture->content())));
}

TEST_F(EditorScreen, AReceivedPictureGoesOnceIntoTheLabelItWasMeantFor)
{
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Given while the editor holds no label, so the picture has to wait for the one that give()
    // creates.
    editor->setInsertedImage(image, u"png"_s, 2000);
    give();
    ASSERT_TRUE(QTest::qWaitFor([&] { return created() == 1; }, 5000));
    editor->createLabelWithName(u"第二"_s, 40, 30, 2, 0);
    driver.settle();
    // Gives a wrongly repeated insertion the time to arrive. Counting at once could find 0 merely
    // because the work was still under way.
    QThreadPool::globalInstance()->waitForDone();
    driver.settle();
    EXPECT_EQ(created(), 0);
}

// The main screen hands a received picture to a new editor, then the file of the label it shows.
TEST_F(EditorScreen, APictureHandedOverWithALabelFileGoesIntoThatLabel)
{
    editor->createLabelWithName(u"架子"_s, 40, 30, 2, 0);
    driver.settle();
    ASSERT_TRUE(label().saveInfoByCreatingFile());
    // Taken as a string now, because the label goes with its editor once the stack is popped to
    // the root.
    const QString path = label().labelPath();
    root->navigationController()->popToRootViewController();
    driver.settle();

    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    editor = new KsEditLabelViewController;
    editor->loadViewIfNeeded();
    root->pushViewController(editor);
    editor->setInsertedImage(image, u"png"_s, 2000);
    // The picture was handed over first and has to wait for this file. The label loads later,
    // hence the null check in the condition below.
    editor->editLabelWithPath(path);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return editor->editLabel() && editor->editLabel()->createdElements().size() == 1; }, 5000));
    EXPECT_EQ(label().labelName(), u"架子"_s);
}

// The labels screen that the Open entry pushes over the editor announces the chosen label, asking for it to be
// edited; the editor opens it, and the main screen must not open it once more when it is shown again.
TEST_F(EditorScreen, ALabelChosenOverTheEditorIsOpenedHereAndNotAgainByTheMainScreen)
{
    editor->createLabelWithName(u"架子"_s, 40, 30, 2, 0);
    driver.settle();
    ASSERT_TRUE(label().saveInfoByCreatingFile());
    const QString path = label().labelPath();
    // Replaces the saved label by a clean one, so that opening the first again shows in the name
    // and no question about edits comes in between.
    give();
    ASSERT_EQ(label().labelName(), u"盒子"_s);

    // The flag asks whoever receives the path to open the label. The editor has to clear it when
    // it does, or the main screen would still find the request.
    KsLabelHelper::setNeedEditLabel(true);
    KsNotificationHelper::sendSelectLabelPathNotification(path);
    driver.settle();
    QThreadPool::globalInstance()->waitForDone();
    driver.settle();
    EXPECT_EQ(label().labelName(), u"架子"_s);
    EXPECT_FALSE(KsLabelHelper::needEditLabel());
}

// A label can also arrive unasked (a printer model's default label once a printer is joined): the edits of the
// label held are not dropped without the save question. A label chosen on the labels screen that the Open
// entry pushed, after its question, opens without a second one.
TEST_F(EditorScreen, AChosenLabelAsksAboutTheEditsUnlessTheOpenEntryHasAsked)
{
    editor->createLabelWithName(u"架子"_s, 40, 30, 2, 0);
    driver.settle();
    ASSERT_TRUE(label().saveInfoByCreatingFile());
    const QString path = label().labelPath();
    // The first settle lets the editor take up the notification, the wait finishes work on the
    // pool, and the second settle handles its outcome.
    const auto choose = [&] {
        KsNotificationHelper::sendSelectLabelPathNotification(path);
        driver.settle();
        QThreadPool::globalInstance()->waitForDone();
        driver.settle();
    };
    give();
    driver.click(u"insert_Text"_s);
    driver.settle();
    ASSERT_TRUE(label().needSave());

    choose();
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().message, u"当前标签已修改，是否需要保存？"_s);
    driver.pressAlertButton(u"再想想"_s);
    driver.settle();
    // Nothing was opened behind the question: the same label with its one element is still there.
    EXPECT_EQ(label().labelName(), u"盒子"_s);
    EXPECT_EQ(created(), 1);

    // A screen of another kind stands in for the labels screen.
    KsEditorRoutes::shared().makeScreen
        = [](const QString &) -> QxBaseViewController * { return new KsConvertTextViewController; };
    driver.click(u"action_Open"_s);
    driver.settle();
    ASSERT_TRUE(driver.alert().shown);
    // Dropping the edits is agreed to here, before the other screen is pushed. The choice made
    // over there relies on this answer.
    driver.pressAlertButton(u"不保存"_s);
    driver.settle();
    ASSERT_NE(driver.screen(), editor.data());
    choose();
    // The inserted text was not saved, so the label would still give reason to ask; the answer to
    // the Open entry has to cover this choice too.
    EXPECT_FALSE(driver.alert().shown);
    EXPECT_EQ(label().labelName(), u"架子"_s);
}

TEST_F(EditorScreen, SaveAsCopiesEachPictureToANameOfItsOwn)
{
    give();
    // Two pictures whose names are not of the label's own form would meet on one name.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(Qx::fullDocumentPath(u"Local"_s)));
    ASSERT_TRUE(image.save(Qx::fullDocumentPath(u"Local/a.png"_s)));
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(Qx::fullDocumentPath(u"Local/b.png"_s)));
    // The two files differ in colour, red for the background and blue for the element, so a mix-up
    // shows in the pixels and not just in the names.
    label().setBackground(u"a.png"_s);
    KsRectObject *picture = label().createChild(KsClassType::Image, u"b.png"_s);
    ASSERT_TRUE(picture);
    driver.settle();
    const QString oldFile = label().fileName();

    driver.click(u"action_SaveOther"_s);
    driver.settle();
    ASSERT_TRUE(driver.alert().shown);
    // No local names were given, yet the proposal already counts up: the copy must not take the
    // name of the label it comes from.
    EXPECT_EQ(driver.alert().fields.value(0), u"盒子_1"_s);
    driver.pressAlertButton(u"确定"_s);
    QThreadPool::globalInstance()->waitForDone();
    driver.settle();
    // A second round, for work that handling the first outcome may have put on the pool.
    QThreadPool::globalInstance()->waitForDone();
    driver.settle();
    EXPECT_EQ(driver.toast(), u"保存标签成功！"_s);
    EXPECT_EQ(label().labelName(), u"盒子_1"_s);
    EXPECT_NE(label().fileName(), oldFile);
    const QString background = label().background();
    const QString content = static_cast<KsContentObject *>(picture)->content();
    EXPECT_NE(background, content);
    // PNG keeps colours exactly, so one pixel is enough to show which of the two pictures the file
    // holds.
    EXPECT_EQ(QImage(Qx::fullDocumentPath(u"Local/"_s + background)).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QImage(Qx::fullDocumentPath(u"Local/"_s + content)).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(QFileInfo::exists(Qx::fullDocumentPath(label().labelPath())));
}

TEST_F(EditorScreen, AFailedSaveAsKeepsTheLabelsNames)
{
    give();
    // Names a file that does not exist, so copying the label's pictures fails and the save as a
    // new label has to be given up.
    label().setBackground(u"missing.png"_s);
    driver.settle();
    const QString fileName = label().fileName();
    driver.click(u"action_SaveOther"_s);
    driver.settle();
    driver.pressAlertButton(u"确定"_s);
    QThreadPool::globalInstance()->waitForDone();
    driver.settle();
    // Name, file, folder and background have to be as before. Were one of them changed already,
    // the next plain save would write a half renamed label.
    EXPECT_EQ(label().labelName(), u"盒子"_s);
    EXPECT_EQ(label().fileName(), fileName);
    EXPECT_EQ(label().fileDire(), u"Local"_s);
    EXPECT_EQ(label().background(), u"missing.png"_s);
    EXPECT_NE(driver.toast(), u"保存标签成功！"_s);
    EXPECT_EQ(driver.find<QPushButton>(u"editTitle"_s)->text(), u"盒子"_s);
}

TEST_F(EditorScreen, ClosingTheWindowWithEditsAsksFirst)
{
    give();
    driver.click(u"insert_Text"_s);
    driver.settle();
    // close() returns false while the question is open, because the window has refused the close
    // event. The answer without saving then closes it with no second call.
    EXPECT_FALSE(driver.window().close());
    driver.settle();
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().message, u"当前标签已修改，是否需要保存？"_s);
    EXPECT_TRUE(driver.window().isVisible());
    driver.pressAlertButton(u"不保存"_s);
    driver.settle();
    EXPECT_FALSE(driver.window().isVisible());
}

TEST_F(EditorScreen, AnUnreadableDataFileIsReportedAndNotBound)
{
    give();
    ASSERT_TRUE(QDir().mkpath(Qx::fullDocumentPath(u"Data"_s)));
    QFile broken(Qx::fullDocumentPath(u"Data/broken.xlsx"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is no workbook");
    broken.close();
    bool continued = false;
    // Stands in for the chooser: it answers at once with a file name and shows no screen.
    KsEditorRoutes::shared().chooseDataFile
        = [](QxBaseViewController *, const QString &, const std::function<void(const QString &)> &choose) {
              choose(u"broken.xlsx"_s);
          };
    editor->editLabelDataFile([&continued] { continued = true; });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Settles on each try, since the failure found while reading has to be handled here
            // before the message can show.
            driver.settle();
            return driver.hud().text == u"无法读取数据文件！"_s;
        },
        5000));
    EXPECT_TRUE(label().dataFile().isEmpty());
    // The callback is for going on with a bound file, so it must not run after the failure.
    EXPECT_FALSE(continued);
}

TEST_F(EditorScreen, RenamingChecksTheNameAndIsOneStep)
{
    give();
    localNames = { u"架子"_s };
    struct Case
    {
        QString typed;
        QString toast;
        QString name;
        bool step;
    };
    // The row that succeeds has to stay last: the history is shared by the rows, and canUndo()
    // would remain true for those after it. Confirming the unchanged name is neither an error nor
    // a step.
    const Case cases[] = {
        { u""_s, u"标签名称不能为空！"_s, u"盒子"_s, false },
        { u"盒子"_s, QString(), u"盒子"_s, false },
        { u"架子"_s, u"已存在同名标签！"_s, u"盒子"_s, false },
        { u"瓶子"_s, QString(), u"瓶子"_s, true },
    };
    for (const Case &c : cases) {
        driver.click(u"editTitle"_s);
        driver.settle();
        ASSERT_TRUE(driver.alert().shown);
        QLineEdit *field = driver.find<QLineEdit>(u"alertField0"_s);
        ASSERT_TRUE(field);
        // The field comes filled with the present name, which would otherwise stay in front of the
        // typed text.
        field->clear();
        if (!c.typed.isEmpty())
            driver.type(u"alertField0"_s, c.typed);
        driver.pressAlertButton(u"确定"_s);
        driver.settle();
        EXPECT_EQ(label().labelName(), c.name) << c.typed.toStdString();
        EXPECT_EQ(QxUndo::canUndo(), c.step) << c.typed.toStdString();
        if (!c.toast.isEmpty()) {
            EXPECT_EQ(driver.toast(), c.toast) << c.typed.toStdString();
        }
        // Time for the message to go, so the next row does not read the toast of this one.
        driver.advance(3000);
    }
    EXPECT_EQ(driver.find<QPushButton>(u"editTitle"_s)->text(), u"瓶子"_s);
    driver.click(u"tool_undo"_s);
    driver.settle();
    EXPECT_EQ(driver.find<QPushButton>(u"editTitle"_s)->text(), u"盒子"_s);
}

} // namespace

// The tool bar follows the selection in a later turn. A click that comes in between still reaches the entry
// under the pointer: the entries that stay keep their buttons, which stay shown.
TEST_F(EditorScreen, AClickJustAfterTheSelectionChangesReachesTheToolBar)
{
    give();
    driver.click(u"insert_Rectangle"_s);
    driver.settle();
    ASSERT_EQ(created(), 1);
    QWidget *undo = driver.find(u"tool_undo"_s);
    ASSERT_TRUE(undo);
    // Worked out beforehand in window coordinates, so the click lands where the entry stood and
    // does not look the button up again.
    const QPoint point = undo->mapTo(&driver.window(), undo->rect().center());

    // No settle follows here on purpose. It would let the bar catch up with the empty selection,
    // and the click would no longer fall in between.
    label().deselectAllChildrenAndRedraw();
    driver.clickAt(point);
    driver.settle();
    EXPECT_EQ(created(), 0) << "the undo entry took the click";
    EXPECT_TRUE(driver.find(u"tool_label_p"_s)) << "and the bar shows the label's entries";
}
