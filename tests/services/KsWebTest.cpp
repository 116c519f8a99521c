/*
 * Drives KsWeb both directly and against a simulated cloud, checking how replies are decoded,
 * values escaped, requests sent and failures ended. Results arrive through callbacks, so a test
 * hands over a Completion or a lambda, runs the event loop until it has been called, and only then
 * compares codes, results, toasts and the requests the simulator recorded. The fixture's simulator
 * and presenter live for one whole test, so what they recorded adds up across the cases of a loop.
 */
#include "services/KsWeb.h"

#include "printer/wifi/QxNetworkFacts.h"
#include "support/KsCloudTest.h"
#include "support/KsLogCapture.h"

#include <QJsonObject>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Fault = KsCloudSim::Fault;

namespace {

// The toast for a failed connection, looked up by its key so that comparisons hold in whichever
// language the tests run.
QString failed()
{
    return KsCloudTest::text(u"连接服务器失败，请稍后再试！"_s);
}

// Records what a completion was given and how often it ran. The block keeps a pointer to this
// object, so a Completion must outlive the request it was handed to.
struct Completion
{
    int calls = 0;
    // No case here expects 1000, so a code that was never written cannot pass for a real one.
    int statusCode = 1000;
    QVariant result;

    KsWebCompletion block()
    {
        return [this](int code, const QVariant &value) {
            ++calls;
            statusCode = code;
            result = value;
        };
    }
};

class CloudWeb : public KsCloudTest::Fixture
{
protected:
    // Sends by method, as each caller does.
    void send(const QString &method, const QString &path, const QVariantMap &body, Completion &completion)
    {
        if (method == u"GET"_s)
            KsWeb().getAsync(path, completion.block());
        else if (method == u"POST"_s)
            KsWeb().postAsync(path, body, completion.block());
        else if (method == u"PUT"_s)
            KsWeb().putAsync(path, body, completion.block());
        else
            KsWeb().deleteAsync(path, completion.block());
    }
};

TEST(WebEnvelope, DecodesTheStatusCodeAndResultOfEachKindOfReply)
{
    struct Case
    {
        QByteArray data;
        int statusCode;
        QVariant result;
        int logLines;
    };
    // An object without a statusCode counts as success, while a code that is text, such as "0",
    // gives 1, as does anything that is not an object. A code other than 0 is handed on but drops
    // the result: 20 arrives without "not yours". The last two rows differ only in null against
    // empty: empty data is a bad reply and is logged, null data means no reply at all and gives
    // -99 without a log line.
    const QList<Case> cases {
        { R"({"statusCode":0,"resultInfo":{"a":[1,"b"]}})", 0, QVariantMap { { u"a"_s, QVariantList { 1, u"b"_s } } },
            0 },
        { R"({"statusCode":0})", 0, QVariant(), 0 },
        { R"({"resultInfo":[true]})", 0, QVariantList { true }, 0 },
        { R"({"statusCode":20,"resultInfo":"not yours"})", 20, QVariant(), 1 },
        { R"({"statusCode":"0","resultInfo":{}})", 1, QVariant(), 1 },
        { R"([{"statusCode":0}])", 1, QVariant(), 1 },
        { "<html><body>500</body></html>", 1, QVariant(), 1 },
        { "", 1, QVariant(), 1 },
        { QByteArray(), -99, QVariant(), 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        // Made anew for each case, so the count covers the lines of this reply alone.
        KsTest::LogCapture log;
        Completion completion;
        KsWeb().parseData(c.data, completion.block());
        EXPECT_EQ(completion.calls, 0) << "completions run later, never inside the call";
        ASSERT_TRUE(QTest::qWaitFor([&] { return completion.calls > 0; }, 1000));
        // Gives a wrongly repeated completion the time to show up in the count.
        QTest::qWait(5);
        EXPECT_EQ(completion.calls, 1);
        EXPECT_EQ(completion.statusCode, c.statusCode);
        EXPECT_EQ(completion.result, c.result);
        EXPECT_EQ(log.messages().size(), c.logLines) << log.messages().join(u'\n').toStdString();
    }
}

TEST(WebQuery, EscapesEachValueOnceAndKeepsCommas)
{
    // The pairs keep the order given; sorted, ids would come first. An empty value still leaves
    // its key and equals sign. The percent sign becomes %25, where a second pass would make it
    // %2525, and é becomes its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(KsWeb::query({ { u"loginID"_s, u""_s }, { u"printerSerialNo"_s, u"KS-M4 1&a=b/c?d+%é"_s },
                  { u"ids"_s, u"3,5,8"_s } }),
        u"loginID=&printerSerialNo=KS-M4%201%26a%3Db%2Fc%3Fd%2B%25%C3%A9&ids=3,5,8"_s);
}

TEST_F(CloudWeb, SendsEachMethodWithItsQueryAndBodyAndHandsOnTheResult)
{
    // Answers with the n it found in the body, so a result of 7 proves that the body went out and
    // the reply came back.
    sim.addRoute(u"PUT"_s, u"echo"_s, [](const KsCloudRequest &request) {
        return KsCloudReply::envelope(0, QJsonObject { { u"got"_s, request.json.toObject().value(u"n"_s) } });
    });
    for (const QString &method : { u"GET"_s, u"POST"_s, u"PUT"_s, u"DELETE"_s }) {
        SCOPED_TRACE(method.toStdString());
        Completion completion;
        // The body is passed for every method, but send() drops it for GET and DELETE, which is
        // why those must arrive empty.
        send(method, u"echo?"_s + KsWeb::query({ { u"name"_s, u"KS&1 = 二,三"_s } }), { { u"n"_s, 7 } }, completion);
        ASSERT_TRUE(settle([&] { return completion.calls > 0; }));
        EXPECT_EQ(completion.calls, 1);
        // Only PUT has a route; the others get the server's page for a missing one.
        EXPECT_EQ(completion.statusCode, method == u"PUT"_s ? 0 : 1);
        EXPECT_EQ(completion.result, method == u"PUT"_s ? QVariant(QVariantMap { { u"got"_s, 7 } }) : QVariant());
        const KsCloudRequest sent = sim.requests().last();
        EXPECT_EQ(sent.method, method);
        EXPECT_EQ(sent.path, u"echo"_s);
        // The server's decoder gives back the very text, separators and all.
        EXPECT_EQ(sent.query.queryItemValue(u"name"_s, QUrl::FullyDecoded), u"KS&1 = 二,三"_s);
        if (method == u"POST"_s || method == u"PUT"_s)
            EXPECT_EQ(sent.json.toObject().value(u"n"_s).toInt(), 7);
        else
            EXPECT_TRUE(sent.body.isEmpty());
    }
    // The page for a missing route ends in code 1 without a toast, since the server did answer.
    EXPECT_THAT(presenter.toasts(), IsEmpty());
}

TEST_F(CloudWeb, EndsEveryFaultOfTheServerInOneCompletionWithCodeOne)
{
    sim.addRoute(u"GET"_s, u"thing"_s, [](const KsCloudRequest &) {
        return KsCloudReply::envelope(0, QJsonObject { { u"a"_s, 1 } });
    });
    struct Case
    {
        Fault fault;
        QStringList toasts;
    };
    // All four end in code 1 without a result; the toast tells them apart. It appears when the
    // reply never arrives whole, and stays away when one arrives but cannot be used.
    const QList<Case> cases {
        { Fault::Silence, { failed() } },
        { Fault::CutBody, { failed() } },
        { Fault::HtmlError, {} },
        { Fault::NotAnObject, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.fault));
        // Without this, the toasts of the cases before would be counted again.
        presenter.shown.clear();
        // Has to come before the request. It also sets the time-out afresh: 400 ms for Silence,
        // and 0 for the others, which undoes the short one.
        failNext(u"GET"_s, u"thing"_s, c.fault);
        Completion completion;
        KsWeb().getAsync(u"thing"_s, completion.block());
        ASSERT_TRUE(settle([&] { return completion.calls > 0; }));
        EXPECT_EQ(completion.calls, 1);
        EXPECT_EQ(completion.statusCode, 1);
        EXPECT_EQ(completion.result, QVariant());
        EXPECT_EQ(presenter.toasts(), c.toasts);
    }
}

TEST_F(CloudWeb, SendsNothingToAServerWhoseCertificateItDoesNotTrust)
{
    // Writes the settings again without the caCertificate line, so the simulator's authority is
    // unknown to the app.
    pointAtSimulator(false);
    Completion completion;
    KsWeb().postAsync(u"login"_s, { { u"password"_s, u"x"_s } }, completion.block());
    ASSERT_TRUE(settle([&] { return completion.calls > 0; }));
    EXPECT_EQ(completion.calls, 1);
    EXPECT_EQ(completion.statusCode, 1);
    EXPECT_THAT(presenter.toasts(), ElementsAre(failed()));
    // The connection fails during the handshake, before any HTTP request, so the password never
    // reaches the simulator.
    EXPECT_THAT(sim.requests(), IsEmpty());
}

TEST_F(CloudWeb, SendsNothingWithoutAServerOrOnAPrintersOwnWiFi)
{
    // Starts one call of each kind and waits for all six completions, since the callbacks write to
    // locals of this lambda. Being refused must still complete each call.
    const auto sendEverything = [] {
        QList<int> codes;
        int downloads = 0;
        const auto code = [&codes](int statusCode, const QVariant &) { codes.append(statusCode); };
        KsWeb().getAsync(u"user"_s, code);
        KsWeb().postAsync(u"login"_s, {}, code);
        KsWeb().putAsync(u"user"_s, {}, code);
        KsWeb().deleteAsync(u"user"_s, code);
        KsWeb().postQXAsync(u"crash"_s, {}, code);
        KsWeb().downloadAsync(u"font/a.ttf"_s, QDir(KsTest::appHome()).filePath(u"a.ttf"_s), 3, {},
            [&downloads](const QString &name, const QVariant &object) {
                // The name is the target file's name without its extension, and the 3 is the
                // caller's own object handed back untouched.
                EXPECT_EQ(name, u"a"_s);
                EXPECT_EQ(object, QVariant(3));
                ++downloads;
            });
        EXPECT_TRUE(settle([&] { return codes.size() == 5 && downloads == 1; }));
        EXPECT_EQ(codes, QList<int>(5, KsWebStatus::kNoData));
        EXPECT_EQ(downloads, 1);
    };

    withoutServer();
    sendEverything();

    // The server is set again, so only the network's name can hold the second round back.
    pointAtSimulator();
    QxNetworkFacts::setWifiNetwork(u"KS-M4-123456789"_s, u"AA:BB:CC:DD:EE:FF"_s);
    sendEverything();
    // Set through a static call that TearDown does not undo, so it is cleared here for the tests
    // that follow.
    QxNetworkFacts::setWifiNetwork({}, {});

    EXPECT_THAT(sim.requests(), IsEmpty());
    EXPECT_THAT(presenter.toasts(), IsEmpty());
}

TEST_F(CloudWeb, DownloadsBelowTheRootIntoTheFileWithProgress)
{
    const QByteArray bytes(5000, 'k');
    sim.addFile(u"font/Sans.ttf"_s, bytes);
    const QString path = QDir(KsTest::appHome()).filePath(u"Sans.ttf"_s);
    QList<qint64> received;
    // Null stands for still running. Clearing it further down makes it null again, so the second
    // wait does not end on the first download's name.
    QString finished;
    KsWeb().downloadAsync(
        u"font/Sans.ttf"_s, path, {},
        [&received](qint64 now, qint64 expected, const QString &name) {
            EXPECT_EQ(expected, 5000);
            EXPECT_EQ(name, u"Sans"_s);
            received.append(now);
        },
        [&finished](const QString &name, const QVariant &) { finished = name; });
    ASSERT_TRUE(settle([&] { return !finished.isNull(); }));
    EXPECT_EQ(finished, u"Sans"_s);
    // Progress opens with a report of 0 and closes with the full size; how many reports lie
    // between is left open.
    EXPECT_EQ(received.first(), 0);
    EXPECT_EQ(received.last(), 5000);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);

    // A missing file completes as well, after the toast, and leaves no file.
    finished.clear();
    const QString missing = QDir(KsTest::appHome()).filePath(u"None.ttf"_s);
    KsWeb().downloadAsync(
        u"font/None.ttf"_s, missing, {}, {}, [&finished](const QString &name, const QVariant &) { finished = name; });
    ASSERT_TRUE(settle([&] { return !finished.isNull(); }));
    EXPECT_EQ(finished, u"None"_s);
    EXPECT_FALSE(QFile::exists(missing));
    // One toast for both downloads, so the successful one showed none.
    EXPECT_THAT(presenter.toasts(), ElementsAre(failed()));
}

} // namespace
