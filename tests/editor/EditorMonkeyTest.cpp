/*
 * Drives the label editor through its window with pseudo-random clicks, drags, keys and alert
 * answers, then undoes the whole history and expects an empty label. The fixture puts an editor
 * with a fresh label on a root screen, and the long random loop pushes another whenever an action
 * has led away from it. The driver settles after the actions, so the next one meets widgets that
 * have caught up. A second test drags one of fifty elements with hand-made mouse events.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxUndo.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "document/view/KsLabelView.h"
#include "editor/screen/KsCreateLabelHelper.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "editor/screen/KsEditorRoutes.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QThreadPool>
#include <QtTest/qtest_widgets.h>

#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// The entries a monkey may press: all but those that open the system's file dialog.
const QStringList entries { u"tool_delete"_s, u"tool_rotate"_s, u"tool_move"_s, u"tool_print"_s, u"tool_object_p"_s,
    u"tool_label_p"_s, u"tool_minus"_s, u"tool_add"_s, u"tool_undo"_s, u"tool_redo"_s, u"tool_copy"_s, u"tool_single"_s,
    u"tool_multiple"_s, u"tool_lock"_s, u"tool_unlock"_s, u"insert_Text"_s, u"insert_Barcode"_s, u"insert_QRCode"_s,
    u"insert_Line"_s, u"insert_Rectangle"_s, u"insert_Table"_s, u"insert_Number"_s, u"insert_Time"_s, u"insert_Scan"_s,
    u"editSave"_s, u"editBack"_s, u"editTitle"_s, u"editDone"_s, u"propertyClose"_s, u"createLabelCreate"_s,
    u"createLabelBack"_s };

const int keys[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete, Qt::Key_A, Qt::Key_7,
    Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return };

class EditorMonkey : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QxLanguage::setLanguage(u"zh-Hans"_s);
        root = new KsBaseViewController;
        driver.window().setRootViewController(root);
        driver.settle();
        openEditor();
    }
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        driver.settle();
        KsCreateLabelHelper::didShowLabelHandler({}, {}, {});
        QxLanguage::setLanguage(QString());
    }

    // Serves the set-up and the way back after the monkey has left the editor. It replaces the
    // editor pointer, so a label or canvas fetched before the call belongs to the earlier editor.
    void openEditor()
    {
        editor = new KsEditLabelViewController;
        root->pushViewController(editor);
        driver.settle();
        editor->createLabelWithName(u"猴子"_s, 60, 40, 2, 0);
        driver.settle();
    }

    void drag(std::mt19937 &random)
    {
        QWidget *canvas = editor->labelEditor()->labelView()->viewport();
        // A distribution whose upper end lies below its lower one is undefined, so the upper end
        // is at least 1; a canvas of width 0 would otherwise ask for 0 to -1.
        std::uniform_int_distribution<int> x(0, std::max(1, canvas->width() - 1));
        std::uniform_int_distribution<int> y(0, std::max(1, canvas->height() - 1));
        QPoint at(x(random), y(random));
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        for (int step = 0; step < 4; ++step) {
            // The remainder is at most 29, so a step moves between -15 and 14 pixels on either
            // axis; a draw of 47 gives 47 % 30 - 15 = 2. The path may leave the canvas.
            at += QPoint(x(random) % 30 - 15, y(random) % 30 - 15);
            // A move has no button of its own. The held one goes into the buttons argument,
            // without which the event would read as a hover.
            QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(canvas, &move);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    }

    KsDriver driver;
    KsBaseViewController *root = nullptr;
    // Turns null by itself once the editor is deleted, hence the null checks before its use.
    QPointer<KsEditLabelViewController> editor;
};

TEST_F(EditorMonkey, ThousandsOfRandomActionsFromAFixedSeed)
{
    std::mt19937 random(20261229);
    // Without an alert, 0 to 4 clicks an entry, 5 to 7 drags and 8 or 9 presses a key: about 50,
    // 30 and 20 percent.
    std::uniform_int_distribution<int> kind(0, 9);
    for (int action = 0; action < 2500; ++action) {
        // Away from the editor, an open alert is answered with its first button before a new
        // editor is pushed. Such a turn still counts towards the 2500.
        if (!editor || driver.screen() != editor.data()) {
            if (driver.alert().shown)
                driver.pressAlertButton(driver.alert().buttons.value(0));
            driver.settle();
            if (!editor || driver.screen() != editor.data())
                openEditor();
            continue;
        }
        const KsDriver::Alert alert = driver.alert();
        if (alert.shown && !alert.buttons.isEmpty()) {
            if (!alert.fields.isEmpty() && random() % 2)
                driver.type(u"alertField0"_s, u"7"_s);
            driver.pressAlertButton(alert.buttons.value(int(random() % alert.buttons.size())));
        } else if (const int k = kind(random); k < 5) {
            const QString &name = entries.at(int(random() % entries.size()));
            if (driver.find(name))
                driver.click(name);
        } else if (k < 8) {
            drag(random);
        } else {
            const int key = keys[random() % std::size(keys)];
            driver.press(key, random() % 4 == 0 ? Qt::ControlModifier : Qt::NoModifier);
        }
        driver.settle();
        if (action % 50 == 0) {
            QThreadPool::globalInstance()->waitForDone();
            driver.advance(3000);
        }
    }
    // The editor is still whole: its label draws and its history undoes to the start.
    if (editor && editor->editLabel()) {
        while (QxUndo::canUndo()) {
            QxUndo::undo();
            driver.settle();
        }
        EXPECT_TRUE(editor->editLabel()->createdElements().isEmpty());
    }
}

// A drag on a label of 50 elements takes the selected one along (kesto-bench drag times its frames).
TEST_F(EditorMonkey, ADragOnFiftyElementsMovesTheSelectedOne)
{
    const KsClassType kinds[]
        = { KsClassType::Text, KsClassType::Barcode, KsClassType::QRCode, KsClassType::Rectangle, KsClassType::Line };
    for (int index = 0; index < 50; ++index)
        editor->editLabel()->createChild(kinds[index % std::size(kinds)], QString());
    driver.settle();
    KsLabelView *view = editor->labelEditor()->labelView();
    QWidget *canvas = view->viewport();
    KsRectObject *moved = editor->editLabel()->selectedChildren().value(0);
    ASSERT_TRUE(moved);
    const KsRect start = moved->rect();
    // The middle of the selected element, on screen.
    const double scale = canvas->width() / editor->editLabel()->labelWidth();
    // The scale is pixels per label unit. On a canvas 600 pixels wide the 60 wide label gives 10,
    // so an element at x 5 with width 20 is pressed at (5 + 10) * 10 = 150.
    QPoint at(int((start.x + start.width / 2) * scale), int((start.y + start.height / 2) * scale));
    at = canvas->mapFrom(view, view->viewport()->mapTo(view, at));
    QTest::mousePress(canvas, Qt::LeftButton, {}, at);
    // Odd steps go 3 right and even ones 2 left, all of them 1 down. The jitter does not cancel
    // out: 40 steps end 20 * 3 - 20 * 2 = 20 pixels right and 40 down.
    for (int step = 1; step <= 40; ++step) {
        const QPoint next = at + QPoint(step % 2 ? 3 : -2, 1);
        QMouseEvent move(QEvent::MouseMove, next, canvas->mapToGlobal(next), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
        at = next;
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    EXPECT_NE(moved->rect(), start) << "the drag moved the element";
}

} // namespace
