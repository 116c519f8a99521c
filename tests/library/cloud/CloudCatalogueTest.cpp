/*
 * Runs catalogue syncs and label download queues against the cloud simulator and compares what
 * they leave behind: files in the cloud folder, the stored template list and version, messages,
 * alerts and requests. A test signs in, fills the simulator's catalogue, starts an operation and
 * turns the event loop until its completion has run. Folder, settings and request log carry over
 * from one sync to the next within a test, so the order of syncs matters and request counts are
 * taken relative to an earlier size. Handlers that refer to a test's locals are taken out again
 * before the test ends.
 */
#include "CloudFixture.h"
#include "KsCloudSimDemo.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxNotificationCenter.h"
#include "document/label/KsLabel.h"
#include "library/services/KsLabelHelper.h"
#include "services/KsAlertHelper.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace LibraryFiles;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class CloudCatalogue : public CloudFixture
{
protected:
    void addTemplates(const QStringList &ids)
    {
        // The id serves as template name and label name too, so the text of a downloaded file
        // tells which template it came from.
        for (const QString &id : ids)
            sim.templates().addTemplate(id, id, labelText(id));
    }

    // Runs one sync to its end; false when its completion did not run exactly once.
    bool sync()
    {
        // A counter rather than a flag, because a completion that ran twice would look the same as
        // one that ran once.
        int completions = 0;
        KsLabelHelper::loadCloudLabels([&] { ++completions; });
        const bool ended = waitFor([&] { return completions > 0; });
        // The wait stops at the first completion; this extra turn lets a second one already queued
        // run, which makes the count 2 and the result false.
        QCoreApplication::processEvents();
        // True means that the sync ended, not that it succeeded: the tests with a failing download
        // assert it as well and read the outcome from the stored state.
        return ended && completions == 1 && !KsLabelHelper::isDownloadCloudLabels();
    }

    static QStringList storedIds()
    {
        QStringList ids;
        for (const KsTemplate &entry : KsConfigHelper::templateArray())
            ids.append(entry.templateId());
        return ids;
    }
};

TEST_F(CloudCatalogue, AFailedThirdDownloadKeepsTheOldStateAndTheRetryCompletes)
{
    signInCompany();
    addTemplates({ u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s, u"T5"_s });
    // Nothing lifts this fault before the retry, which still expects T3 to arrive, so it has to
    // cover a single download.
    sim.templates().failDownloads(u"T3"_s);
    // Left from a template the server no longer lists.
    write(cloudFolder() + u"/gone.kslb"_s, labelText(u"gone"_s));
    // The picture belongs to the stale label and must go with it. Both are gone even though this
    // sync fails later on.
    write(cloudFolder() + u"/gone.1.png"_s, png(qRgb(0, 0, 0)));

    ASSERT_TRUE(sync());
    EXPECT_THAT(names(cloudFolder()), ElementsAre(u"T1.kslb"_s, u"T2.kslb"_s));
    // Version and list stay unset although T1 and T2 are already on disk, so the retry cannot
    // mistake the half-filled folder for a current one.
    EXPECT_TRUE(KsConfigHelper::templateVersion().isNull());
    EXPECT_THAT(storedIds(), IsEmpty());
    EXPECT_THAT(presenter.shown, Contains(u"toast: 获取标签文件失败！"_s));
    EXPECT_THAT(presenter.shown, Contains(u"toast: 成功同步到 2 张新标签"_s));
    // T1, T2 and the failing T3. The queue stops at the first failure, so T4 and T5 are not asked
    // for.
    EXPECT_EQ(requestsTo(u"GET"_s, u"template"_s).size(), 3);

    ASSERT_TRUE(sync());
    EXPECT_THAT(
        names(cloudFolder()), ElementsAre(u"T1.kslb"_s, u"T2.kslb"_s, u"T3.kslb"_s, u"T4.kslb"_s, u"T5.kslb"_s));
    EXPECT_EQ(read(cloudFolder() + u"/T4.kslb"_s), labelText(u"T4"_s).toUtf8());
    EXPECT_EQ(KsConfigHelper::templateVersion(), sim.templates().catalogueVersion());
    EXPECT_THAT(storedIds(), ElementsAre(u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s, u"T5"_s));
    // Three requests from the failed sync plus five from the retry. T1 and T2 come down again
    // although their files exist, as the stored list was still empty.
    EXPECT_EQ(requestsTo(u"GET"_s, u"template"_s).size(), 3 + 5);

    const qsizetype before = sim.requests().size();
    ASSERT_TRUE(sync());
    // With the version unchanged a sync costs one request, the version query, and the catalogue
    // itself is not fetched.
    ASSERT_EQ(sim.requests().size(), before + 1);
    EXPECT_EQ(sim.requests().last().path, u"version/template"_s);
}

// Only a changed version or a missing file brings a template down again.
TEST_F(CloudCatalogue, ANewVersionDownloadsOnlyChangedOrMissingTemplates)
{
    signInCompany();
    addTemplates({ u"A"_s, u"B"_s, u"C"_s });
    ASSERT_TRUE(sync());
    // The same id with a new name and text counts as a change to B. Its file is still called
    // B.kslb, since files are named by id.
    sim.templates().addTemplate(u"B"_s, u"B2"_s, labelText(u"B2"_s));
    ASSERT_TRUE(Qx::removeFile(cloudFolder() + u"/C.kslb"_s));
    // The first sync has already logged three downloads; mid(before) below cuts them off.
    const qsizetype before = requestsTo(u"GET"_s, u"template"_s).size();

    ASSERT_TRUE(sync());
    const QList<KsCloudRequest> downloads = requestsTo(u"GET"_s, u"template"_s).mid(before);
    QStringList fetched;
    for (const KsCloudRequest &request : downloads)
        fetched.append(request.query.queryItemValue(u"templateID"_s));
    // B has changed and C has lost its file. A is neither, and its absence here shows that an
    // untouched template is left alone.
    EXPECT_THAT(fetched, ElementsAre(u"B"_s, u"C"_s));
    EXPECT_EQ(read(cloudFolder() + u"/B.kslb"_s), labelText(u"B2"_s).toUtf8());
}

// The download itself succeeds here and the failure comes from the disk. T1 can be written, yet
// neither list nor version is stored, so a write error counts like a failed download.
TEST_F(CloudCatalogue, ATemplateThatCannotBeWrittenFailsTheSync)
{
    signInCompany();
    addTemplates({ u"T1"_s, u"T2"_s });
    // A folder where the label file belongs: nothing can be written there, and the sync spares it.
    ASSERT_TRUE(Qx::createDire(cloudFolder() + u"/T2.kslb"_s));

    ASSERT_TRUE(sync());
    EXPECT_THAT(presenter.shown, Contains(u"toast: 获取标签文件失败！"_s));
    EXPECT_TRUE(KsConfigHelper::templateVersion().isNull());
    EXPECT_THAT(storedIds(), IsEmpty());
}

// The stored list is only replaced by a whole sync, so a delete after a failed one still reaches the server.
TEST_F(CloudCatalogue, AfterAFailedSyncADeleteStillGoesToTheServer)
{
    signInCompany();
    addTemplates({ u"T1"_s, u"T2"_s });
    ASSERT_TRUE(sync());
    addTemplates({ u"T3"_s });
    sim.templates().failDownloads(u"T3"_s);
    ASSERT_TRUE(sync());
    // The failed sync neither empties the list nor adds T3; it is still the one from the first
    // sync.
    ASSERT_THAT(storedIds(), ElementsAre(u"T1"_s, u"T2"_s));

    const KsLabelHelper::Label label(KsLabel::initWithPath(cloudFolder() + u"/T1.kslb"_s).release());
    ASSERT_TRUE(label);
    bool removed = false;
    KsLabelHelper::removeCloudLabel(label, [&] { removed = true; });
    ASSERT_TRUE(waitFor([&] { return removed; }));
    // Has to stop the test when it fails, because first() on the next line needs a list that is
    // not empty.
    ASSERT_EQ(requestsTo(u"DELETE"_s, u"template"_s).size(), 1);
    EXPECT_EQ(requestsTo(u"DELETE"_s, u"template"_s).first().query.queryItemValue(u"templateID"_s), u"T1"_s);
    // The simulator answers for an id it does not hold with an entry whose id is empty.
    EXPECT_TRUE(sim.templates().templateWithId(u"T1"_s).id.isEmpty());
    // A successful delete takes T1 out of the stored list at once, without another sync.
    EXPECT_THAT(storedIds(), ElementsAre(u"T2"_s));
}

TEST_F(CloudCatalogue, QueuesStartedTogetherRunOneAfterTheOtherWithTheirOwnCounts)
{
    signInCompany();
    addTemplates({ u"T1"_s, u"T2"_s, u"T3"_s });
    QStringList ended;
    KsLabelHelper::loadLabelsWithTemplateIds({ u"T1"_s, u"T2"_s }, Qx::fullDocumentDirePath(cloudFolder()),
        [&](bool ok) { ended.append(u"cloud "_s + (ok ? u"ok"_s : u"failed"_s)); });
    // The event loop has not turned since the first call, so this queue is requested while the
    // first is still unfinished.
    KsLabelHelper::loadLabelsWithTemplateIds({ u"T3"_s }, Qx::fullDocumentDirePath(u"Local"_s),
        [&](bool ok) { ended.append(u"local "_s + (ok ? u"ok"_s : u"failed"_s)); });

    ASSERT_TRUE(waitFor([&] { return ended.size() == 2; }));
    // The order of the entries shows that the second queue ended after the first, and each
    // completion got its own result.
    EXPECT_THAT(ended, ElementsAre(u"cloud ok"_s, u"local ok"_s));
    EXPECT_THAT(names(cloudFolder()), ElementsAre(u"T1.kslb"_s, u"T2.kslb"_s));
    EXPECT_THAT(names(u"Local"_s), Contains(u"T3.kslb"_s));
    QStringList counts;
    for (const QString &shown : presenter.shown) {
        if (shown.startsWith(u"toast: 成功同步到"_s))
            counts.append(shown);
    }
    // One message for each queue, with 2 and then 1. A counter shared by both queues would give 2
    // and then 3.
    EXPECT_THAT(counts, ElementsAre(u"toast: 成功同步到 2 张新标签"_s, u"toast: 成功同步到 1 张新标签"_s));
}

// Texts whose font is not installed are announced once the queue has ended.
TEST_F(CloudCatalogue, DownloadedTextsWithAMissingFontAreAnnouncedOnce)
{
    QStringList alerts;
    KsAlertHelper::setPresenter([&](QxBaseViewController *, const QxAlert &alert) { alerts.append(alert.title); });
    write(u"Font/Mine.ttf"_s, QByteArray("not a real font, only present"));
    const auto withFont = [](const QString &name, const QString &font) {
        QString text = labelText(name);
        // The text element goes in just before the closing page tag, so it becomes the last item
        // on the page.
        return text.insert(text.indexOf(u"    </Page>"_s),
            u"        <Text>\r\n            <fontName>%1</fontName>\r\n            <content>hi</content>\r\n"
            "        </Text>\r\n"_s.arg(font));
    };
    signInCompany();
    sim.templates().addTemplate(u"A"_s, u"A"_s, withFont(u"A"_s, u"Mine"_s));
    ASSERT_TRUE(sync());
    // A uses the font whose file was put into Font above, so its download raises no alert.
    EXPECT_TRUE(alerts.isEmpty());

    sim.templates().addTemplate(u"B"_s, u"B"_s, withFont(u"B"_s, u"NoSuch"_s));
    sim.templates().addTemplate(u"C"_s, u"C"_s, withFont(u"C"_s, u"NoSuch"_s));
    ASSERT_TRUE(sync());
    // B and C both lack NoSuch, but they came in one queue, so a single alert is expected.
    EXPECT_EQ(alerts, QStringList { u"警告"_s });
    // The presenter refers to the local alerts list and must not outlive it.
    KsAlertHelper::setPresenter({});
}

// Deleting a cloud label asks, deletes the template on the server, and only then the local copy.
TEST_F(CloudCatalogue, DeletingACloudLabelGoesToTheServerFirstAndKeepsTheLabelWhenRefused)
{
    QList<QxAlert> alerts;
    KsAlertHelper::setPresenter([&](QxBaseViewController *, const QxAlert &alert) { alerts.append(alert); });
    // Plays the user's answer by running the last action of the newest alert. A failed assertion
    // in here leaves only the lambda, not the test.
    const auto confirm = [&] {
        ASSERT_FALSE(alerts.isEmpty());
        // Taken off the list before its handler runs, so the second confirm() needs an alert of
        // its own and cannot reuse the first.
        const QxAlert alert = alerts.takeLast();
        EXPECT_EQ(alert.title, u"删除云目录标签"_s);
        alert.actions.last().handler({});
    };
    signInCompany();
    addTemplates({ u"T1"_s, u"T2"_s });
    ASSERT_TRUE(sync());
    const auto cloudLabel = [&](const QString &id) {
        return KsLabelHelper::Label(KsLabel::initWithPath(cloudFolder() + u"/"_s + id + u".kslb"_s).release());
    };

    // Refuses the first delete only; the second goes through without the fault being lifted.
    sim.setFault(u"DELETE"_s, u"template"_s, KsCloudSim::Fault::HtmlError);
    int deleted = 0;
    KsLabelHelper::removeLabel(cloudLabel(u"T1"_s), [&] { ++deleted; });
    confirm();
    ASSERT_TRUE(waitFor([&] { return presenter.shown.contains(u"toast: 删除标签模板失败！"_s); }));
    // After a refusal neither the completion runs nor the file goes, so the same label can be
    // deleted again below.
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(Qx::isExistFile(cloudFolder() + u"/T1.kslb"_s));

    KsLabelHelper::removeLabel(cloudLabel(u"T1"_s), [&] { ++deleted; });
    confirm();
    ASSERT_TRUE(waitFor([&] { return deleted == 1; }));
    EXPECT_FALSE(Qx::isExistFile(cloudFolder() + u"/T1.kslb"_s));
    EXPECT_TRUE(sim.templates().templateWithId(u"T1"_s).id.isEmpty());
    EXPECT_THAT(storedIds(), ElementsAre(u"T2"_s));
    KsAlertHelper::setPresenter({});
}

// Long queues show their progress in the list: a rescan after the 1st, 6th, 11th ... download, never after
// the last, and none for queues of one or two.
TEST_F(CloudCatalogue, LongQueuesRescanTheListAfterEveryFifthDownload)
{
    signInCompany();
    const struct
    {
        // Differs between the cases because the cloud folder keeps the files of earlier ones:
        // counted without it, M's first rescan would see 13 files instead of 1.
        QString prefix;
        int templates;
        QList<int> rescannedAfter; // files written when each rescan came
    } cases[] = { { u"L"_s, 12, { 1, 6, 11 } }, { u"M"_s, 3, { 1 } }, { u"S"_s, 2, {} } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.templates);
        QStringList ids;
        for (int i = 1; i <= c.templates; ++i)
            ids.append(c.prefix + QString::number(i));
        addTemplates(ids);
        QList<int> rescans;
        QObject context;
        QxNotificationCenter::defaultCenter().observe(
            QString(kRefreshCloudLabelNotification), &context, [&](const QVariant &) {
                const QStringList files = names(cloudFolder());
                // Counts this queue's files at the moment of the notification, which shows how far
                // the queue had come when the rescan was asked for.
                rescans.append(int(std::count_if(
                    files.begin(), files.end(), [&](const QString &name) { return name.startsWith(c.prefix); })));
            });
        // Set from the result, so a failed queue leaves it false and the wait below runs into its
        // time limit.
        bool ended = false;
        KsLabelHelper::loadLabelsWithTemplateIds(
            ids, Qx::fullDocumentDirePath(cloudFolder()), [&](bool ok) { ended = ok; });
        ASSERT_TRUE(waitFor([&] { return ended; }));
        EXPECT_EQ(rescans, c.rescannedAfter);
    }
}

// Equal counts show that each demo template arrived as a file of its own; opening the files then
// shows that they are labels which can be read and have a name.
TEST_F(CloudCatalogue, TheDemoTemplatesSyncAndOpenAsLabels)
{
    KsCloudSimDemo::seed(sim);
    signIn(KsCloudSimDemo::kCompanyName, KsCloudSimDemo::kCompanyPassword);
    ASSERT_TRUE(sync());
    const QStringList files = names(cloudFolder());
    ASSERT_EQ(files.size(), sim.templates().templates().size());
    for (const QString &file : files) {
        const std::unique_ptr<KsLabel> label = KsLabel::initWithPath(cloudFolder() + u"/"_s + file);
        ASSERT_TRUE(label) << file.toStdString();
        EXPECT_FALSE(label->labelName().isEmpty());
    }
}

} // namespace
