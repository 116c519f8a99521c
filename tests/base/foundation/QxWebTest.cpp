/*
 * Runs QxWeb against a local HTTP server and checks both what is sent and what the completion
 * block receives. Replies come through the event loop, so Completion records them and waits for
 * them, while the server keeps the requests it has seen. The base fixture writes settings under
 * which requests go out whatever the machine's interfaces are. The download fixture builds on it
 * with a target folder and a list of progress calls.
 */
#include "base/foundation/QxWeb.h"

#include "base/foundation/QxSettings.h"
#include "base/platform/QxReachability.h"
#include "support/KsTest.h"
#include "support/KsTestAuthority.h"
#include "support/KsTestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>
#include <QThread>
#include <QtConcurrent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;

namespace {

// Compared word for word with the completion's error: this one when nothing is sent for lack of a
// network, the next one when a request was tried and failed.
const QString noNetwork = u"当前没有网络连接！"_s;
const QString failure = u"连接服务器失败，请稍后再试！"_s;

using Response = KsTestHttpServer::Response;
using Framing = KsTestHttpServer::Framing;

// Records what a completion block receives. block() captures this, so the object has to stay alive
// and in place until the call has come.
struct Completion
{
    // A count and not a flag, so that a second call is noticed.
    int calls = 0;
    QByteArray data;
    QString error;
    QThread *thread = nullptr;

    WebCompletionBlock block()
    {
        return [this](const QByteArray &bytes, const QString &text) {
            ++calls;
            data = bytes;
            error = text;
            thread = QThread::currentThread();
        };
    }

    // Waits for the completion, then a little longer to see that it does not come twice.
    bool wait()
    {
        // qWaitFor keeps the event loop running, without which the reply could not arrive. It
        // gives up after ten seconds.
        const bool came = QTest::qWaitFor([this] { return calls > 0; }, 10'000);
        QTest::qWait(20);
        return came && calls == 1;
    }
};

// One call of the progress block. expected is -1 when the server announces no length.
struct Progress
{
    qint64 received;
    qint64 expected;
    QString path;
};

// The ASSERT macros return from this function only: after a failure the caller goes on, though the
// test counts as failed.
void writeSettings(const QByteArray &ini)
{
    QFile file(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(ini), ini.size());
    // Has to come before reload(), which would otherwise read a file whose bytes may still be in
    // the buffer.
    file.close();
    QxSettings::reload();
}

// Byte i is i * 31 % 251, so the bytes run 0, 31, 62 up to 248 and go on with 28. The pattern
// repeats every 251 bytes, which does not divide the usual buffer sizes, so a block that is lost
// or written twice changes the content.
QByteArray patterned(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype index = 0; index < size; ++index)
        bytes[index] = char(index * 31 % 251);
    return bytes;
}

// A missing file reads as empty, so the result says something only when compared with bytes that
// are not empty.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Web : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The machine's own interfaces must not decide whether a test sends anything.
        writeSettings("[network]\nloopbackOnly=true\n");
        ASSERT_TRUE(server.listen());
    }

    void TearDown() override
    {
        // Settings and interface source belong to the process and outlive the test. The file must
        // be gone before reload(), or its values would stay in force for later tests.
        QFile::remove(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
        QxSettings::reload();
        QxReachability::setInterfaceSource({});
    }

    Completion request(const QString &path, const QString &body, const QString &method)
    {
        Completion completion;
        // The QxWeb object is a temporary and gone before the reply comes, so a running request
        // must not depend on it.
        QxWeb().connectURL(server.url(path), body, method, completion.block());
        EXPECT_TRUE(completion.wait());
        return completion;
    }

    KsTestHttpServer server;
};

TEST_F(Web, SendsAJsonRequestWithTheBodyAndItsLength)
{
    server.respond({ .body = R"({"code":0})" });
    const Completion posted
        = request(u"/api/label"_s, QxWeb::JSONFromDictionary(QVariantMap { { u"name"_s, u"标签"_s } }), u"POST"_s);
    // A null body and an empty one are different: the GET with the null string sends no
    // Content-Length, the PUT with the empty string sends a length of 0.
    const Completion got = request(u"/api/label"_s, QString(), u"GET"_s);
    const Completion empty = request(u"/api/label"_s, u""_s, u"PUT"_s);

    EXPECT_EQ(posted.data, R"({"code":0})");
    EXPECT_TRUE(posted.error.isNull());
    const QList<KsTestHttpServer::Request> seen = server.requests();
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "{\"name\":\"\xe6\xa0\x87\xe7\xad\xbe\"}");
    // The length counts bytes and not characters: 11 for the ASCII part and 6 for 标签 in UTF-8.
    EXPECT_EQ(seen[0].header("Content-Length"), "17");
    for (const auto &one : seen) {
        EXPECT_EQ(one.header("Content-Type"), "application/json");
        EXPECT_EQ(one.header("Accept"), "application/json");
    }
    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_FALSE(seen[1].hasHeader("Content-Length"));
    EXPECT_EQ(seen[2].method, "PUT");
    EXPECT_EQ(seen[2].header("Content-Length"), "0");
}

TEST_F(Web, EscapesSpacesAndNonAsciiInTheUrlButKeepsItsReservedCharacters)
{
    request(u"/a b/标签?q=x y&z=1#top"_s, QString(), u"GET"_s);
    ASSERT_EQ(server.requests().size(), 1);
    // The fragment #top is not part of what HTTP sends, while ?, = and & keep their meaning and
    // stay as they are.
    EXPECT_EQ(server.requests()[0].target, "/a%20b/%E6%A0%87%E7%AD%BE?q=x%20y&z=1");
}

TEST_F(Web, DeliversTheBodyOfAnErrorStatusAsAReply)
{
    // A status of 400 or above is still an answer from the server, so the body is delivered and
    // the error stays null. A download treats the same status as a failure.
    for (const int status : { 400, 404, 500 }) {
        server.respond({ .status = status, .body = R"({"code":)" + QByteArray::number(status) + '}' });
        const Completion reply = request(u"/api"_s, u"{}"_s, u"POST"_s);
        EXPECT_EQ(reply.data, R"({"code":)" + QByteArray::number(status) + '}') << status;
        EXPECT_TRUE(reply.error.isNull()) << status;
    }
}

TEST_F(Web, ReportsALostConnectionWithTheBytesThatCame)
{
    // The connection ends after four of the ten bytes. Error and data are both set then, so data
    // that is not empty does not mean success.
    server.respond({ .body = "0123456789", .cutAfter = 4 });
    const Completion cut = request(u"/api"_s, QString(), u"GET"_s);
    EXPECT_EQ(cut.error, failure);
    EXPECT_EQ(cut.data, "0123");

    // The server goes out of scope after giving its address, which leaves a port where nobody
    // listens, so the connection is refused.
    QString closedPort;
    {
        KsTestHttpServer gone;
        ASSERT_TRUE(gone.listen());
        closedPort = gone.url(u"/api"_s);
    }
    Completion refused;
    QxWeb().connectURL(closedPort, QString(), u"GET"_s, refused.block());
    ASSERT_TRUE(refused.wait());
    EXPECT_EQ(refused.error, failure);
    EXPECT_TRUE(refused.data.isEmpty());
}

TEST_F(Web, CompletesOnTheGuiThreadWhenStartedFromAWorker)
{
    Completion reply;
    // The worker has returned before the reply can come, and a pool thread runs no event loop. The
    // request therefore has to live on the main thread, whose loop runs in wait().
    QtConcurrent::run([&] {
        QxWeb().connectURL(server.url(u"/api"_s), QString(), u"GET"_s, reply.block());
    }).waitForFinished();
    ASSERT_TRUE(reply.wait());
    EXPECT_EQ(reply.thread, QCoreApplication::instance()->thread());
}

TEST_F(Web, WithoutARouteCompletesAtOnceAndSendsNothing)
{
    // Takes loopbackOnly away again, so that the interfaces given below decide. A loopback
    // interface alone counts as no network.
    writeSettings("");
    QxReachability::setInterfaceSource([] {
        return QList<QxReachability::Interface> { { u"lo"_s,
            QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::IsLoopBack,
            { QHostAddress::LocalHost } } };
    });
    Completion requested;
    QxWeb().connectURL(server.url(u"/api"_s), std::optional<QVariantMap>(), u"GET"_s, requested.block());
    // Checked without waiting: here the completion is called before connectURL returns, not later
    // from the event loop.
    EXPECT_EQ(requested.calls, 1);
    Completion downloaded;
    QxWeb().downloadFromURL(
        server.url(u"/file"_s), QDir(KsTest::appHome()).filePath(u"file"_s), {}, downloaded.block());
    EXPECT_EQ(downloaded.calls, 1);

    for (const Completion &completion : { requested, downloaded }) {
        EXPECT_TRUE(completion.data.isNull());
        EXPECT_EQ(completion.error, noNetwork);
    }
    // Gives a request sent by mistake the time to reach the server.
    QTest::qWait(50);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(Web, TurnsDictionariesIntoCompactJsonAndRefusesValuesJsonCannotHold)
{
    // No dictionary gives a null string, an empty dictionary the text {}. The difference matters
    // because connectURL sends no body for a null string.
    EXPECT_TRUE(QxWeb::JSONFromDictionary(std::nullopt).isNull());
    EXPECT_EQ(QxWeb::JSONFromDictionary(QVariantMap {}), u"{}"_s);
    const QString nested = QxWeb::JSONFromDictionary(QVariantMap {
        { u"list"_s, QVariantList { 1, u"x y"_s, true, QVariant::fromValue(nullptr) } },
        { u"size"_s, 2.5 },
    });
    // Compared as parsed documents, so the order of the keys does not matter; compactness is
    // checked by the search for a line break.
    EXPECT_EQ(QJsonDocument::fromJson(nested.toUtf8()),
        QJsonDocument::fromJson(R"({"list":[1,"x y",true,null],"size":2.5})"));
    EXPECT_FALSE(nested.contains(u'\n'));

    // The value that JSON cannot hold sits inside a list, so the check has to go down into nested
    // values.
    const QVariantMap unwritable { { u"list"_s, QVariantList { 1, std::numeric_limits<double>::quiet_NaN() } } };
    EXPECT_TRUE(QxWeb::JSONFromDictionary(unwritable).isNull());
    // Qt would write these as texts without a word.
    for (const QVariant &value :
        { QVariant(QDateTime::currentDateTime()), QVariant(QByteArray("x")), QVariant::fromValue(long(5)) })
        EXPECT_TRUE(QxWeb::JSONFromDictionary(QVariantMap { { u"v"_s, value } }).isNull()) << value.typeName();
    Completion sent;
    // The request is sent even though its dictionary cannot be written, but without a body and
    // without a length.
    QxWeb().connectURL(server.url(u"/api"_s), unwritable, u"POST"_s, sent.block());
    ASSERT_TRUE(sent.wait());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(server.requests()[0].hasHeader("Content-Length"));
    EXPECT_TRUE(server.requests()[0].body.isEmpty());
}

TEST_F(Web, TrustsTheSystemsAuthoritiesAndTheConfiguredOneOnly)
{
    // Made during the test, so the machine's own list of authorities does not contain it.
    const KsTest::TestAuthority authority = KsTest::makeTestAuthority(KsTest::appHome());
    ASSERT_TRUE(authority.isValid());
    const QByteArray missing = QDir(KsTest::appHome()).filePath(u"missing.pem"_s).toUtf8();
    const QByteArray trusted = authority.authorityPath.toUtf8();
    // No authority configured, one whose file does not exist, and the right one. A missing file
    // must not loosen the check: the connection fails as it does with none.
    for (const auto &[ini, trusts] : std::initializer_list<std::pair<QByteArray, bool>> {
             { "[network]\nloopbackOnly=true\n", false },
             { "[network]\nloopbackOnly=true\n[cloud]\ncaCertificate=" + missing + '\n', false },
             { "[network]\nloopbackOnly=true\n[cloud]\ncaCertificate=" + trusted + '\n', true },
         }) {
        // A server of its own for each case: Qt keeps the TLS settings of the first connection to a port.
        KsTestHttpServer secure;
        ASSERT_TRUE(secure.listenTls(authority.serverCertificate, authority.serverKey));
        secure.respond({ .body = "secret" });
        // Replaces the file written by SetUp, which is why each case repeats loopbackOnly.
        writeSettings(ini);
        Completion reply;
        QxWeb().connectURL(secure.url(u"/api"_s), QString(), u"GET"_s, reply.block());
        ASSERT_TRUE(reply.wait()) << ini.toStdString();
        EXPECT_EQ(reply.error, trusts ? QString() : failure) << ini.toStdString();
        EXPECT_EQ(reply.data, trusts ? "secret" : "") << ini.toStdString();
        // A refused certificate ends the connection before any HTTP is sent, so the server counts
        // no request.
        EXPECT_EQ(secure.requests().size(), trusts ? 1 : 0) << ini.toStdString();
    }
}

class Download : public Web
{
protected:
    void SetUp() override
    {
        // Has to come first: it writes the settings and starts the server that download() uses.
        // The base version does not run by itself once it is overridden.
        Web::SetUp();
        ASSERT_TRUE(QDir(KsTest::appHome()).mkpath(u"downloads"_s));
    }

    // progress is not cleared here, so a test that downloads more than once has to clear it
    // between the rounds.
    Completion download(const QString &path)
    {
        Completion completion;
        QxWeb().downloadFromURL(
            server.url(u"/font.ttf"_s), path,
            [this](qint64 received, qint64 expected, const QString &at) {
                progress << Progress { received, expected, at };
            },
            completion.block());
        EXPECT_TRUE(completion.wait());
        return completion;
    }

    const QString folder = QDir(KsTest::appHome()).filePath(u"downloads"_s);
    // Built from folder, which must stay declared above it, as members are set up in the order of
    // their declaration.
    const QString target = QDir(folder).filePath(u"font.ttf"_s);
    QList<Progress> progress;
};

TEST_F(Download, WritesTheBodyAndReportsProgressWithTheAnnouncedLength)
{
    const QByteArray body = patterned(300'000);
    // Only Content-Length tells the size beforehand. With the other two framings every progress
    // call has to report -1.
    for (const auto &[framing, expected] : { std::pair { Framing::ContentLength, qint64(body.size()) },
             std::pair { Framing::Chunked, qint64(-1) }, std::pair { Framing::UntilClose, qint64(-1) } }) {
        // Without this, the file and calls of the round before could satisfy the checks.
        QFile::remove(target);
        progress.clear();
        server.respond({ .body = body, .framing = framing });
        const Completion done = download(target);

        EXPECT_TRUE(done.error.isNull());
        EXPECT_TRUE(done.data.isNull());
        EXPECT_EQ(contentsOf(target), body);
        // At least a call with 0 at the start and one with the full size at the end.
        ASSERT_GE(progress.size(), 2);
        EXPECT_EQ(progress.first().received, 0);
        EXPECT_EQ(progress.last().received, body.size());
        EXPECT_THAT(progress, Each(Field(&Progress::expected, expected)));
        EXPECT_THAT(progress, Each(Field(&Progress::path, target)));
        // The count may stay the same from one call to the next but must not go down.
        EXPECT_TRUE(std::is_sorted(progress.cbegin(), progress.cend(),
            [](const Progress &a, const Progress &b) { return a.received < b.received; }));
    }
}

TEST_F(Download, ThatFailsKeepsTheOldFileAndSaysSo)
{
    const QByteArray body = patterned(100'000);
    // An error status with a page, one with an empty body, and a connection lost after 50,000 of
    // 100,000 bytes. In none of them may what was received replace the old file.
    for (const Response &response : { Response { .status = 404, .body = "<html>not here</html>" },
             Response { .status = 500, .body = "" }, Response { .body = body, .cutAfter = body.size() / 2 } }) {
        // In the first round there is no file yet and remove() gives false, so the second
        // condition lets that pass.
        ASSERT_TRUE(QFile::remove(target) || !QFile::exists(target));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old font");
        old.close();
        server.respond(response);

        EXPECT_EQ(download(target).error, failure) << response.status;
        EXPECT_EQ(contentsOf(target), "old font") << response.status;
        // Hidden files count too, so a partial download left under another name would show.
        EXPECT_THAT(QDir(folder).entryList(QDir::Files | QDir::Hidden), ElementsAre(u"font.ttf"_s));
    }
}

TEST_F(Download, IntoAFolderThatIsNotThereFails)
{
    server.respond({ .body = "font" });
    // The folder is not created for the caller. The error is the same text as for a lost
    // connection.
    const QString nowhere = QDir(KsTest::appHome()).filePath(u"absent/font.ttf"_s);
    EXPECT_EQ(download(nowhere).error, failure);
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace
