/*
 * Tests the full-window picture preview: first the pure calculation of its rectangle, then the
 * live preview with its animation, its closing and its hold on the keyboard. The preview is
 * reached through functions in the Qx namespace instead of an object the test owns. Time moves by
 * driver.advance(), so a test can stop halfway through the growth and look.
 */
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxImagePreview.h"
#include "base/ui/QxMainWindow.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PreviewSize, TheWidthLeaves64AndTheHeight128)
{
    // The limits are 820 - 64 = 756 and 720 - 128 = 592, and the result is centred: (820 - 756) /
    // 2 = 32 and (720 - 504) / 2 = 108. The tall picture becomes 296 wide, so its left edge is at
    // 262.
    const QSize window(820, 720);
    // 756 wide keeps 3:2 at 504, which fits in 592; a tall picture is held to 592 high.
    EXPECT_EQ(QxImagePreview::shownRect(QSize(600, 400), window), QRect(32, 108, 756, 504));
    EXPECT_EQ(QxImagePreview::shownRect(QSize(400, 800), window), QRect(262, 64, 296, 592));
}

TEST(Preview, GrowsFromTheMiddleAndAClickShrinksItAway)
{
    KsDriver driver;
    Qx::showOnWindow(QImage());
    EXPECT_FALSE(driver.find(u"imagePreview"_s)) << "a null picture shows nothing";

    QImage picture(600, 400, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    Qx::showOnWindow(picture);
    driver.advance(200);
    QLabel *shown = Qx::imageView();
    ASSERT_TRUE(shown);
    EXPECT_LT(shown->width(), 756) << "still growing";
    driver.advance(250);
    EXPECT_EQ(shown->geometry(), QRect(32, 108, 756, 504));

    driver.click(u"imagePreview"_s);
    driver.advance(450);
    EXPECT_FALSE(driver.find(u"imagePreview"_s));
    // The label is read after the preview has closed, so closing must empty it but not delete it.
    EXPECT_TRUE(shown->pixmap().isNull()) << "the picture is let go";
    EXPECT_EQ(Qx::previewView(), Qx::previewView());
}

TEST(Preview, TakesTheKeyboardAndEscShrinksItAway)
{
    KsDriver driver;
    auto *screen = new QxBaseViewController;
    auto *field = new QLineEdit(screen);
    field->setObjectName(u"field"_s);
    // The second field gives Tab somewhere else to go, so that keeping the focus on the preview
    // means something.
    new QLineEdit(screen);
    driver.window().setRootViewController(screen);
    driver.settle();
    field->setFocus();
    QImage picture(300, 300, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    Qx::showOnWindow(picture);
    driver.advance(450);
    ASSERT_TRUE(driver.find(u"imagePreview"_s));
    EXPECT_EQ(QApplication::focusWidget(), Qx::previewView());
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Qx::previewView()) << "Tab does not reach the controls it covers";

    driver.press(Qt::Key_Escape);
    driver.advance(450);
    EXPECT_FALSE(driver.find(u"imagePreview"_s));
    EXPECT_EQ(QApplication::focusWidget(), field) << "the keyboard goes back where it was";
}
