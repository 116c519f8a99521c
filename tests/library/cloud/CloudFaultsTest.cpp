/*
 * Puts seven cloud operations through five kinds of broken reply and checks that each ends as
 * often as it should, shows the expected message and leaves no sync marked as running. endpoints()
 * describes the operations as data, and one test walks through the 35 combinations, arming a
 * fault, starting the operation and then waiting for its request and its outcome. SetUp puts
 * template T1 on the server, in the stored list and in the cloud folder, because the operations
 * refer to it. The rounds share one fixture, so messages and request counts are reset or measured
 * anew in each.
 */
#include "CloudFixture.h"
#include "base/foundation/FileOperations.h"
#include "document/label/KsLabel.h"
#include "library/services/KsLabelHelper.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace LibraryFiles;
using ::testing::Contains;

namespace {

using Fault = KsCloudSim::Fault;

// One operation per endpoint, started with a completion that counts its ends.
struct Endpoint
{
    // Method and path together select the route that gets the fault and the requests that are
    // counted; the path alone would mix up the download, the upload and the delete.
    QString method;
    QString path;
    std::function<void(std::function<void()> ended)> start;
    // What the user reads when the reply is broken, and when its values have the wrong types (empty: the
    // operation itself shows nothing).
    QString brokenMessage;
    // Not necessarily a failure: the upload expects its success message here, since it does not
    // depend on the values in the reply.
    QString wrongTypesMessage;
    // A delete that did not happen leaves the label, so its completion (which deletes the copy) must not run.
    bool completesWhenBroken = true;
};

class CloudFaults : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        sim.templates().addTemplate(u"T1"_s, u"T1"_s, labelText(u"T1"_s));
        sim.templates().setModel(
            u"p50"_s, { .factoryName = u"Acme"_s, .defaultTemplateId = u"T1"_s, .favorTemplateIds = {} });
        signInCompany();
        // List and file are put in place directly instead of by a sync. The delete needs T1 in the
        // stored list to go to the server.
        KsConfigHelper::setTemplateArray({ KsTemplate::templateWithTemplateId(u"T1"_s, u"T1"_s, u"1"_s, u"0"_s) });
        write(u"Local/Up.kslb"_s, labelText(u"Up"_s));
        upload = KsLabelHelper::Label(KsLabel::initWithPath(u"Local/Up.kslb"_s).release());
        write(cloudFolder() + u"/T1.kslb"_s, labelText(u"T1"_s));
        cloudLabel = KsLabelHelper::Label(KsLabel::initWithPath(cloudFolder() + u"/T1.kslb"_s).release());
    }

    std::vector<Endpoint> endpoints()
    {
        // Captured by value below, because the operations run after this function has returned.
        const QString folder = Qx::fullDocumentDirePath(cloudFolder());
        return {
            { u"GET"_s, u"version/template"_s, [](auto ended) { KsLabelHelper::loadCloudLabels(ended); },
                u"获取云目录版本失败！"_s, u"获取云目录版本失败！"_s },
            { u"GET"_s, u"template"_s,
                [folder](auto ended) {
                    // The success flag is dropped, as the test counts ends and reads success or
                    // failure from the message.
                    KsLabelHelper::downloadLabelWithTemplateId(u"T1"_s, folder, [ended](bool) { ended(); });
                },
                u"获取标签文件失败！"_s, u"获取标签文件失败！"_s },
            { u"POST"_s, u"template"_s, [this](auto ended) { KsLabelHelper::uploadLabel(upload, { u"u1"_s }, ended); },
                u"上传标签模板失败！"_s, u"上传标签模板成功！"_s },
            { u"GET"_s, u"factory/model"_s, [](auto ended) { KsLabelHelper::loadPrinterModels(ended); }, {}, {} },
            { u"GET"_s, u"favortmpl"_s,
                [](auto ended) {
                    KsLabelHelper::loadLabelsWithPrinterModel(
                        u"p50"_s, [ended](const QString &, const QStringList &) { ended(); });
                },
                {}, {} },
            { u"PUT"_s, u"favortmpl"_s,
                [](auto ended) { KsLabelHelper::modifyPrinterModelsDefaultTemplateId({ u"p50"_s }, u"T1"_s, ended); },
                u"修改默认标签失败！"_s, {} },
            { u"DELETE"_s, u"template"_s, [this](auto ended) { KsLabelHelper::removeCloudLabel(cloudLabel, ended); },
                u"删除标签模板失败！"_s, {}, false },
        };
    }

    // Both labels are members because the operations reach them through this and use them again
    // for one fault after another.
    KsLabelHelper::Label upload;
    KsLabelHelper::Label cloudLabel;
};

TEST_F(CloudFaults, EveryEndpointEndsOnceWithAMessageWhateverTheReply)
{
    const struct
    {
        Fault fault;
        const char *name;
    } faults[] = {
        { Fault::Silence, "time-out" },
        { Fault::CutBody, "cut body" },
        { Fault::HtmlError, "HTML page" },
        { Fault::NotAnObject, "no object" },
        { Fault::WrongTypes, "wrong types" },
    };
    for (const Endpoint &endpoint : endpoints()) {
        for (const auto &[fault, name] : faults) {
            SCOPED_TRACE(endpoint.path.toStdString() + " " + endpoint.method.toStdString() + ", " + name);
            const QString method = endpoint.method;
            const QString path = endpoint.path;
            const bool wrongTypes = fault == Fault::WrongTypes;
            const QString message = wrongTypes ? endpoint.wrongTypesMessage : endpoint.brokenMessage;
            // For the delete a cut body gives 0 and wrong types give 1, since a reply with wrong
            // types still completes it. The other operations give 1 for either.
            const int expectedEnds = wrongTypes || endpoint.completesWhenBroken ? 1 : 0;
            failNext(method, path, fault);
            // Without this a message left from the previous round could satisfy the wait below.
            presenter.shown.clear();
            const qsizetype asked = requestsTo(method, path).size();
            int ends = 0;

            endpoint.start([&ends] { ++ends; });

            // Makes sure that the server was really asked; an operation that gave up before
            // sending would otherwise pass with its message alone.
            ASSERT_TRUE(waitFor([&] { return requestsTo(method, path).size() > asked; }));
            ASSERT_TRUE(waitFor([&] {
                return ends >= expectedEnds && (message.isEmpty() || presenter.shown.contains(u"toast: "_s + message));
            }));
            // The wait above also accepts too many ends. These turns, of at most 10 ms each, let a
            // surplus completion arrive before the exact comparison.
            for (int turn = 0; turn < 20; ++turn)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            EXPECT_EQ(ends, expectedEnds);
            EXPECT_FALSE(KsLabelHelper::isDownloadCloudLabels());
        }
    }
    // The label whose delete never succeeded is still there.
    EXPECT_TRUE(Qx::isExistFile(cloudFolder() + u"/T1.kslb"_s));
}

} // namespace
