/*
 * Tests the font and logo screens against the cloud simulator, with fonts and pictures placed in
 * the app's folders by hand. Catalogue entries and files are set up first, then show() pushes the
 * screen and waits for its request, and only then are rows, choices and toasts checked. The chosen
 * logo group is static state that outlives a screen, which one test relies on. Two plain tests
 * check the progress text and the picture's rectangle without a window.
 */
#include "CloudAssets.h"
#include "KsCloudSim.h"
#include "KsCloudSimAssets.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "library/screens/KsFontTableViewCell.h"
#include "library/screens/KsFontViewController.h"
#include "library/screens/KsLogoTableViewCell.h"
#include "library/screens/KsLogoViewController.h"
#include "library/services/KsLogoHelper.h"
#include "services/KsConfigHelper.h"
#include "support/ui/KsDriver.h"

#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using KsCloudTest::text;
using ::testing::ElementsAre;

namespace {

class FontLogoScreens : public CloudAssets::Server
{
protected:
    void SetUp() override
    {
        CloudAssets::Server::SetUp();
        QxLanguage::setLanguage(u"en"_s);
        root = new KsBaseViewController;
        root->setObjectName(u"root"_s);
        driver.window().setRootViewController(root);
        driver.settle();
    }

    void show(QxBaseViewController *screen)
    {
        // The count is taken before the push, because the screen may send its request at once and
        // waiting for a later one would time out. The short wait afterwards gives the reply time
        // to arrive.
        const qsizetype sent = sim.requests().size();
        root->pushViewController(screen);
        driver.settle();
        EXPECT_TRUE(QTest::qWaitFor([this, sent] { return sim.requests().size() > sent; }, 5000));
        QTest::qWait(50);
        driver.settle();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(Qx::fullDocumentPath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Rows are found by object name, "font_" and the font's name; null means that the list has no
    // such row.
    KsFontTableViewCell *fontRow(const QString &name) const
    {
        return driver.find<KsFontTableViewCell>(u"font_"_s + name);
    }

    KsDriver driver;
    KsBaseViewController *root = nullptr;
};

TEST(FontProgress, ShowsSizeAndShareOrTheSizeAloneWhenTheLengthIsUnknown)
{
    struct Case
    {
        qint64 received;
        qint64 expected;
        QString shown;
    };
    // The share is received over expected: 512KB of 1024KB is 50％ and 3MB of 4MB is 75％. With an
    // expected length of -1 or 0 there is nothing to divide by, so the size stands alone.
    const QList<Case> cases {
        { 512LL * 1024, 1024LL * 1024, u"512KB\n50％"_s },
        { 3LL * 1024 * 1024, 4LL * 1024 * 1024, u"3.00MB\n75％"_s },
        { 2048, -1, u"2KB"_s },
        { 2048, 0, u"2KB"_s },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KsFontTableViewCell::progressText(c.received, c.expected), c.shown) << c.expected;
}

TEST_F(FontLogoScreens, TheFontListShowsCatalogueAndStrayFilesAndChoosesOnlyPresentFonts)
{
    // Absent is only in the catalogue and Stray only on disk. Stray's bytes are no real font, yet
    // it is shown as usable, so a row's state does not depend on the contents.
    sim.assets().addFont({ u"Chinese"_s, u"Absent"_s, u"1"_s });
    writeFile(u"Font/Stray.ttf"_s, "not really a font");
    writeFile(u"Font/Shouting.TTF"_s, "not loaded by labels");
    auto *fonts = new KsFontViewController;
    QStringList chosen;
    fonts->didSelectedFontHandler([&chosen](const QString &name) { chosen.append(name); });
    show(fonts);
    EXPECT_EQ(driver.title(), text(u"字体管理"_s));
    ASSERT_NE(fontRow(u"Absent"_s), nullptr);
    ASSERT_NE(fontRow(u"Stray"_s), nullptr) << "a file the catalogue does not list";
    EXPECT_EQ(fontRow(u"Shouting"_s), nullptr) << "labels load <name>.ttf only";
    EXPECT_EQ(fontRow(u"Stray"_s)->labelProgress->text(), text(u"可以使用"_s));
    EXPECT_FALSE(fontRow(u"Stray"_s)->buttonDownload->isVisible());
    EXPECT_EQ(fontRow(u"Absent"_s)->labelProgress->text(), text(u"不可用"_s));
    EXPECT_EQ(fontRow(u"Absent"_s)->buttonDownload->text(), text(u"下载"_s));
    EXPECT_TRUE(fonts->isRefreshingFonts());

    // Choosing a font without a file gives a toast and keeps the screen open; choosing one that is
    // present hands over its name and closes the screen.
    driver.click(u"font_Absent"_s);
    driver.settle();
    EXPECT_EQ(driver.toast(), text(u"该字体尚未下载！"_s));
    EXPECT_EQ(driver.screen(), fonts);
    driver.click(u"font_Stray"_s);
    driver.settle();
    EXPECT_THAT(chosen, ElementsAre(u"Stray"_s));
    EXPECT_EQ(driver.screen(), root);
}

TEST_F(FontLogoScreens, TheLogoTreeFollowsTheGroupNamesAndTheChoiceHandsOverThePicture)
{
    const QString url = sim.rootUrl() + u"/logo/star.png"_s;
    const QByteArray picture = CloudAssets::picture(90);
    // Each key joins group path, picture address and a final 0 or 1 with "*****". A/B and A/C
    // share the part before the slash, so three entries make two groups: A with children B and C,
    // and D with none.
    KsConfigHelper::setLogoVersion(sim.assets().logoVersion(),
        { QVariantMap { { u"A/B*****"_s + url + u"*****1"_s, u"1"_s } },
            QVariantMap { { u"A/C*****other.png*****0"_s, u"1"_s } },
            QVariantMap { { u"D*****d.png*****0"_s, u"1"_s } } });
    // Stored beforehand under its hashed name, so the picture is already there when it is chosen.
    writeFile(u"Logo/"_s + CloudAssets::logoFile(url), picture);

    auto *logos = new KsLogoViewController;
    QList<std::tuple<QSize, QString, bool, double>> chosen;
    logos->didSelectedLogoHandler([&chosen](const QImage &image, const QString &fileName, bool first, double size) {
        chosen.append({ image.size(), fileName, first, size });
    });
    // Shown until its catalogue request has been answered, so that no reply outlives this test.
    show(logos);
    logos->loadLogo();
    ASSERT_EQ(logos->logoGroups().size(), 2);
    const KsLogoViewController::Node &a = logos->logoGroups().at(0);
    EXPECT_EQ(a.root, u"A"_s);
    ASSERT_EQ(a.children.size(), 2);
    EXPECT_EQ(a.children.at(0).root, u"B"_s);
    EXPECT_EQ(a.children.at(1).root, u"C"_s);
    EXPECT_TRUE(a.isExpend) << "the first group name is chosen in a fresh process";
    EXPECT_EQ(logos->logoGroups().at(1).root, u"D"_s);
    EXPECT_TRUE(logos->logoGroups().at(1).children.isEmpty()) << "a name without \"/\" has no rows";
    EXPECT_EQ(KsLogoViewController::selectedPath(), u"A/B"_s);
    ASSERT_EQ(logos->logos().size(), 1);
    // In a narrow window the pictures' rows narrow with the list: nothing is cut off at the right.
    driver.window().resize(400, 640);
    driver.settle();
    auto *pictures = driver.find<QListView>(u"tableViewLogo"_s);
    ASSERT_NE(pictures, nullptr);
    EXPECT_LE(pictures->visualRect(pictures->model()->index(0, 0)).right(), pictures->viewport()->width());

    logos->didSelectLogo(0);
    driver.settle();
    ASSERT_EQ(chosen.size(), 1);
    // The 8 by 4 size is that of the picture made above, and the last value handed over is the
    // file's length in bytes.
    EXPECT_EQ(std::get<0>(chosen.at(0)), QSize(8, 4));
    EXPECT_EQ(std::get<1>(chosen.at(0)), CloudAssets::logoFile(url));
    EXPECT_TRUE(std::get<2>(chosen.at(0)));
    EXPECT_EQ(std::get<3>(chosen.at(0)), double(picture.size()));
    EXPECT_EQ(driver.screen(), root);
}

TEST_F(FontLogoScreens, AChoiceTheNewCatalogueNoLongerListsFallsBackToItsFirstGroup)
{
    KsConfigHelper::setLogoVersion(
        sim.assets().logoVersion(), { QVariantMap { { u"A/B*****a.png*****0"_s, u"1"_s } } });
    auto *before = new KsLogoViewController;
    show(before);
    // This choice is static and outlives the popped screen, so the next screen starts with A/B,
    // which its catalogue lacks.
    EXPECT_EQ(KsLogoViewController::selectedPath(), u"A/B"_s);
    before->pop();
    driver.settle();

    KsConfigHelper::setLogoVersion(sim.assets().logoVersion(),
        { QVariantMap { { u"X/Y*****x.png*****0"_s, u"1"_s } }, QVariantMap { { u"X/Y*****y.png*****0"_s, u"1"_s } } });
    auto *after = new KsLogoViewController;
    show(after);
    EXPECT_EQ(KsLogoViewController::selectedPath(), u"X/Y"_s);
    auto *tree = driver.find<QTreeView>(u"tableViewGroup"_s);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isExpanded(tree->model()->index(0, 0)));
    // Both entries name X/Y, so they become two pictures in one group.
    EXPECT_EQ(driver.find<QListView>(u"tableViewLogo"_s)->model()->rowCount(), 2);
}

TEST(LogoRow, FitsThePictureInsideTheInsetKeepingItsShape)
{
    // An inset of 8 leaves 200 by 72 of the 216 by 88 box. A 400 by 100 picture is limited by
    // width and halves to 200 by 50, centred at y = 8 + (72 - 50) / 2 = 19. A square is limited by
    // height to 72, centred at x = 8 + (200 - 72) / 2 = 72. A picture without width gives an empty
    // rectangle.
    EXPECT_EQ(KsLogoTableViewCell::fittedRect({ 216, 88 }, { 400, 100 }), QRectF(8, 19, 200, 50));
    EXPECT_EQ(KsLogoTableViewCell::fittedRect({ 216, 88 }, { 100, 100 }), QRectF(72, 8, 72, 72));
    EXPECT_EQ(KsLogoTableViewCell::fittedRect({ 216, 88 }, { 0, 100 }), QRectF());
}

} // namespace
