/*
 * Tests the two kinds of progress message: the HUD, which holds back clicks and keys while it
 * shows, and the toast, which lets clicks through. QxProgress is called through static functions,
 * and the results are read from driver.hud(), driver.toast() and QxProView::shared(). Time moves
 * by driver.advance(), so limits are checked to the millisecond: still there one before, gone or
 * fading at the limit. Texts stay for 1000 ms plus 100 ms a character.
 */
#include "UiScreens.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxProView.h"
#include "base/ui/QxProgressView.h"
#include "support/ui/KsDriver.h"

#include <QPushButton>
#include <QShortcut>

#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// A window whose screen has one wide button across the band where the toast and the HUD's box appear.
class Progress : public ::testing::Test
{
protected:
    Progress()
    {
        auto *screen = new RecordingScreen(u"home"_s, nullptr);
        beneath = new QPushButton(u"beneath"_s, screen);
        beneath->setObjectName(u"beneath"_s);
        beneath->setGeometry(0, 20, 820, 300);
        QObject::connect(beneath, &QPushButton::clicked, [this] { ++clicks; });
        driver.window().setRootViewController(screen);
        driver.settle();
    }

    // The body of the destructor runs before the members are destroyed, so the HUD is dismissed
    // while the driver and its window still exist.
    ~Progress() override { QxProgress::dismiss(); }

    // Gives a null point when there is no toast, so call it only after settling a toast into view.
    QPoint toastCentre() const
    {
        QxProView *toast = QxProView::shared();
        return toast ? toast->boxGeometry().center() : QPoint();
    }

    KsDriver driver;
    QPushButton *beneath = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(Progress, ATwentyCharacterToastLastsThreeSecondsAndLetsClicksThrough)
{
    // The literal has 21 characters, and the cut drops its closing full stop. Twenty characters
    // make 1000 + 20 * 100 = 3000 ms.
    const QString twenty = u"打印机已连接，可以开始打印标签了，请稍候。"_s.left(20);
    ASSERT_EQ(twenty.size(), 20);
    QxProgress::showMark(twenty);
    driver.settle();
    ASSERT_EQ(driver.toast(), twenty);

    driver.clickAt(toastCentre());
    EXPECT_EQ(clicks, 1) << "the click under the toast reached the screen";

    driver.advance(2999);
    EXPECT_EQ(driver.toast(), twenty);
    EXPECT_FALSE(QxProView::shared()->isFading());
    driver.advance(1);
    EXPECT_TRUE(QxProView::shared()->isFading()) << "the toast starts to fade at 3 s";
    driver.advance(200);
    EXPECT_EQ(driver.toast(), QString());
    EXPECT_EQ(QxProView::shared(), nullptr);
}

TEST_F(Progress, ALoadHudBlocksClicksAndKeysUntilItHides)
{
    beneath->setFocus();
    QxProgress::showLoad(10);
    driver.settle();
    ASSERT_TRUE(driver.hud().shown);
    EXPECT_TRUE(driver.hud().spinning);

    int saves = 0;
    // The shortcut belongs to the window and not to the button, so it needs a check of its own: it
    // could fire even if the button received no key.
    auto *save = new QShortcut(QKeySequence::Save, beneath->window());
    QObject::connect(save, &QShortcut::activated, [&saves] { ++saves; });
    driver.click(u"beneath"_s);
    driver.press(Qt::Key_Space);
    driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(saves, 0) << "the screen's shortcuts wait too";

    driver.advance(9999);
    EXPECT_TRUE(driver.hud().shown);
    driver.advance(1);
    EXPECT_FALSE(driver.hud().shown);
    EXPECT_TRUE(beneath->hasFocus()) << "the focus comes back where it was";
    driver.click(u"beneath"_s);
    EXPECT_EQ(clicks, 1);
    driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
}

TEST_F(Progress, SelfHidingTimesFollowTheTextAndTheStoredLoadTimeout)
{
    struct Case
    {
        const char *what;
        std::function<void()> show;
        int hidesAfter;
    };
    // Each entry gives the exact moment of hiding. The two entries for an empty text make two
    // calls, because the second HUD takes its time from what the first one stored.
    const Case cases[] = {
        { "one character", [] { QxProgress::showSuccess(u"好"_s); }, 1100 },
        { "twenty characters", [] { QxProgress::showError(u"x"_s.repeated(20)); }, 3000 },
        { "plain load", [] { QxProgress::showLoad(); }, 1000 },
        { "negative load", [] { QxProgress::showLoad(-3); }, 1000 },
        // The time-out of the last load stays stored and times a HUD without text.
        { "empty after load 10",
            [] {
                QxProgress::showLoad(10);
                QxProgress::showSuccess({});
            },
            10000 },
        { "empty after plain load",
            [] {
                QxProgress::showLoad();
                QxProgress::showError({});
            },
            1000 },
    };
    for (const Case &c : cases) {
        c.show();
        driver.settle();
        ASSERT_TRUE(driver.hud().shown) << c.what;
        driver.advance(c.hidesAfter - 1);
        EXPECT_TRUE(driver.hud().shown) << c.what;
        driver.advance(1);
        EXPECT_FALSE(driver.hud().shown) << c.what;
    }
    // A plain load stores 0 as its time-out although its HUD stays for 1000 ms, so 0 stands for
    // that default and not for hiding at once.
    QxProgress::showLoad();
    EXPECT_EQ(QxProgress::loadTimeout(), 0.0);
}

TEST_F(Progress, AStateHudStaysUntilReplacedOrDismissed)
{
    // The load's 10 s must not carry over to the state HUD that replaces it; the 60 s below go far
    // past them.
    QxProgress::showLoad(10);
    QxProgress::showState(u"正在连接打印机"_s);
    driver.advance(60000);
    EXPECT_TRUE(driver.hud().shown);
    EXPECT_TRUE(driver.hud().spinning);
    EXPECT_EQ(driver.hud().text, u"正在连接打印机"_s);

    QxProgress::showSuccess(u"连接成功"_s);
    driver.settle();
    EXPECT_EQ(driver.hud().mark, QxProgressView::Mark::Success);
    EXPECT_FALSE(driver.hud().spinning);
    driver.advance(1400);
    EXPECT_FALSE(driver.hud().shown);

    QxProgress::showState(u"读取中"_s);
    // One call does both: it takes the state HUD away and shows its text as a toast.
    QxProgress::showMarkWithDismiss(u"读取失败"_s);
    driver.settle();
    EXPECT_FALSE(driver.hud().shown);
    EXPECT_EQ(driver.toast(), u"读取失败"_s);
}

TEST_F(Progress, ANewToastReplacesTheTextAndStartsItsTimeAgainEvenWhileTheOldOneFades)
{
    QxProgress::showMark(u"一"_s);
    driver.advance(1000);
    QxProgress::showMark(u"第二个"_s);
    driver.advance(1000);
    EXPECT_EQ(driver.toast(), u"第二个"_s) << "1.3 s from the second show";

    // The second text has three characters and lasts 1300 ms. With the 1000 ms already gone, these
    // 350 end 50 ms into the fade.
    driver.advance(300 + 50);
    ASSERT_TRUE(QxProView::shared()->isFading());
    QxProgress::showMark(u"第三个提示"_s);
    // This is longer than the 200 ms fade, so a fade that went on would have removed the new toast
    // by now. Five characters last 1500 ms: these 400, then 1100, then 200 for the new fade.
    driver.advance(400);
    EXPECT_EQ(driver.toast(), u"第三个提示"_s) << "the fade stopped instead of taking the new toast along";
    EXPECT_DOUBLE_EQ(QxProView::shared()->opacity(), 1.0);
    driver.advance(1100 + 200);
    EXPECT_EQ(driver.toast(), QString());
}

TEST_F(Progress, TheHudAndTheToastComeFromOtherThreadsInCallOrder)
{
    // The order shows in the result: had dismiss() been handled before showState(), the HUD would
    // still be up. It takes the HUD away but leaves the toast.
    std::thread worker([] {
        QxProgress::showState(u"正在打印"_s);
        QxProgress::showMark(u"第1页"_s);
        QxProgress::dismiss();
    });
    // Joining first makes sure all three calls have been made before the driver settles and the
    // results are read.
    worker.join();
    driver.settle();
    EXPECT_FALSE(driver.hud().shown);
    EXPECT_EQ(driver.toast(), u"第1页"_s);
}
