/*
 * Checks how the program looks: that the icons draw something in the right size and colour, that
 * the theme's colours contrast enough in both palettes, and that the controls Tab can reach carry
 * names. The icon and theme tests call static functions and measure the pixels or colours they
 * return, with two helpers for contrast and for visible pixels. The last test builds a real window
 * through the driver and walks through its widgets.
 */
#include "UiScreens.h"
#include "base/ui/QxBaseTableViewController.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"
#include "support/ui/KsDriver.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// WCAG's contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    // Weighs the channels by how bright they look to the eye, green most and blue least.
    const auto luminance = [](const QColor &color) {
        // Turns a stored sRGB value into linear light; the dark end uses a straight line and the
        // rest a power curve.
        const auto channel
            = [](double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    // Sorting the two makes the order of the arguments irrelevant and keeps the ratio at 1 or
    // more. Black and white give 1.05 / 0.05 = 21, and two equal colours give 1.
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// Counts the pixels that are more than half opaque, so the faint fringe of smoothed edges does not
// pass for a drawing.
int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
    }
    return count;
}

} // namespace

TEST(Icons, EveryImageNameHasAPictureDrawnSharpAtTheDevicesRatio)
{
    const QStringList names = QxIcon::names();
    // A known name has to be in the list, or an empty list would let the loop below pass without
    // checking an icon.
    ASSERT_TRUE(names.contains(u"QxCommon.bundle/success-white.png"_s));
    for (const QString &name : names) {
        ASSERT_TRUE(QxIcon::hasImage(name)) << name.toStdString();
        // At a ratio of 2 a size of 28 needs 56 real pixels, while the size in layout units stays
        // 28. Both are checked, as a wrong ratio would show the icon at double size or blurred.
        const QPixmap drawn = QxIcon::pixmap(name, QSize(28, 28), 2.0, Qt::white);
        EXPECT_EQ(drawn.size(), QSize(56, 56)) << name.toStdString();
        EXPECT_EQ(drawn.deviceIndependentSize(), QSizeF(28, 28)) << name.toStdString();
        // The size alone would also be right for a blank picture.
        EXPECT_GT(opaquePixels(drawn.toImage()), 20) << name.toStdString() << " draws nothing";
        EXPECT_FALSE(QxIcon::icon(name).pixmap(QSize(20, 20)).isNull()) << name.toStdString();
    }
    EXPECT_FALSE(QxIcon::hasImage(u"no such picture"_s));
    // An unknown name gives a null icon, so a caller can tell it without a failure.
    EXPECT_TRUE(QxIcon::icon(u"no such picture"_s).isNull());
}

TEST(Icons, AreDrawnInTheColourAskedFor)
{
    const QImage drawn = QxIcon::pixmap(u"close"_s, QSize(24, 24), 1.0, QxTheme::tint()).toImage();
    // One fully opaque pixel of the exact colour is enough. Edge pixels are partly transparent and
    // may differ slightly, so they are no evidence either way.
    bool found = false;
    for (int y = 0; y < drawn.height() && !found; ++y) {
        for (int x = 0; x < drawn.width() && !found; ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            found = pixel.alpha() == 255 && pixel.rgb() == QxTheme::tint().rgb();
        }
    }
    EXPECT_TRUE(found);
}

TEST(Theme, TextReadsWellOnEverySurfaceInTheLightAndTheDarkPalette)
{
    // The light palette starts from the style's standard palette, so its colours may vary with the
    // style that the tests run under.
    const QPalette light = QxTheme::tinted(QApplication::style()->standardPalette());
    for (const QPalette &palette : { light, QxTheme::darkPalette() }) {
        const QColor text = palette.color(QPalette::WindowText);
        // Used for the failure message, to tell which of the two palettes is at fault.
        const bool dark = QxTheme::isDark(palette);
        // The same text colour appears on windows, input areas and cards, so it has to hold on
        // each of them.
        for (const QColor &surface :
            { palette.color(QPalette::Window), palette.color(QPalette::Base), QxTheme::cardColor(palette) })
            EXPECT_GE(contrast(text, surface), 7.0) << (dark ? "dark" : "light");
        // Secondary text may be fainter than the main text, so its bound is lower.
        EXPECT_GE(contrast(QxTheme::secondaryTextColor(palette), QxTheme::cardColor(palette)), 3.0);
        EXPECT_GE(contrast(Qt::white, QxTheme::hudBackground(palette)), 7.0);
        EXPECT_GE(contrast(QxTheme::tintTextColor(palette), QxTheme::cardColor(palette)), 4.5) << "tinted text";
        EXPECT_GE(contrast(Qt::white, QxTheme::primaryColor()), 4.0) << "primary buttons";
        // Finding the palette's own text colour shows that the sheet was made for this palette and
        // not for a fixed one.
        EXPECT_NE(QxTheme::styleSheet(palette).indexOf(text.name()), -1) << "the sheet uses the palette's text";
        // Colour names in the sheet's template start with @, so one that is left over was never
        // replaced.
        EXPECT_EQ(QxTheme::styleSheet(palette).indexOf(u'@'), -1) << "every colour name was filled in";
    }
    EXPECT_TRUE(QxTheme::isDark(QxTheme::darkPalette()));
    EXPECT_FALSE(QxTheme::isDark(light));
    EXPECT_EQ(QxTheme::tint(), QColor(u"#3bb3c3"_s));
    EXPECT_EQ(QxTheme::deepTint(), QColor(u"#26587D"_s));
    EXPECT_EQ(QxTheme::accent(), QColor(u"#20D81F"_s));
}

TEST(Controls, EveryControlThatTabReachesHasAnObjectAndAnAccessibleName)
{
    KsDriver driver;
    auto *list = new QxBaseTableViewController;
    list->navigationItem()->setTitle(u"Labels"_s);
    // The action has an icon but no text, so its button cannot take an accessible name from a
    // caption.
    auto *add = new QAction(QxIcon::tintedIcon(u"plus"_s), QString());
    add->setObjectName(u"addButton"_s);
    list->navigationItem()->setRightBarButtonItem(add);
    list->enableSearchViewController(list->tableView(), u"搜索标签"_s, u"取消"_s, {}, QColor(), QColor(), 0, false);
    driver.window().setRootViewController(list);
    // Going to another screen and back makes the bar change twice, so the names are checked on a
    // bar that has been through a navigation.
    list->pushViewController(new RecordingScreen(u"detail"_s, nullptr));
    driver.settle();
    driver.back();
    driver.settle();
    // Opens an alert with two input fields and two buttons, so that its controls are checked
    // together with those of the screen beneath.
    list->showAlertViewWithTitle(u"Sign in"_s, QString(), QString(), u"Account"_s, QxKeyboardType::EmailAddress,
        QString(), u"Password"_s, QxKeyboardType::Password, u"Cancel"_s, u"OK"_s, {});
    driver.settle();

    int checked = 0;
    const auto widgets = driver.window().findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        // Strong and wheel focus include the Tab bit, so testing this bit catches them too. Hidden
        // widgets are skipped, as Tab does not reach them.
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        ++checked;
        EXPECT_FALSE(widget->objectName().isEmpty()) << widget->metaObject()->className();
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
    }
    // Keeps the test from passing because the loop found hardly any widgets.
    EXPECT_GE(checked, 6) << "the bar's button, the search field, the list, two fields and two buttons";
}
