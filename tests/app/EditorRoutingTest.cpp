/*
 * Walks one label through the main screen and the editor: the panel for a new label, the editor, a
 * save and the way back. Routes and the recent list are shared by the whole process, so the
 * fixture clears them before the main screen is built and empties the routes again afterwards.
 */
#include "app/KsAppRoutes.h"
#include "app/KsEditorRouting.h"
#include "app/KsMainViewController.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxMainWindow.h"
#include "document/label/KsLabel.h"
#include "editor/screen/KsCreateLabelHelper.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "editor/screen/KsEditorRoutes.h"
#include "services/KsConfigHelper.h"
#include "support/ui/KsDriver.h"

#include <QPushButton>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class EditorRouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QxLanguage::setLanguage(u"zh-Hans"_s);
        KsAppRoutes::shared() = {};
        KsEditorRoutes::shared() = {};
        // Installing must follow the two resets, which would otherwise wipe the editor's routes.
        KsEditorRouting::install();
        // With no recent labels left, the first entry at the end can only be the label this test
        // saved.
        for (const QString &path : KsConfigHelper::nearLabelPathArray())
            KsConfigHelper::removeNearLabelPath(path);
        main = new KsMainViewController;
        driver.window().setRootViewController(main);
        driver.settle();
    }
    void TearDown() override
    {
        KsCreateLabelHelper::didShowLabelHandler({}, {}, {});
        KsAppRoutes::shared() = {};
        KsEditorRoutes::shared() = {};
        QxLanguage::setLanguage(QString());
    }

    KsDriver driver;
    KsMainViewController *main = nullptr;
};

TEST_F(EditorRouting, NewFromTheMainScreenOpensTheEditorOnTheNewLabel)
{
    driver.click(u"buttonNewLabel"_s);
    // The panel slides in on the app's clock, so the clock is moved by the length of the slide.
    driver.advance(KsCreateLabelHelper::slideMsecs);
    ASSERT_TRUE(KsCreateLabelHelper::isShown());
    EXPECT_EQ(KsCreateLabelHelper::pendingLabel()->labelName(), u"新建标签_1"_s);
    driver.click(u"createLabelCreate"_s);
    driver.settle();
    auto *editor = qobject_cast<KsEditLabelViewController *>(driver.screen());
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->editLabel());
    EXPECT_EQ(editor->editLabel()->labelName(), u"新建标签_1"_s);
    EXPECT_EQ(editor->editLabel()->labelWidth(), 40);
    EXPECT_EQ(editor->editLabel()->labelHeight(), 30);

    // Saved and back: the main screen shows the label as the most recent one.
    driver.click(u"insert_Text"_s);
    driver.settle();
    driver.click(u"editSave"_s);
    // Work on the thread pool has to end first; settling afterwards lets its results reach the
    // screens.
    QThreadPool::globalInstance()->waitForDone();
    driver.settle();
    driver.advance(3000);
    driver.click(u"editBack"_s);
    driver.settle();
    EXPECT_EQ(driver.screen(), main);
    // An empty list gives an empty string here, so a missing entry fails the check instead of
    // crashing.
    EXPECT_EQ(KsConfigHelper::nearLabelPathArray().value(0).endsWith(u".kslb"_s), true);
    EXPECT_EQ(driver.find<QPushButton>(u"buttonCurrentLabel"_s)->text(), u"新建标签_1"_s);
}

} // namespace
