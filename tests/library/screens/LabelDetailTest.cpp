/*
 * Tests the label detail screen and the two pickers used with it, for printer models and for label
 * templates, against local label files and a simulated cloud server. Labels come from a file saved
 * by the test or from the synced cloud list, and the kind of login decides which actions and model
 * rows the detail offers. Model choices travel from the picker's Done button through the detail to
 * the server, where the tests read them back. The template picker filters on worker threads, so
 * its tests must let the workers finish and then settle the GUI before reading the result.
 */
#include "ScreenFixture.h"
#include "base/foundation/FilePath.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "library/screens/KsLabelDetailViewController.h"
#include "library/screens/KsLabelListModel.h"
#include "library/screens/KsPrinterModelViewController.h"
#include "library/screens/KsSelectLabelViewController.h"

#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QSemaphore>
#include <QThreadPool>
#include <QToolButton>
#include <QTreeView>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LabelDetail : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        sim.templates().addTemplate(u"T1"_s, u"T1"_s, labelText(u"T1"_s));
        sim.templates().addTemplate(u"T2"_s, u"T2"_s, labelText(u"T2"_s));
        // T2 is the default of p50 from the start and q90 has none, so giving p50 the label T1
        // replaces a value, and q90 shows whether other models are left alone.
        sim.templates().setModel(
            u"p50"_s, { .factoryName = u"Acme"_s, .defaultTemplateId = u"T2"_s, .favorTemplateIds = {} });
        sim.templates().setModel(
            u"q90"_s, { .factoryName = u"Acme"_s, .defaultTemplateId = {}, .favorTemplateIds = {} });
    }

    // The numbers are width and height in millimetres, paper kind and rotation. The file is
    // written too, because the detail screen loads its preview from it.
    std::shared_ptr<KsLabel> localLabel(const QString &name)
    {
        auto label = std::make_shared<KsLabel>(name, 40, 30.5, 2, 90);
        EXPECT_TRUE(label->saveInfoByCreatingFile());
        return label;
    }

    // Searches the client's cloud list, so syncCloudLabels must have succeeded first. Without a
    // match the test is marked as failed and an empty pointer comes back.
    KsLabelHelper::Label cloudLabel(const QString &fileName)
    {
        for (const KsLabelHelper::Label &label : KsLabelHelper::cloudLabels()) {
            if (label->fileName() == fileName)
                return label;
        }
        ADD_FAILURE() << "no cloud label " << fileName.toStdString();
        return {};
    }

    // pushForLabel puts the screen on root itself, so no separate push follows.
    KsLabelDetailViewController *open(const KsLabelHelper::Label &label)
    {
        auto *detail = KsLabelDetailViewController::pushForLabel(root, label);
        driver.settle();
        return detail;
    }

    // The actions that can be used, by title key, in the row's order.
    QStringList enabledActions() const
    {
        QStringList enabled;
        for (const QString &name : { u"labelActionEdit"_s, u"labelActionPrint"_s, u"labelActionUpload"_s,
                 u"labelActionShare"_s, u"labelActionDelete"_s }) {
            const auto *button = driver.find<QToolButton>(name);
            EXPECT_NE(button, nullptr) << name.toStdString();
            // "labelAction" has 11 characters, so mid(11) turns "labelActionEdit" into "Edit". A
            // missing button has already failed the test above and is then skipped.
            if (button && button->isEnabled())
                enabled.append(name.mid(11));
        }
        return enabled;
    }

    void tap(const QString &name)
    {
        driver.click(name);
        driver.settle();
    }

    // Looks in the current screen, so the result changes once another screen has been pushed.
    QxGroupedListView *list() const { return driver.screen()->findChild<QxGroupedListView *>(); }
};

TEST_F(LabelDetail, ALocalLabelCanBeEditedPrintedSharedAndDeletedButNotUploadedWhenLoggedOut)
{
    const auto label = localLabel(u"Tag"_s);
    KsLabelDetailViewController *detail = open(label);
    EXPECT_THAT(enabledActions(), ElementsAre(u"Edit"_s, u"Print"_s, u"Share"_s, u"Delete"_s));
    EXPECT_FALSE(detail->showSetFavorLabels());
    // Without the model rows there are three sections; a company's cloud label has a fourth.
    EXPECT_EQ(list()->sectionCount(), 3);
    ASSERT_NE(detail->showLabel(), nullptr);
    // Compares addresses: the preview must show the very object the detail holds, not an equal
    // copy.
    EXPECT_EQ(driver.find<KsLabelEditor>(u"labelDetailPreview"_s)->label(), detail->showLabel().get());
}

TEST_F(LabelDetail, AnUnreadableFileLeavesThePreviewEmptyAndPrintDisabledButShowsTheFacts)
{
    const auto label = localLabel(u"Broken"_s);
    // The label was saved properly first, so the path exists and just the content is spoiled.
    QFile file(Qx::fullDocumentPath(label->labelPath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_GT(file.write("not a label"), 0);
    // Closing writes out buffered data, so the screen finds the broken content when it loads the
    // file.
    file.close();

    KsLabelDetailViewController *detail = open(label);
    EXPECT_EQ(detail->showLabel(), nullptr);
    EXPECT_EQ(driver.find<KsLabelEditor>(u"labelDetailPreview"_s)->label(), nullptr);
    // The facts need no readable file, so the name still appears although the preview is empty.
    EXPECT_TRUE(driver.find<QLabel>(u"labelDetailInfo"_s)->text().startsWith(u"标签名称：Broken\n"_s));
    EXPECT_THAT(enabledActions(), ElementsAre(u"Edit"_s, u"Share"_s, u"Delete"_s));
    // A click on the disabled button must have no effect, so the detail stays the current screen.
    tap(u"labelActionPrint"_s);
    driver.settle();
    EXPECT_EQ(driver.screen(), detail);
}

TEST_F(LabelDetail, PrintWithoutAPrinterOpensThePrinterScreen)
{
    // The list keeps its labels; the detail only looks at them.
    const auto label = localLabel(u"Tag"_s);
    open(label);
    tap(u"labelActionPrint"_s);
    driver.settle();
    // The class is checked by its name as text, so this test does not need that screen's header.
    EXPECT_TRUE(driver.screen()->inherits("KsPrinterViewController")) << driver.screen()->metaObject()->className();
}

TEST_F(LabelDetail, TheFactsNameSizeRotationPaperAndDate)
{
    KsLabel label(u"Tag"_s, 40, 30.5, 2, 90);
    // The seconds are set to show that they are dropped: 05:06:07 appears as 05:06.
    const QDateTime date(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(KsLabelDetailViewController::labelInfo(label, date),
        u"标签名称：Tag\n标签大小：40 mm x 30.5 mm\n打印方向：顺时针旋转90度\n纸张间隔：间隙纸\n修改时间：2026-03-04 05:06"_s);
    // Values outside the tables, and a missing file, leave their lines' texts empty.
    KsLabel odd(u"Odd"_s, 12.25, 8, 7, 45);
    // Rotation 45 and paper kind 7 have no text, and the default-made date is invalid. Each line
    // keeps its heading, and sizes drop needless decimals: 12.25 stays, 8 gets none.
    EXPECT_EQ(KsLabelDetailViewController::labelInfo(odd, {}),
        u"标签名称：Odd\n标签大小：12.25 mm x 8 mm\n打印方向：\n纸张间隔：\n修改时间："_s);
}

TEST_F(LabelDetail, AUsersCloudLabelCanBeUploadedAndDeletedWithoutModelRows)
{
    signInBen();
    ASSERT_TRUE(syncCloudLabels());
    KsLabelDetailViewController *detail = open(cloudLabel(u"T1"_s));
    // Signing in adds Upload to the actions a logged-out user has for a local label, while the
    // model rows stay hidden for a user login.
    EXPECT_THAT(enabledActions(), ElementsAre(u"Edit"_s, u"Print"_s, u"Upload"_s, u"Share"_s, u"Delete"_s));
    EXPECT_FALSE(detail->showSetFavorLabels());
}

TEST_F(LabelDetail, ACompanySetsAndClearsItsLabelAsAModelsDefaultOnTheServer)
{
    signInCompany();
    ASSERT_TRUE(syncCloudLabels());
    KsLabelDetailViewController *detail = open(cloudLabel(u"T1"_s));
    ASSERT_TRUE(detail->showSetFavorLabels());
    // The model rows form the fourth section, index 3, so its first row is tapped below as row3_0.
    ASSERT_EQ(list()->sectionCount(), 4);
    EXPECT_EQ(list()->rows(3).size(), 2);

    tap(u"row3_0"_s);
    driver.settle();
    ASSERT_EQ(driver.title(), u"打印机型号列表"_s);
    tap(u"printerModelRow0"_s);
    tap(u"printerModelDoneButton"_s);
    ASSERT_TRUE(waitFor([&] { return sim.templates().models().value(u"p50"_s).defaultTemplateId == u"T1"_s; }));
    // The server has the new value before the client has finished. Waiting for the progress
    // display to go ensures that the next opening starts from the updated choice.
    ASSERT_TRUE(waitFor([&] { return !driver.hud().shown; }));
    EXPECT_EQ(driver.screen(), detail);

    // Now chosen at opening: unchoosing it drops the assignment.
    tap(u"row3_0"_s);
    driver.settle();
    // The cast gives null if another screen is current, which the assertion catches before the
    // pointer is used.
    auto *models = qobject_cast<KsPrinterModelViewController *>(driver.screen());
    ASSERT_NE(models, nullptr);
    EXPECT_THAT(models->selectedModels(), ElementsAre(u"p50"_s));
    tap(u"printerModelRow0"_s);
    tap(u"printerModelDoneButton"_s);
    ASSERT_TRUE(waitFor([&] { return sim.templates().models().value(u"p50"_s).defaultTemplateId.isEmpty(); }));
    // The second model was never tapped and must still have no default.
    EXPECT_EQ(sim.templates().models().value(u"q90"_s).defaultTemplateId, QString());
}

TEST_F(LabelDetail, ModelChoicesAreCountedAgainstTheChoiceAtOpening)
{
    signInCompany();
    auto *models = new KsPrinterModelViewController;
    models->setMode(KsPrinterModelViewController::SelectMode);
    // This is the baseline: added and removed models are worked out against this list, not against
    // the previous tap.
    models->setSelectedPrinterModels({ u"p50"_s });
    QList<QStringList> handed;
    int calls = 0;
    models->didSelectedPrinterModelsHandler(
        [&](const QStringList &selected, const QStringList &added, const QStringList &removed) {
            // Counting the calls shows that the handler runs once, on Done, and not at every tap.
            ++calls;
            handed = { selected, added, removed };
        });
    root->pushViewController(models);
    driver.settle();

    // The first tap drops p50, which was chosen at opening, so it counts as removed. The second
    // restores it, and it appears in neither list because nothing differs from the opening.
    tap(u"printerModelRow0"_s);
    EXPECT_THAT(models->delPrinterModels(), ElementsAre(u"p50"_s));
    tap(u"printerModelRow0"_s);
    EXPECT_THAT(models->delPrinterModels(), IsEmpty());
    EXPECT_THAT(models->addPrinterModels(), IsEmpty());
    tap(u"printerModelRow1"_s);
    tap(u"printerModelDoneButton"_s);
    driver.settle();
    EXPECT_EQ(calls, 1);
    // With p50 restored and q90 new, the handler gets both as selected, q90 as added and nothing
    // as removed.
    EXPECT_EQ(handed, (QList<QStringList> { { u"p50"_s, u"q90"_s }, { u"q90"_s }, {} }));
    EXPECT_EQ(driver.screen(), root);
}

TEST_F(LabelDetail, AnEmptyTemplatePickerSaysHowToFillIt)
{
    root->pushViewController(new KsSelectLabelViewController);
    driver.settle();
    // The list is built on a worker: first the worker must end, then the settle lets the GUI
    // thread take over its result.
    QThreadPool::globalInstance()->waitForDone();
    driver.settle();
    const auto *hint = driver.find<QLabel>(u"selectLabelEmptyHint"_s);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), u"云目录中还没有标签模板，请先在标签详情中上传标签。"_s);
}

// The picker's rows are label rows with a chosen mark. Its search filters on a worker: while the workers
// are busy the shown list stays as it was, and of two searches only the newer one's list is shown.
TEST_F(LabelDetail, ThePickerFiltersOffTheGuiThreadAndShowsOnlyTheNewestSearch)
{
    signInCompany();
    ASSERT_TRUE(syncCloudLabels());
    auto *picker = new KsSelectLabelViewController;
    // Set before the push, so the list is built with T2 already marked.
    picker->setSelectedTemplateIds({ u"T2"_s });
    root->pushViewController(picker);
    ASSERT_TRUE(waitFor([&] {
        driver.settle();
        return picker->shownLabels().size() == 2;
    }));
    auto *list = driver.find<QTreeView>(u"selectLabelList"_s);
    ASSERT_NE(list, nullptr);
    QStringList marked;
    // Collects every marked row instead of checking T2 alone, so a wrongly marked T1 would fail as
    // well.
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data(KsLabelListModel::MarkRole).toBool())
            marked.append(index.data().toString());
    }
    EXPECT_EQ(marked, QStringList { u"T2  (50 x 30)"_s });

    // Every worker waits until the test lets it go.
    QThreadPool *pool = QThreadPool::globalInstance();
    QSemaphore gate;
    // One blocking task per pool thread fills the pool, so both searches have to queue. With one
    // task fewer, a search could run before the gate opens.
    const int workers = pool->maxThreadCount();
    for (int at = 0; at < workers; ++at)
        pool->start([&gate] { gate.acquire(); });
    auto *field = picker->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    field->setText(u"T1"_s);
    driver.settle();
    field->setText(u"T2"_s);
    driver.settle();
    // Both searches are still waiting, so the unfiltered list of two labels must remain.
    EXPECT_EQ(picker->shownLabels().size(), 2);
    // Releases one permit per blocked worker, and must come before waitForDone, which would
    // otherwise never return. That wait also ends the tasks' use of gate, a local they hold by
    // reference.
    gate.release(workers);
    pool->waitForDone();
    driver.settle();
    // Both filters could have run by now, but the list must hold the newer search's single hit,
    // T2.
    ASSERT_EQ(picker->shownLabels().size(), 1);
    EXPECT_EQ(picker->shownLabels().first()->fileName(), u"T2"_s);
}

TEST(TemplatePickerSearch, EveryWordIsInTheNameInAnyCaseOrIsAWholeSide)
{
    // The sides are 40.9 and 30.5 so that the cases can tell cutting off decimals from rounding:
    // "40" matches and "41" does not.
    const KsLabel label(u"Shelf Tag"_s, 40.9, 30.5, 2, 0);
    // A word may match the name or a side, so "tag 30" mixes both, but one word without a match is
    // enough to fail, as in "tag box". A side is compared by its whole millimetres, so "30.5"
    // finds nothing. Two spaces between words also make the search fail.
    const struct
    {
        QString text;
        bool found;
    } cases[] {
        { u"tag"_s, true },
        { u"SHELF tag"_s, true },
        { u"40 30"_s, true },
        { u"tag 30"_s, true },
        { u"41"_s, false },
        { u"30.5"_s, false },
        { u"tag box"_s, false },
        { u"tag  30"_s, false },
    };
    for (const auto &search : cases)
        EXPECT_EQ(KsSelectLabelViewController::matches(label, search.text), search.found) << search.text.toStdString();
}

} // namespace
