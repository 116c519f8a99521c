/*
 * Tests the screen stack of the main window: pushing, popping, presenting, and the hooks that
 * screens get on the way. The fixture installs a root screen that writes its hooks to a shared
 * log, and tests compare that log or the top of the stack after an action. A push takes effect in
 * a later turn of the event loop, so a settle has to come between it and a check of its result.
 * Screens given a null log stay out of the record.
 */
#include "UiScreens.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationBar.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxNavigationItem.h"
#include "support/ui/KsDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Navigation : public ::testing::Test
{
protected:
    Navigation()
    {
        // The screen gets the address of the log, so the log has to live at least as long as the
        // screen.
        home = new RecordingScreen(u"home"_s, &log);
        home->navigationItem()->setTitle(u"Home"_s);
        driver.window().setRootViewController(home);
        driver.settle();
        // Drops the hooks of the root's own start, so that a test sees just what it caused itself.
        log.clear();
    }

    QxNavigationController *stack() const { return driver.window().navigationController(); }

    // Declared first, so that the screens that write to it at teardown go before it.
    QStringList log;
    KsDriver driver;
    // A plain pointer that the fixture does not delete; the window takes the screen over as its
    // root.
    RecordingScreen *home = nullptr;
};

} // namespace

TEST_F(Navigation, APushIsQueuedAndTheHooksRunLeavingFirstThenComingInALaterTurn)
{
    // Has to be of another class than the root, because a push of the same class would be dropped.
    auto *next = new OtherScreen(u"next"_s, &log);
    home->pushViewController(next);
    EXPECT_EQ(stack()->topViewController(), home) << "not on the stack before a later turn";
    driver.settle();
    EXPECT_EQ(stack()->topViewController(), next);
    // The new screen loads before the old one hears that it leaves, and the old one is done
    // leaving before the new one appears.
    EXPECT_THAT(log,
        ElementsAre(u"next.load"_s, u"home.willDisappear"_s, u"home.didDisappear"_s, u"next.willAppear"_s,
            u"next.didAppear"_s));

    log.clear();
    driver.back();
    driver.settle();
    EXPECT_EQ(stack()->topViewController(), home);
    // On the way back the leaving screen is also cleaned, and that happens before the screen below
    // appears, so it can rely on the other having finished.
    EXPECT_THAT(log,
        ElementsAre(u"next.willDisappear"_s, u"next.didDisappear"_s, u"next.clean"_s, u"home.willAppear"_s,
            u"home.didAppear"_s));
}

TEST_F(Navigation, AScreenComingBackSeesWhatTheLeavingScreenStoredOnItsWayOut)
{
    // The leaving screen stores through a queued notification, as a save that completes later would.
    class Storing : public OtherScreen
    {
    public:
        using OtherScreen::OtherScreen;
        void viewWillDisappear() override
        {
            OtherScreen::viewWillDisappear();
            // Queued, so it is delivered after this hook has returned. If the screen below
            // appeared in the same turn, it would still read the old value.
            QxNotificationCenter::defaultCenter().postQueued(u"stored"_s, u"new name"_s);
        }
    };
    class Reading : public RecordingScreen
    {
    public:
        using RecordingScreen::RecordingScreen;
        void viewWillAppear() override
        {
            // Copies the value at the very moment of appearing. A notification that comes later
            // changes the stored text but not this copy, which is how the test tells the order.
            RecordingScreen::viewWillAppear();
            seen = stored;
        }
        QString stored;
        QString seen;
    };
    auto *reader = new Reading(u"reader"_s, &log);
    QxNotificationCenter::defaultCenter().observe(
        u"stored"_s, reader, [reader](const QVariant &value) { reader->stored = value.toString(); });
    // The reader replaces the fixture's root, so the test works with the reader from here on.
    driver.window().setRootViewController(reader);
    driver.settle();
    reader->pushViewController(new Storing(u"editor"_s, &log));
    driver.settle();
    // Clears what the first appearance left, so that the text checked below can only come from the
    // return.
    reader->seen.clear();

    driver.press(Qt::Key_Escape);
    driver.settle();
    EXPECT_EQ(reader->seen, u"new name"_s);
}

TEST_F(Navigation, APushOfTheTopScreensClassOrOfABaseClassOfItIsDropped)
{
    home->pushViewController(new OtherScreen(u"first"_s, &log));
    driver.settle();
    auto *top = stack()->topViewController();

    // One push onto the same top screen and whether it should get through.
    struct Case
    {
        const char *what;
        QxBaseViewController *pushed;
        bool goesOn;
    };
    // The order matters. The first two pushes are dropped and leave the top screen in place; the
    // subclass goes on and becomes the new top, so it has to come last.
    const Case cases[] = {
        { "same class", new OtherScreen(u"same"_s, nullptr), false },
        { "base class", new RecordingScreen(u"base"_s, nullptr), false },
        { "subclass", new DerivedOtherScreen(u"derived"_s, nullptr), true },
    };
    for (const Case &c : cases) {
        top->pushViewController(c.pushed);
        driver.settle();
        // The names differ exactly when another screen has come to the top, so this comparison
        // says whether the push went through.
        EXPECT_EQ(stack()->topViewController()->objectName() != top->objectName(), c.goesOn) << c.what;
    }
}

TEST_F(Navigation, ADoubleClickOnAPushButtonPushesOnce)
{
    auto *open = new QPushButton(u"Open"_s, home);
    open->setObjectName(u"openButton"_s);
    open->show();
    // Each click makes a new screen and asks for a push, so a double click can ask twice.
    QObject::connect(
        open, &QPushButton::clicked, home, [this] { home->pushViewController(new OtherScreen(u"detail"_s, &log)); });

    driver.doubleClick(u"openButton"_s);
    driver.settle();
    // The root and one detail screen; a third entry would mean that both pushes went through.
    EXPECT_EQ(stack()->viewControllers().size(), 2);
}

TEST_F(Navigation, EscGoesBackButNotPastTheRootAndEndsAPresentation)
{
    // The root has nothing below it, so the key must leave it alone.
    driver.press(Qt::Key_Escape);
    driver.settle();
    EXPECT_EQ(stack()->topViewController(), home);

    // A presented screen covers the stack instead of joining it, yet the same key has to end it.
    home->presentViewController(new OtherScreen(u"modal"_s, &log));
    driver.settle();
    EXPECT_EQ(driver.screen()->objectName(), u"modal"_s);
    EXPECT_TRUE(driver.find(u"navigationBackButton"_s)) << "a presented screen has a way back";
    EXPECT_FALSE(home->isAppeared()) << "the covered screen has disappeared";

    driver.press(Qt::Key_Escape);
    driver.settle();
    EXPECT_EQ(driver.screen(), home);
    EXPECT_TRUE(home->isAppeared());
    EXPECT_TRUE(driver.window().presentations().isEmpty());
}

TEST_F(Navigation, PopDropsTheFinishCompletionWhichOtherwiseFiresAsOftenAsAsked)
{
    int calls = 0;
    QVariant last;
    home->pushViewController(new OtherScreen(u"next"_s, &log));
    driver.settle();
    auto *next = stack()->topViewController();
    next->didFinishedCompletionHandler([&](const QVariant &object) {
        ++calls;
        last = object;
    });
    next->finishCompletion(42);
    // Without an argument the callback gets an invalid QVariant, which also replaces the 42 from
    // the call before.
    next->finishCompletion();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(last.isValid());
    // No settle runs between the pop and the next call, so the screen is used right after it left
    // the stack. The count stays at 2 because the pop has already dropped the callback.
    next->pop();
    next->finishCompletion(7);
    EXPECT_EQ(calls, 2);
}

TEST_F(Navigation, OnlyTheVisibleScreenHearsTheKeyboardWhichIsTheFocusOfATextField)
{
    auto *column = new QVBoxLayout(home);
    auto *field = new QLineEdit(home);
    field->setObjectName(u"nameField"_s);
    auto *button = new QPushButton(u"OK"_s, home);
    button->setObjectName(u"okButton"_s);
    column->addWidget(field);
    column->addWidget(button);
    driver.settle();

    driver.click(u"nameField"_s);
    EXPECT_THAT(log, ElementsAre(u"home.keyboardWillAppear"_s));
    EXPECT_TRUE(home->isShowKeyboard());
    // The height is 40 percent of the window but at least 251: a window 600 high gives 240 and so
    // 251, one 900 high gives 360.
    EXPECT_EQ(home->keyboardRect().height(), std::max(251.0, 0.4 * driver.window().height()));
    EXPECT_EQ(home->keyboardRect().bottom(), driver.window().height());
    // Moving the focus from the field to a button counts as the keyboard going away.
    driver.click(u"okButton"_s);
    EXPECT_THAT(log, ElementsAre(u"home.keyboardWillAppear"_s, u"home.keyboardWillDisappear"_s));
    EXPECT_FALSE(home->isShowKeyboard());

    home->pushViewController(new OtherScreen(u"cover"_s, nullptr));
    driver.settle();
    // The push has logged the hooks of the leaving root; without clearing they would hide the
    // result.
    log.clear();
    // The focus enters and leaves the field as before, but now on a screen that another one
    // covers.
    field->setFocus();
    button->setFocus();
    EXPECT_THAT(log, IsEmpty()) << "a covered screen hears no keyboard";
}

TEST_F(Navigation, AWindowResizeRunsTheThreeRotationHooksOnceInOrder)
{
    driver.window().resize(1400, 900);
    // A second resize before the settle; the hooks must run once for both, not once for each.
    driver.window().resize(1400, 910);
    driver.settle();
    EXPECT_THAT(log, ElementsAre(u"home.beforeRotate"_s, u"home.whenRotate"_s, u"home.afterRotate"_s));
    // The window is now wider than high, 1400 to 910, so the screen does not count as vertical.
    EXPECT_FALSE(home->isViewVertical());
    EXPECT_EQ(home->navBarRect().width(), 1400);
    EXPECT_EQ(home->navBarRect().y(), 0);
    EXPECT_EQ(home->supportedInterfaceOrientations(), 2);
}

TEST_F(Navigation, ObserversLastUntilRemovedAndTheLanguageHookUntilTeardown)
{
    int heard = 0;
    home->addNotificationCenter(u"ping"_s, [&](const QVariant &) { ++heard; });
    QxNotificationCenter::defaultCenter().post(u"ping"_s);
    home->removeNotificationCenter(u"ping"_s);
    // Removing a name that was never observed must do no harm.
    home->removeNotificationCenter(u"never observed"_s);
    QxNotificationCenter::defaultCenter().post(u"ping"_s);
    // Of the two posts only the one before the removal was heard.
    EXPECT_EQ(heard, 1);

    // The test registers nothing for these two names; the screen listens to them by itself.
    QxNotificationCenter::defaultCenter().post(kChangedLanguageNotification);
    QxNotificationCenter::defaultCenter().post(u"kChangedNetworkNotification"_s);
    EXPECT_THAT(log, ElementsAre(u"home.languageDidChanged"_s, u"home.networkDidChanged"_s));
    log.clear();
    // Ends the screen's own listening too, so the post after it must leave just the clean entry in
    // the log.
    home->teardown();
    QxNotificationCenter::defaultCenter().post(kChangedLanguageNotification);
    EXPECT_THAT(log, ElementsAre(u"home.clean"_s));
}

TEST_F(Navigation, EnterPressesTheFocusedButtonOfAScreenButNotFromAField)
{
    auto *column = new QVBoxLayout(home);
    auto *button = new QPushButton(u"Go"_s);
    column->addWidget(button);
    auto *field = new QLineEdit;
    column->addWidget(field);
    driver.settle();
    int pressed = 0;
    // Counts the clicks, which is what a press by key has to cause as well.
    QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });

    button->setFocus();
    driver.press(Qt::Key_Return);
    // Return on the main block and Enter on the number pad are two different keys, so both are
    // tried.
    driver.press(Qt::Key_Enter);
    EXPECT_EQ(pressed, 2);
    // The button still exists and had the focus last, so this shows that the key goes by the
    // current focus and not by an earlier one.
    field->setFocus();
    driver.press(Qt::Key_Return);
    EXPECT_EQ(pressed, 2) << "Enter in a field presses no button";
}

TEST_F(Navigation, TheBarShowsTheTopScreensTitleAndActions)
{
    auto *next = new OtherScreen(u"next"_s, &log);
    next->navigationItem()->setTitle(u"Printer"_s);
    auto *save = new QAction(u"Save"_s);
    // The driver finds the bar's button by this name, so it has to carry over from the action.
    save->setObjectName(u"saveButton"_s);
    int saved = 0;
    QObject::connect(save, &QAction::triggered, [&] { ++saved; });
    next->navigationItem()->setRightBarButtonItem(save);
    home->pushViewController(next);
    driver.settle();

    EXPECT_EQ(driver.title(), u"Printer"_s);
    EXPECT_TRUE(driver.find(u"navigationBackButton"_s));
    driver.click(u"saveButton"_s);
    EXPECT_EQ(saved, 1);
    // Added while the screen is already showing, so the bar has to swap its buttons at once,
    // without another push.
    next->addCustomBackButton(u"Back"_s);
    EXPECT_FALSE(driver.find(u"navigationBackButton"_s)) << "the screen's own button stands in its place";
    // The screen's own button has to lead back as well, here without a handler from the test.
    driver.click(u"backButton"_s);
    driver.settle();
    EXPECT_EQ(driver.title(), u"Home"_s);
    EXPECT_FALSE(driver.find(u"navigationBackButton"_s)) << "no way back from the root";
}
