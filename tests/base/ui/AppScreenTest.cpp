/*
 * Checks what app screens do by themselves: hear notifications, show alerts for received files,
 * carry a back button and clear their print panel flag. Each test starts with a list screen as the
 * root of the driver's window and the language set to zh-Hans. Notifications are queued, and
 * navigation takes effect over later turns of the event loop, so driver.settle() stands between an
 * action and most of the checks on it.
 */
#include "UiScreens.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationBar.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxNavigationItem.h"
#include "support/ui/KsDriver.h"

#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

class AppScreens : public ::testing::Test
{
protected:
    // The language is set before the first screen is built, so that screen starts out in Chinese.
    AppScreens()
    {
        QxLanguage::setLanguage(u"zh-Hans"_s);
        list = new CountingAppScreen(u"list"_s);
        driver.window().setRootViewController(list);
        driver.settle();
    }

    // The language is kept outside the fixture and would otherwise carry over into later tests of
    // the same process.
    ~AppScreens() override { QxLanguage::setLanguage(QString()); }

    static void post(QLatin1StringView name) { QxNotificationCenter::defaultCenter().postQueued(name); }

    KsDriver driver;
    CountingAppScreen *list = nullptr;
};

} // namespace

TEST_F(AppScreens, ACoveredScreenGetsTheLoginButNoReceivedFileAlert)
{
    list->pushViewController(new OtherAppScreen(u"detail"_s));
    driver.settle();
    auto *detail = qobject_cast<CountingAppScreen *>(driver.screen());
    ASSERT_TRUE(detail);

    post(kLoginNotification);
    post(kDidRevicedImageNotification);
    driver.settle();
    EXPECT_EQ(list->logins, 1);
    EXPECT_EQ(detail->logins, 1);
    EXPECT_EQ(list->pictures, 0) << "the covered screen does not hear received files";
    EXPECT_EQ(detail->pictures, 1);
    EXPECT_FALSE(driver.alert().shown) << "a received picture shows no alert";

    post(kDidRevicedFontNotification);
    driver.settle();
    EXPECT_EQ(driver.alert().message, u"已经将字体文件复制到本地Font目录下"_s);
    driver.pressAlertButton(u"知道了"_s);
    driver.settle();
    EXPECT_FALSE(driver.alert().shown) << "exactly one alert, from the visible screen";
}

TEST_F(AppScreens, TheReceivedFileAlertsSpeakTheChosenLanguage)
{
    // The list screen was built under zh-Hans, so English alerts show that their texts were not
    // fixed at that time.
    QxLanguage::setLanguage(u"en"_s);
    const std::pair<QLatin1StringView, QString> cases[] = {
        { kDidRevicedExcelNotification, u"The Excel file was copied to the Data folder"_s },
        { kDidRevicedFontNotification, u"The font file was copied to the Font folder"_s },
        { kDidRevicedLabelNotification, u"The label file was copied to the Local folder"_s },
    };
    for (const auto &[name, message] : cases) {
        post(name);
        driver.settle();
        const KsDriver::Alert alert = driver.alert();
        EXPECT_EQ(alert.title, u"Notice"_s);
        EXPECT_EQ(alert.message, message);
        EXPECT_THAT(alert.buttons, ElementsAre(u"Got it"_s));
        // Closes this alert, so that the next round cannot read it in place of its own.
        driver.press(Qt::Key_Escape);
        driver.settle();
    }
}

TEST_F(AppScreens, EveryScreenGetsTheBackButtonUnlessItDeclinesAndTheBarStaysShown)
{
    list->pushViewController(new OtherAppScreen(u"detail"_s));
    driver.settle();
    auto *back = driver.find<QPushButton>(u"backButton"_s);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text(), u"返回"_s);
    // Hidden here to see pop() bring the bar back. The check comes before settle(), so this has to
    // happen within the call itself.
    driver.window().navigationController()->setNavigationBarHidden(true);
    driver.screen()->pop();
    EXPECT_FALSE(driver.window().navigationController()->isNavigationBarHidden());
    driver.settle();

    auto *plain = new ScreenWithoutBack;
    list->pushViewController(plain);
    driver.settle();
    EXPECT_FALSE(driver.find(u"backButton"_s));
    EXPECT_TRUE(driver.find(u"navigationBackButton"_s)) << "the bar's own button, until it has disappeared";
    // Going one screen deeper and back makes the plain screen disappear once, and after that the
    // bar's own button is hidden as well.
    plain->pushViewController(new CountingAppScreen(u"deeper"_s));
    driver.settle();
    driver.back();
    driver.settle();
    EXPECT_EQ(driver.screen(), plain);
    EXPECT_TRUE(plain->navigationItem()->hidesBackButton());
    EXPECT_FALSE(driver.find(u"navigationBackButton"_s));
}

TEST_F(AppScreens, ThePrintPanelFlagIsClearedOnceTheScreenHasAppeared)
{
    list->pushViewController(new OtherAppScreen(u"detail"_s));
    driver.settle();
    // Set while the list is covered; going back makes the list appear, which clears the flag.
    list->setShouldShowPrintLabelView(true);
    driver.back();
    driver.settle();
    EXPECT_FALSE(list->shouldShowPrintLabelView());
}

TEST_F(AppScreens, CleanStopsTheLifeLongNotifications)
{
    // The list is still the root screen, so the count of 0 comes from teardown() and not from the
    // screen having left the window.
    list->teardown();
    post(kLoginNotification);
    driver.settle();
    EXPECT_EQ(list->logins, 0);
}
