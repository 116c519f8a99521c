/*
 * Drives alerts and action sheets as a user would, by keys, typing and clicks, and checks what is
 * shown, where the focus is and which handler runs. A screen asks for an alert, the window's sheet
 * host shows it in a later turn of the event loop, and driver.settle() lets that turn pass, so it
 * has to come between asking and looking. Buttons are named alertButton0, alertButton1 and so on
 * in the order of the actions, with Cancel at 0 where there is one, and text fields alertField0
 * and alertField1.
 */
#include "UiScreens.h"
#include "base/ui/QxAlertSheet.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxSheetHost.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Alerts : public ::testing::Test
{
protected:
    Alerts()
    {
        screen = new RecordingScreen(u"home"_s, nullptr);
        driver.window().setRootViewController(screen);
        driver.settle();
    }

    QString focusName() const
    {
        QWidget *focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    }

    KsDriver driver;
    RecordingScreen *screen = nullptr;
    // Handlers append a word here, so the list shows which of them ran and in what order.
    QStringList ran;
};

} // namespace

TEST_F(Alerts, AnAlertComesUpInALaterTurnAndEnterPressesItsOnlyButton)
{
    screen->showAlertViewWithTitle(u"提示"_s, u"已经将字体文件复制到本地Font目录下"_s, u"知道了"_s);
    // The call has only asked for the alert; it comes up once the event loop runs.
    EXPECT_FALSE(driver.alert().shown);
    driver.settle();
    const KsDriver::Alert alert = driver.alert();
    ASSERT_TRUE(alert.shown);
    EXPECT_EQ(alert.title, u"提示"_s);
    EXPECT_EQ(alert.message, u"已经将字体文件复制到本地Font目录下"_s);
    EXPECT_THAT(alert.buttons, ElementsAre(u"知道了"_s));

    driver.press(Qt::Key_Return);
    driver.settle();
    EXPECT_FALSE(driver.alert().shown);
}

TEST_F(Alerts, EscRunsTheCancelHandlerEnterTheDefaultAndTabStaysInTheAlert)
{
    const auto show = [this] {
        screen->showAlertViewWithTitle(
            u"Delete"_s, u"Delete the label?"_s, u"Cancel"_s, [this] { ran.append(u"cancel"_s); }, u"Delete"_s,
            [this] { ran.append(u"delete"_s); });
        driver.settle();
    };
    show();
    driver.press(Qt::Key_Escape);
    show();
    // Key_Enter is the key on the number pad, Key_Return the one on the main keyboard.
    driver.press(Qt::Key_Enter);
    driver.settle();
    EXPECT_THAT(ran, ElementsAre(u"cancel"_s, u"delete"_s));
    EXPECT_EQ(driver.screen(), screen) << "Esc closed the alert and left the screen where it was";

    show();
    QStringList visited;
    // The name is read before Tab is pressed, so the first entry is the initial focus, the Delete
    // button. Four presses lead from 1 over 0, 1 and 0 back to 1. The fifth, after the loop, lands
    // on button 0, and Return then runs Cancel instead of the default.
    for (int i = 0; i < 4; ++i) {
        visited.append(focusName());
        driver.press(Qt::Key_Tab);
    }
    EXPECT_THAT(visited, ElementsAre(u"alertButton1"_s, u"alertButton0"_s, u"alertButton1"_s, u"alertButton0"_s));
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_Return);
    driver.settle();
    EXPECT_EQ(ran.last(), u"cancel"_s) << "Enter presses the focused button";
}

TEST_F(Alerts, ATextAlertHandsOverWhatWasTypedAndCanMaskOrRestrictIt)
{
    // The start value tells a handler that did not run from one that was called with an empty
    // text.
    QString got = u"untouched"_s;
    screen->showAlertViewWithTitle(u"Rename"_s, QString(), u"Shelf"_s, u"Name"_s, QxKeyboardType::Default, u"Cancel"_s,
        u"OK"_s, [&](const QString &text) { got = text; });
    driver.settle();
    auto *sheet = qobject_cast<QxAlertSheet *>(driver.window().sheetHost()->currentSheet());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->alert().actions[1].style, QxAlertAction::Style::Destructive);
    EXPECT_EQ(focusName(), u"alertField0"_s) << "the field takes the keyboard first";
    driver.type(u"alertField0"_s, u" 12"_s);
    driver.press(Qt::Key_Return);
    driver.settle();
    EXPECT_EQ(got, u"Shelf 12"_s);

    // The handler gets both texts in the order of the fields, and the bar between them shows where
    // one ends.
    screen->showAlertViewWithTitle(u"Sign in"_s, QString(), QString(), u"Copies"_s, QxKeyboardType::NumberPad,
        QString(), u"Password"_s, QxKeyboardType::Password, u"Cancel"_s, u"OK"_s,
        [&](const QString &a, const QString &b) { got = a + u'|' + b; });
    driver.settle();
    driver.type(u"alertField0"_s, u"3a4"_s);
    driver.type(u"alertField1"_s, u"密码"_s);
    EXPECT_EQ(driver.find<QLineEdit>(u"alertField1"_s)->echoMode(), QLineEdit::Password);
    driver.pressAlertButton(u"OK"_s);
    driver.settle();
    EXPECT_EQ(got, u"34|密码"_s) << "the number pad let no letter through";

    got = u"untouched"_s;
    screen->showAlertViewWithTitle(u"Rename"_s, QString(), u"x"_s, QString(), QxKeyboardType::Default, u"Cancel"_s,
        u"OK"_s, [&](const QString &text) { got = text; });
    driver.settle();
    driver.pressAlertButton(u"Cancel"_s);
    driver.settle();
    EXPECT_EQ(got, u"untouched"_s);
}

TEST_F(Alerts, AnActionSheetListsCancelFirstAndRunsOnlyTheChosenHandler)
{
    // The text is captured by value because the handler runs long after note() has returned.
    const auto note = [this](const QString &what) { return [this, what] { ran.append(what); }; };
    screen->showActionSheetWithTitle(u"Share"_s, QString(), u"Cancel"_s, u"A"_s, note(u"A"_s), u"B"_s, note(u"B"_s),
        u"C"_s, note(u"C"_s), u"D"_s, note(u"D"_s));
    driver.settle();
    ASSERT_TRUE(driver.alert().actionSheet);
    EXPECT_THAT(driver.alert().buttons, ElementsAre(u"Cancel"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s));
    driver.pressAlertButton(u"C"_s);
    driver.settle();
    EXPECT_THAT(ran, ElementsAre(u"C"_s));

    screen->showActionSheetWithTitle(QString(), QString(), u"Cancel"_s, u"A"_s, note(u"A"_s), u"B"_s, note(u"B"_s));
    driver.settle();
    // This point is near the window's top left corner, outside the sheet. The list still holds
    // just the C from the first sheet afterwards, so neither A nor B ran.
    driver.clickAt(QPoint(10, 10));
    driver.settle();
    EXPECT_FALSE(driver.alert().shown) << "a click beside an action sheet cancels it";
    EXPECT_THAT(ran, ElementsAre(u"C"_s));
}

TEST_F(Alerts, TheWindowShowsOneSheetAtATime)
{
    screen->showAlertViewWithTitle(
        u"First"_s, QString(), u"Cancel"_s, [this] { ran.append(u"first"_s); }, u"OK"_s,
        [this] { ran.append(u"first ok"_s); });
    // Both calls come before the event loop runs, and the later one wins. findChildren also
    // returns hidden widgets, so a size of 1 means that no first sheet is left behind the second.
    screen->showAlertViewWithTitle(u"Second"_s, QString(), u"OK"_s);
    driver.settle();
    EXPECT_EQ(driver.alert().title, u"Second"_s);
    EXPECT_EQ(driver.window().sheetHost()->findChildren<QxSheet *>().size(), 1);
    EXPECT_THAT(ran, IsEmpty()) << "the replaced alert ran no handler";
    driver.pressAlertButton(u"OK"_s);
    driver.settle();
    EXPECT_FALSE(driver.alert().shown);
}

TEST_F(Alerts, AnActionSheetTakesTheKeyboardAtItsFirstChoiceAndTabFollowsTheEye)
{
    screen->showAlertViewWithTitle(
        u"Rename"_s, QString(), u"x"_s, QString(), QxKeyboardType::Default, u"Cancel"_s, u"OK"_s, {});
    // This replaces the text alert asked for just before, so the focus must not end up in that
    // alert's field. Cancel has index 0 but comes last in the Tab order: 1, 2, 0, then 1 again.
    screen->showActionSheetWithTitle(QString(), QString(), u"Cancel"_s, u"A"_s, {}, u"B"_s, {});
    driver.settle();
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        visited.append(focusName());
        driver.press(Qt::Key_Tab);
    }
    EXPECT_THAT(visited, ElementsAre(u"alertButton1"_s, u"alertButton2"_s, u"alertButton0"_s, u"alertButton1"_s));
}

TEST_F(Alerts, TheScreensShortcutsWaitWhileAnAlertIsUpButItsFieldKeepsItsOwnKeys)
{
    int saves = 0;
    auto *save = new QShortcut(QKeySequence::Save, &driver.window());
    QObject::connect(save, &QShortcut::activated, [&saves] { ++saves; });
    int selectAlls = 0;
    auto *selectAll = new QShortcut(QKeySequence::SelectAll, &driver.window());
    QObject::connect(selectAll, &QShortcut::activated, [&selectAlls] { ++selectAlls; });
    screen->showAlertViewWithTitle(u"Rename"_s, QString(), u"Shelf 12"_s, QString(), QxKeyboardType::Default,
        u"Cancel"_s, u"OK"_s, [this](const QString &text) { ran.append(text); });
    driver.settle();

    driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 0);
    // End drops a selection the field may have had from the start, so the selected text checked
    // below comes from Ctrl+A.
    driver.press(Qt::Key_End);
    driver.press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectAlls, 0);
    EXPECT_EQ(driver.find<QLineEdit>(u"alertField0"_s)->selectedText(), u"Shelf 12"_s) << "the field selected all";
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 0) << "nor on the alert's buttons";

    driver.press(Qt::Key_Escape);
    driver.settle();
    EXPECT_FALSE(driver.alert().shown);
    // The same keys count once the alert is closed, which shows that the zeros above came from the
    // alert and not from a dead shortcut.
    driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
}

TEST_F(Alerts, ALongButtonTitleIsShownWholeInTheNarrowestWindow)
{
    driver.window().resize(400, 640);
    driver.settle();
    const QStringList titles { u"Save the label as a new template in the cloud library for everyone"_s,
        u"将标签另存为云端模板库中的新模板，供所有同事使用"_s };
    for (const bool sheet : { false, true }) {
        if (sheet)
            screen->showActionSheetWithTitle(
                QString(), QString(), u"Cancel"_s, titles[0], {}, titles[1], [this] { ran.append(u"chosen"_s); });
        else
            screen->showAlertViewWithTitle(u"Template"_s, QString(), u"Cancel"_s, {}, titles[0], {}, titles[1],
                [this] { ran.append(u"chosen"_s); });
        driver.settle();
        EXPECT_THAT(driver.alert().buttons, ElementsAre(u"Cancel"_s, titles[0], titles[1]));
        for (const QPushButton *button : driver.window().findChildren<QPushButton *>()) {
            // The search covers the whole window and hidden buttons too; the name prefix picks out
            // those of the alert.
            if (!button->isVisible() || !button->objectName().startsWith(u"alertButton"_s))
                continue;
            // A button narrower than its size hint would cut off part of its title.
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->accessibleName().toStdString();
            // The right edge is taken in window coordinates. bottomRight().x() is the width less
            // 1, so a button flush with the edge of the 400 wide window gives 399.
            EXPECT_LE(button->mapTo(&driver.window(), button->rect().bottomRight()).x(), 400);
        }
        driver.pressAlertButton(titles[1]);
        driver.settle();
        EXPECT_FALSE(driver.alert().shown);
    }
    EXPECT_THAT(ran, ElementsAre(u"chosen"_s, u"chosen"_s));
}
