/*
 * Checks how printer models with their default and favourite labels are loaded, opened, remembered
 * and changed on the server. SetUp fills the simulator with three templates and two models and
 * listens for two announcements, which collect in selected and refreshed. Loading the models fills
 * the cloud folder, while loading one model's favourites works on Local, where the default label
 * is opened. Several tests do the first before the second, so that labels are already at hand.
 * Announcements come through the event loop, so they are waited for or given a turn before they
 * are checked.
 */
#include "CloudFixture.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxNotificationCenter.h"
#include "document/label/KsLabel.h"
#include "library/services/KsLabelHelper.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace LibraryFiles;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class CloudModels : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        for (const QString &id : { u"T1"_s, u"T2"_s, u"T3"_s })
            sim.templates().addTemplate(id, id, labelText(id));
        // The default T1 is a favourite too, so loading this model meets the same template twice.
        sim.templates().setModel(u"p50"_s,
            { .factoryName = u"Acme"_s, .defaultTemplateId = u"T1"_s, .favorTemplateIds = { u"T1"_s, u"T2"_s } });
        // The name holds a space and an ampersand, which have to be escaped in a query, and the
        // model has no default label.
        sim.templates().setModel(
            u"q 90&x"_s, { .factoryName = u"Acme"_s, .defaultTemplateId = {}, .favorTemplateIds = { u"T3"_s } });
        QxNotificationCenter::defaultCenter().observe(QString(kSelectLabelPathNotification), &context,
            [this](const QVariant &path) { selected.append(path.toString()); });
        QxNotificationCenter::defaultCenter().observe(
            QString(kRefreshPrinterModelNotification), &context, [this](const QVariant &) { ++refreshed; });
    }

    // True means that loading ended, which it also does for an account that gets no models.
    bool loadModels()
    {
        bool loaded = false;
        KsLabelHelper::loadPrinterModels([&] { loaded = true; });
        return waitFor([&] { return loaded; });
    }

    // The model's favourites fetched into Local, as on a printer's connection.
    bool loadIntoLocal(const QString &model, QString &defaultId, QStringList &favourites)
    {
        bool loaded = false;
        // The two results are written in the completion only; after a time-out they keep what the
        // caller passed in.
        KsLabelHelper::loadLabelsWithPrinterModel(model, [&](const QString &id, const QStringList &ids) {
            defaultId = id;
            favourites = ids;
            loaded = true;
        });
        return waitFor([&] { return loaded; });
    }

    QObject context;
    QStringList selected;
    int refreshed = 0;
};

TEST_F(CloudModels, ACompanyLoadsEachModelWithItsDefaultAndFavouritesIntoTheCloudFolder)
{
    signInCompany();
    QCoreApplication::processEvents();
    // The observers are in place before the sign-in, so announcements it caused are let through
    // first and then discarded. What is counted afterwards belongs to loadModels().
    refreshed = 0;
    ASSERT_TRUE(loadModels());

    const QList<KsLabelHelper::PrinterModel> models = KsLabelHelper::printerModels();
    ASSERT_EQ(models.size(), 2);
    // A model's entry holds its name as root, its default template as property and its favourites
    // as children.
    EXPECT_EQ(models[0].root().toString(), u"p50"_s);
    EXPECT_EQ(models[0].property().toString(), u"T1"_s);
    EXPECT_THAT(models[0].children(), ElementsAre(u"T1"_s, u"T2"_s));
    EXPECT_EQ(models[1].root().toString(), u"q 90&x"_s);
    EXPECT_EQ(models[1].property().toString(), QString());
    EXPECT_THAT(models[1].children(), ElementsAre(u"T3"_s));
    // T1 and T2 come from the first model and T3 from the second; T1 is both default and favourite
    // and still gives one file.
    EXPECT_THAT(names(cloudFolder()), ElementsAre(u"T1.kslb"_s, u"T2.kslb"_s, u"T3.kslb"_s));
    EXPECT_TRUE(waitFor([&] { return refreshed > 0; }));
    // The list is announced once for the whole load, not once for each of the two models.
    EXPECT_EQ(refreshed, 1);
    // Into the cloud folder nothing is opened and no model is remembered.
    EXPECT_THAT(selected, IsEmpty());
    EXPECT_THAT(KsConfigHelper::favorPrinterModelArray(), IsEmpty());
    for (const KsCloudRequest &request : requestsTo(u"GET"_s, u"favortmpl"_s))
        EXPECT_FALSE(request.query.hasQueryItem(u"loginID"_s));
    // The last request is the second model's. Had the ampersand gone out unescaped, the query
    // would split there and the value would read "q 90".
    EXPECT_THAT(
        requestsTo(u"GET"_s, u"favortmpl"_s).last().query.queryItemValue(u"model"_s, QUrl::FullyDecoded), u"q 90&x"_s);
}

// For a user's account the call still completes, but with an empty list and without asking the
// server for models.
TEST_F(CloudModels, OnlyACompanyAccountLoadsModels)
{
    signInBen();
    ASSERT_TRUE(loadModels());
    EXPECT_THAT(KsLabelHelper::printerModels(), IsEmpty());
    EXPECT_THAT(requestsTo(u"GET"_s, u"factory/model"_s), IsEmpty());
}

// A default label that is only in the cloud folder is copied into Local before it is opened.
TEST_F(CloudModels, ADefaultInTheCloudFolderIsCopiedIntoLocalAndOpenedAndTheModelRemembered)
{
    signInCompany();
    ASSERT_TRUE(loadModels());
    // Taken after the models are loaded, when T1 and T2 are in the cloud folder. An unchanged
    // count later shows that Local was filled from there.
    const qsizetype downloads = requestsTo(u"GET"_s, u"template"_s).size();

    QString defaultId;
    QStringList favourites;
    ASSERT_TRUE(loadIntoLocal(u"p50"_s, defaultId, favourites));
    EXPECT_EQ(defaultId, u"T1"_s);
    EXPECT_THAT(favourites, ElementsAre(u"T1"_s, u"T2"_s));
    EXPECT_EQ(requestsTo(u"GET"_s, u"template"_s).size(), downloads);
    // Announcements arrive in a later turn of the event loop.
    EXPECT_TRUE(waitFor([&] { return !selected.isEmpty(); }));
    EXPECT_THAT(selected, ElementsAre(u"Local/T1.kslb"_s));
    EXPECT_EQ(read(u"Local/T1.kslb"_s), labelText(u"T1"_s).toUtf8());
    EXPECT_THAT(KsConfigHelper::favorPrinterModelArray(), ElementsAre(u"p50"_s));
}

TEST_F(CloudModels, AModelWhoseDefaultCannotBeFetchedIsNotRemembered)
{
    signInCompany();
    // T9 is not among the simulator's templates, so the model names a default that cannot be
    // downloaded.
    sim.templates().setModel(
        u"r7"_s, { .factoryName = u"Acme"_s, .defaultTemplateId = u"T9"_s, .favorTemplateIds = {} });

    QString defaultId;
    QStringList favourites;
    ASSERT_TRUE(loadIntoLocal(u"r7"_s, defaultId, favourites));
    // The completion still reports the id the server gave, although no file came with it.
    EXPECT_EQ(defaultId, u"T9"_s);
    // Gives an announcement the turn it would need to arrive, so that the empty list below means
    // something.
    QCoreApplication::processEvents();
    EXPECT_THAT(selected, IsEmpty());
    EXPECT_THAT(KsConfigHelper::favorPrinterModelArray(), Not(Contains(u"r7"_s)));
    EXPECT_THAT(presenter.shown, Contains(u"toast: 获取标签文件失败！"_s));
}

// A favourite that cannot be fetched keeps the model unremembered, but the default label at hand still opens.
TEST_F(CloudModels, AFailedFavouriteStillOpensADefaultAtHand)
{
    signInCompany();
    // Brings T1 into the cloud folder before z1 exists, so z1's default is at hand while its
    // favourite T8 is not on the server at all.
    ASSERT_TRUE(loadModels());
    sim.templates().setModel(
        u"z1"_s, { .factoryName = u"Acme"_s, .defaultTemplateId = u"T1"_s, .favorTemplateIds = { u"T8"_s } });

    QString defaultId;
    QStringList favourites;
    ASSERT_TRUE(loadIntoLocal(u"z1"_s, defaultId, favourites));
    EXPECT_THAT(presenter.shown, Contains(u"toast: 获取标签文件失败！"_s));
    EXPECT_TRUE(waitFor([&] { return !selected.isEmpty(); }));
    EXPECT_THAT(selected, ElementsAre(u"Local/T1.kslb"_s));
    EXPECT_EQ(read(u"Local/T1.kslb"_s), labelText(u"T1"_s).toUtf8());
    EXPECT_THAT(KsConfigHelper::favorPrinterModelArray(), Not(Contains(u"z1"_s)));
}

// Set first, then clear; model names are escaped one by one and the list keeps its commas.
TEST_F(CloudModels, AssignmentChangesSetThenClearWithEscapedModelLists)
{
    signInCompany();
    int completions = 0;
    // The first list gets T2 as default and the second has its default cleared. Each list is one
    // request, and the completion runs once after both.
    KsLabelHelper::modifyAddPrinterModelsDefaultTemplateId(
        { u"p50"_s, u"q 90&x"_s }, { u"r7"_s }, u"T2"_s, [&] { ++completions; });
    ASSERT_TRUE(waitFor([&] { return completions > 0; }));
    EXPECT_EQ(completions, 1);
    const QList<KsCloudRequest> puts = requestsTo(u"PUT"_s, u"favortmpl"_s);
    ASSERT_EQ(puts.size(), 2);
    // One request names both models, joined by a comma, and decoding gives back the exact names.
    EXPECT_EQ(puts[0].query.queryItemValue(u"model"_s, QUrl::FullyDecoded), u"p50,q 90&x"_s);
    EXPECT_EQ(puts[0].json.toObject().value(u"defaultTmplID"_s).toString(), u"T2"_s);
    EXPECT_EQ(puts[1].query.queryItemValue(u"model"_s, QUrl::FullyDecoded), u"r7"_s);
    // Clearing is a request like setting, only with an empty template id.
    EXPECT_EQ(puts[1].json.toObject().value(u"defaultTmplID"_s).toString(), QString());
    EXPECT_EQ(sim.templates().models().value(u"q 90&x"_s).defaultTemplateId, u"T2"_s);

    KsLabelHelper::modifyAddPrinterModelsFavorTemplateIds(
        { u"p50"_s }, { u"q 90&x"_s }, { u"T3"_s, u"T1"_s }, [&] { ++completions; });
    ASSERT_TRUE(waitFor([&] { return completions > 1; }));
    // p50 had T1 and T2 and was given T3 and T1. The new ids are added to the old ones, and T1
    // does not appear twice.
    EXPECT_THAT(sim.templates().models().value(u"p50"_s).favorTemplateIds, ElementsAre(u"T1"_s, u"T2"_s, u"T3"_s));
    // The second list loses the same ids: this model had only T3, so nothing is left.
    EXPECT_THAT(sim.templates().models().value(u"q 90&x"_s).favorTemplateIds, IsEmpty());
    // Two requests from the default change above and two from this one.
    EXPECT_EQ(requestsTo(u"PUT"_s, u"favortmpl"_s).size(), 4);

    KsLabelHelper::modifyPrinterModelsFavorTemplateIds({}, { u"T1"_s }, [&] { ++completions; });
    QCoreApplication::processEvents();
    // With no model chosen the call ends in a message: the completion does not run and no request
    // goes out, so both counts stay as they were.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(requestsTo(u"PUT"_s, u"favortmpl"_s).size(), 4);
    EXPECT_EQ(presenter.shown.last(), u"toast: 未选择要匹配的打印机型号！"_s);
}

} // namespace
