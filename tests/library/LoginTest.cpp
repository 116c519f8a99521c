/*
 * Runs sign-in, login check, logout and crash upload through KsLoginHelper against a KsCloudSim,
 * and compares what was sent, stored, shown and announced. The calls answer later, so a test
 * starts one, waits with settle() for a condition and only then checks the outcome. The Login
 * fixture seeds the simulator's accounts and writes notifications and callback marks into one
 * list, whose order the tests compare. The stored login lives in KsConfigHelper and not in the
 * fixture, so tests set it up or restore it themselves. Two further groups check the user name
 * rule and the device facts without a simulator.
 */
#include "KsCloudSimAccounts.h"
#include "KsCloudSimDemo.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxNotificationCenter.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLoginHelper.h"
#include "library/services/UsernameRule.h"
#include "printer/wifi/QxNetworkFacts.h"
#include "services/KsConfigHelper.h"
#include "support/KsCloudTest.h"
#include "support/KsLogCapture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using KsCloudTest::text;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Fault = KsCloudSim::Fault;

namespace {

// Worked out apart from the app: MD5 over the password and the default suffix, in upper-case hex.
QString digestOf(const QString &password)
{
    // For the password x the hashed bytes are those of x#. toHex() gives lower-case digits, so
    // toUpper() is needed for an exact comparison with the sent field.
    return QString::fromLatin1(
        QCryptographicHash::hash((password + u"#"_s).toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

// A catalogue sync that runs until syncEnds(). A sync needs a stored login and an account folder until its
// first request has gone; it goes on after they are cleared again.
void syncRuns(KsCloudSim &sim)
{
    // Silent for long enough that the sync still runs while the test tries to sign in.
    sim.setFault(u"GET"_s, u"version/template"_s, KsCloudSim::Fault::Silence);
    // The silenced request can stay open for up to three seconds, far longer than the 50 ms the
    // calling test waits after its attempt to sign in.
    QxWeb::setRequestTimeout(3000);
    KsConfigHelper::setLoginId(u"syncing"_s);
    KsConfigHelper::setFactoryId(u"F1"_s);
    KsLabelHelper::loadCloudLabels({});
    // The ids below may be cleared only once a request has arrived, hence the wait. A failed
    // ASSERT leaves this helper only; the calling test carries on with its next line.
    ASSERT_TRUE(QTest::qWaitFor([&sim] { return !sim.requests().isEmpty(); }, 10'000));
    KsConfigHelper::setLoginId(QString());
    KsConfigHelper::setFactoryId(QString());
    ASSERT_TRUE(KsLabelHelper::isDownloadCloudLabels());
}

// Waits up to ten seconds, which leaves room for the three-second timeout that syncRuns() sets to
// run out first.
void syncEnds()
{
    ASSERT_TRUE(QTest::qWaitFor([] { return !KsLabelHelper::isDownloadCloudLabels(); }, 10'000));
}

// Base of the sign-in tests. The observers and the tests' own callbacks append to the same list,
// so one ElementsAre proves both what happened and in which order.
class Login : public KsCloudTest::Fixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, so that its preparation is done before the simulator is
        // seeded and observed.
        KsCloudTest::Fixture::SetUp();
        KsCloudSimDemo::seed(sim);
        for (const QLatin1StringView name : { kLoginNotification, kLogoutNotification }) {
            // The name is captured by value because the loop variable is gone by the time a
            // notification arrives. The number of requests is noted at that same moment, so a test
            // can tell whether more were sent after the announcement.
            QxNotificationCenter::defaultCenter().observe(QString(name), &context, [this, name](const QVariant &) {
                recorded.append(QString(name));
                requestsAtNotification = sim.requests().size();
            });
        }
    }

    // Returns the list itself, not a copy: tests append marks such as "completion" between the
    // notifications and clear it between steps.
    QStringList &events() { return recorded; }

    // Signs in and waits for the login to be announced; false when it was not.
    bool login(const QString &username, const QString &company, const QString &password)
    {
        bool done = false;
        KsLoginHelper::loginWithUsername(username, company, password, {}, [&done] { done = true; });
        const bool held = settle([&done] { return done; });
        // Drops the traces of the sign-in, so that the caller's later checks see only what
        // follows. The simulator's requests are kept, which is why tests note their number before
        // the step they examine.
        events().clear();
        presenter.shown.clear();
        return held;
    }

    bool loginAsBen()
    {
        return login(KsCloudSimDemo::kUserName, KsCloudSimDemo::kCompanyName, KsCloudSimDemo::kUserPassword);
    }

    // As after a restart: the stored login id, but no valid login.
    void restartWithStoredLogin(const QString &loginId)
    {
        // The id is stored after clean(), so that nothing clean() resets can take it away again.
        KsLoginHelper::clean();
        KsConfigHelper::setLoginId(loginId);
    }

    // Turns the keychain's callback into a return value by running the event loop until it has
    // answered. The server name serves as both of the first two arguments of the lookup.
    static QString keychainPassword()
    {
        QString answer;
        bool answered = false;
        QObject context;
        const QString server = KsBaseHelper::myServerName();
        QxCache::passwordWithUsername(server, server, &context, [&](const QString &password) {
            answer = password;
            answered = true;
        });
        // ASSERT_TRUE can't be used in a function that returns a value. Without an answer in five
        // seconds the test is marked as failed and an empty string is returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
        return answer;
    }

    QObject context;
    QStringList recorded;
    // Holds the count of the latest notification, and stays 0 until there is one.
    qsizetype requestsAtNotification = 0;
};

TEST_F(Login, SendsTheUpperCaseDigestAndAnnouncesTheLoginAfterThePrinterModels)
{
    // The company callback leaves a mark too, so the exact list checked below also proves that it
    // never ran.
    KsLoginHelper::loginWithUsername(
        KsCloudSimDemo::kUserName, KsCloudSimDemo::kCompanyName, KsCloudSimDemo::kUserPassword,
        [this] { events().append(u"company asked"_s); }, [this] { events().append(u"completion"_s); });
    ASSERT_TRUE(settle([this] { return events().contains(u"completion"_s); }));

    EXPECT_THAT(events(), ElementsAre(QString(kLoginNotification), u"completion"_s));
    // Takes the last request for the sign-in itself, so it holds only as long as this user's login
    // sends nothing after it.
    const QJsonObject body = sim.requests().last().json.toObject();
    EXPECT_EQ(body.value(u"password"_s).toString(), digestOf(KsCloudSimDemo::kUserPassword));
    // Searches the whole raw body, so the plain password would be found in any field and not just
    // in "password".
    EXPECT_FALSE(sim.requests().last().body.contains(KsCloudSimDemo::kUserPassword.toUtf8()));
    EXPECT_TRUE(body.value(u"appVersion"_s).toString().startsWith(u"iOS_"_s));
    EXPECT_EQ(body.value(u"clientID"_s).toString().size(), 36);

    EXPECT_TRUE(KsLoginHelper::hasLogined());
    EXPECT_THAT(sim.accounts().loginIds(), ElementsAre(KsConfigHelper::loginId()));
    EXPECT_EQ(KsConfigHelper::loginType(), KsCloudSimAccounts::kUser);
    EXPECT_EQ(KsConfigHelper::factoryName(), KsCloudSimDemo::kCompanyName);
    EXPECT_EQ(KsConfigHelper::username(), KsCloudSimDemo::kUserName);
    EXPECT_EQ(keychainPassword(), KsCloudSimDemo::kUserPassword);
    // One dismissal and nothing else: a successful login takes the HUD away without a toast.
    EXPECT_THAT(presenter.shown, ElementsAre(u"dismiss"_s));
}

TEST_F(Login, AnnouncesACompanyLoginOnlyOnceItsPrinterModelsHaveLoaded)
{
    bool done = false;
    // A company signs in with its own name as the user name and leaves the company empty.
    KsLoginHelper::loginWithUsername(
        KsCloudSimDemo::kCompanyName, u""_s, KsCloudSimDemo::kCompanyPassword, {}, [&done] { done = true; });
    ASSERT_TRUE(settle([&done] { return done; }));
    EXPECT_THAT(events(), ElementsAre(QString(kLoginNotification)));
    const QList<KsCloudRequest> requests = sim.requests();
    // If two requests had arrived at the announcement and a third came before the completion, this
    // would compare 3 with 2 and fail.
    ASSERT_EQ(requests.size(), requestsAtNotification) << "nothing of the models is left after the announcement";
    EXPECT_TRUE(std::any_of(requests.cbegin(), requests.cend(),
        [](const KsCloudRequest &request) { return request.path == u"factory/model"_s; }));
    EXPECT_EQ(KsConfigHelper::loginType(), KsCloudSimAccounts::kCompany);
}

TEST_F(Login, AsksForTheCompanyWhenTheServerNeedsItThenSignsIn)
{
    int asked = 0;
    bool done = false;
    KsLoginHelper::loginWithUsername(
        KsCloudSimDemo::kUserName, u""_s, KsCloudSimDemo::kUserPassword, [&asked] { ++asked; },
        [&done] { done = true; });
    ASSERT_TRUE(settle([&asked] { return asked > 0; }));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(done);
    EXPECT_FALSE(KsLoginHelper::hasLogined());
    // The question for the company takes the place of an error: the HUD goes away, no toast
    // appears and the completion does not run.
    EXPECT_THAT(presenter.shown, ElementsAre(u"dismiss"_s));
    EXPECT_THAT(events(), IsEmpty());

    EXPECT_TRUE(loginAsBen());
    // Still one: the second sign-in, which names the company, did not set off the callback of the
    // first.
    EXPECT_EQ(asked, 1);
}

TEST_F(Login, RefusesBadNamesAndARunningSyncWithoutSendingAnything)
{
    struct Case
    {
        QString username;
        // The expected toasts in the order they appear.
        QStringList toasts;
    };
    // A name that is too long or has a special character gets its particular reason first and then
    // this general one. An empty name gets a single toast, which comes from the login and not from
    // Qx::isUsername(), since that accepts an empty name.
    const QString rule = text(u"用户名称不符合条件！"_s);
    const QList<Case> cases {
        { u""_s, { text(u"用户名称不得为空！"_s) } },
        { QString(101, u'名'), { text(u"超出最大字符数！"_s), rule } },
        { u"Ben/2"_s, { text(u"不允许出现特殊字符！"_s), rule } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.username.toStdString());
        presenter.shown.clear();
        bool ran = false;
        KsLoginHelper::loginWithUsername(
            c.username, KsCloudSimDemo::kCompanyName, u"x"_s, [&ran] { ran = true; }, [&ran] { ran = true; });
        // That nothing is sent can only be seen by waiting: a request sent by mistake gets 50 ms
        // to reach the simulator.
        QTest::qWait(50);
        EXPECT_EQ(presenter.toasts(), c.toasts);
        EXPECT_FALSE(ran);
    }
    EXPECT_THAT(sim.requests(), IsEmpty());

    syncRuns(sim);
    // The sync has sent requests of its own, so the refused sign-in is measured against this count
    // and not against zero.
    const qsizetype sent = sim.requests().size();
    presenter.shown.clear();
    KsLoginHelper::loginWithUsername(
        KsCloudSimDemo::kUserName, KsCloudSimDemo::kCompanyName, KsCloudSimDemo::kUserPassword, {}, {});
    QTest::qWait(50);
    EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"当前正在同步云目录标签\n请稍后"_s)));
    EXPECT_EQ(sim.requests().size(), sent);
    // The short timeout and the silence on version/template would also affect what follows. The
    // fault is lifted only after the sync has ended, so the sync does not get a normal answer
    // halfway.
    QxWeb::setRequestTimeout(0);
    syncEnds();
    sim.setFault(u"GET"_s, u"version/template"_s, Fault::None);

    // The longest name allowed goes to the server, which knows no such company user.
    presenter.shown.clear();
    // With 101 characters refused above and 100 sent here, the limit is tested from both sides.
    KsLoginHelper::loginWithUsername(QString(100, u'名'), u""_s, u"x"_s, {}, {});
    ASSERT_TRUE(settle([this] { return !presenter.toasts().isEmpty(); }));
    EXPECT_EQ(sim.requests().last().json.toObject().value(u"username"_s).toString(), QString(100, u'名'));
    EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"MyError12"_s)));
}

TEST_F(Login, ShowsTheServersRefusalAndKeepsTheLoginThereWas)
{
    ASSERT_TRUE(loginAsBen());
    const QString loginId = KsConfigHelper::loginId();
    struct Case
    {
        QString username;
        QString password;
        QString toast;
    };
    const QList<Case> cases {
        { KsCloudSimDemo::kUserName, u"wrong"_s, text(u"MyError09"_s) },
        { u"Nobody"_s, u"wrong"_s, text(u"MyError12"_s) },
    };
    // The second round starts from the login that the first one had to leave intact, so a login
    // lost in round one would show in both.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.username.toStdString());
        presenter.shown.clear();
        bool ran = false;
        KsLoginHelper::loginWithUsername(
            c.username, KsCloudSimDemo::kCompanyName, c.password, [&ran] { ran = true; }, [&ran] { ran = true; });
        ASSERT_TRUE(settle([this] { return !presenter.toasts().isEmpty(); }));
        // The HUD is dismissed before the toast is shown; the other order would fail here.
        EXPECT_THAT(presenter.shown, ElementsAre(u"dismiss"_s, u"toast: "_s + c.toast));
        EXPECT_FALSE(ran);
        EXPECT_TRUE(KsLoginHelper::hasLogined());
        EXPECT_EQ(KsConfigHelper::loginId(), loginId);
        // The refused password has not replaced the stored one.
        EXPECT_EQ(keychainPassword(), KsCloudSimDemo::kUserPassword);
    }
}

TEST_F(Login, EndsEveryFaultOfTheServerInOneMessageAndNoLogin)
{
    for (const Fault fault :
        { Fault::Silence, Fault::CutBody, Fault::HtmlError, Fault::WrongTypes, Fault::NotAnObject }) {
        SCOPED_TRACE(int(fault));
        presenter.shown.clear();
        // Armed anew in each round, since it is meant for the next sign-in only.
        failNext(u"POST"_s, u"login"_s, fault);
        bool ran = false;
        KsLoginHelper::loginWithUsername(
            KsCloudSimDemo::kUserName, KsCloudSimDemo::kCompanyName, KsCloudSimDemo::kUserPassword,
            [&ran] { ran = true; }, [&ran] { ran = true; });
        ASSERT_TRUE(settle([this] { return presenter.toasts().contains(text(u"登录失败！"_s)); }));
        // settle() returns as soon as the message is there; the count then makes sure it was not
        // shown twice. Other toasts may come before it, but none after it.
        EXPECT_EQ(presenter.toasts().count(text(u"登录失败！"_s)), 1);
        EXPECT_EQ(presenter.shown.last(), u"toast: "_s + text(u"登录失败！"_s));
        EXPECT_FALSE(ran);
        EXPECT_FALSE(KsLoginHelper::hasLogined());
        EXPECT_TRUE(KsConfigHelper::loginId().isEmpty());
        EXPECT_THAT(events(), IsEmpty());
    }
}

TEST_F(Login, SendsNothingToAServerWhoseCertificateItDoesNotTrust)
{
    pointAtSimulator(false);
    KsLoginHelper::loginWithUsername(
        KsCloudSimDemo::kUserName, KsCloudSimDemo::kCompanyName, KsCloudSimDemo::kUserPassword, {}, {});
    ASSERT_TRUE(settle([this] { return presenter.toasts().contains(text(u"登录失败！"_s)); }));
    // The message is the same as for a broken answer, yet the simulator has seen no request, so
    // the digest never left the app.
    EXPECT_THAT(sim.requests(), IsEmpty());
    EXPECT_FALSE(KsLoginHelper::hasLogined());
}

TEST_F(Login, CheckTurnsAStoredLoginBackIntoAValidOne)
{
    ASSERT_TRUE(loginAsBen());
    const QString loginId = KsConfigHelper::loginId();
    restartWithStoredLogin(loginId);
    ASSERT_FALSE(KsLoginHelper::hasLogined());
    presenter.shown.clear();

    // Requests of the sign-in above lie before this index and are cut off by mid() below.
    const qsizetype before = sim.requests().size();
    // Network changes come in bursts: a check on its way is not sent again.
    KsLoginHelper::checkLoginId();
    KsLoginHelper::checkLoginId();
    ASSERT_TRUE(settle([this] { return events().contains(QString(kLoginNotification)); }));
    // The announcement may come before a second check would arrive, so this leaves time for one to
    // show up in the count.
    QTest::qWait(200);
    EXPECT_THAT(events(), ElementsAre(QString(kLoginNotification)));
    const QList<KsCloudRequest> asked = sim.requests().mid(before);
    EXPECT_EQ(std::count_if(asked.cbegin(), asked.cend(),
                  [](const KsCloudRequest &request) { return request.path == u"login/hello"_s; }),
        1);
    EXPECT_TRUE(KsLoginHelper::hasLogined());
    EXPECT_EQ(KsConfigHelper::loginId(), loginId);
    const KsCloudRequest check = sim.requests().last();
    EXPECT_EQ(check.path, u"login/hello"_s);
    QStringList keys;
    for (const auto &[key, value] : check.query.queryItems())
        keys.append(key);
    // ElementsAre compares the order too: a parameter added, dropped or moved in the query fails
    // here.
    EXPECT_THAT(keys,
        ElementsAre(u"loginID"_s, u"appName"_s, u"appVersion"_s, u"clientID"_s, u"clientType"_s, u"clientOS"_s,
            u"printerSerialNo"_s));
    // The check runs unasked: it leaves whatever HUD another screen shows.
    EXPECT_THAT(presenter.shown, IsEmpty());

    // A valid login is not checked again.
    const qsizetype sent = sim.requests().size();
    KsLoginHelper::checkLoginId();
    QTest::qWait(100);
    EXPECT_EQ(sim.requests().size(), sent);
}

TEST_F(Login, CheckOfAnEmptyLoginIsSentAndAnsweredSilently)
{
    KsLoginHelper::checkLoginId();
    ASSERT_TRUE(settle([this] { return !sim.requests().isEmpty(); }));
    QTest::qWait(100);
    const KsCloudRequest check = sim.requests().last();
    // Both checks are needed, because queryItemValue() returns an empty string for a missing
    // parameter as well as for an empty one.
    EXPECT_TRUE(check.query.hasQueryItem(u"loginID"_s));
    EXPECT_EQ(check.query.queryItemValue(u"loginID"_s), u""_s);
    EXPECT_FALSE(KsLoginHelper::hasLogined());
    EXPECT_THAT(presenter.shown, IsEmpty());
    // There was no login to close, so no logout is announced, unlike for the expired login below.
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Login, AnExpiredLoginIsClosedWithTheServersReasonKeepingKindAndKeychain)
{
    ASSERT_TRUE(loginAsBen());
    const QString loginId = KsConfigHelper::loginId();
    restartWithStoredLogin(loginId);
    // Ends the login on the simulator's side only; the app still holds the id and learns of the
    // end through the check.
    sim.accounts().endLogin(loginId);

    KsLoginHelper::checkLoginId();
    ASSERT_TRUE(settle([this] { return events().contains(QString(kLogoutNotification)); }));
    EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"MyError19"_s)));
    EXPECT_THAT(events(), ElementsAre(QString(kLogoutNotification)));
    EXPECT_FALSE(KsLoginHelper::hasLogined());
    EXPECT_TRUE(KsConfigHelper::loginId().isEmpty());
    EXPECT_TRUE(KsConfigHelper::factoryName().isEmpty());
    EXPECT_EQ(KsConfigHelper::loginType(), KsCloudSimAccounts::kUser);
    EXPECT_EQ(keychainPassword(), KsCloudSimDemo::kUserPassword);
}

TEST_F(Login, EveryFaultOfTheCheckEndsTheLoginWithOneMessage)
{
    ASSERT_TRUE(loginAsBen());
    const QString loginId = KsConfigHelper::loginId();
    for (const Fault fault :
        { Fault::Silence, Fault::CutBody, Fault::HtmlError, Fault::WrongTypes, Fault::NotAnObject }) {
        SCOPED_TRACE(int(fault));
        // Each failed check clears the stored id, so every round puts it back. The simulator has
        // not ended this login, so the fault alone is what closes it.
        restartWithStoredLogin(loginId);
        presenter.shown.clear();
        events().clear();
        failNext(u"GET"_s, u"login/hello"_s, fault);
        KsLoginHelper::checkLoginId();
        ASSERT_TRUE(settle([this] { return events().contains(QString(kLogoutNotification)); }));
        EXPECT_EQ(presenter.toasts().count(text(u"登录信息失效！"_s)), 1);
        EXPECT_THAT(events(), ElementsAre(QString(kLogoutNotification)));
        EXPECT_FALSE(KsLoginHelper::hasLogined());
        EXPECT_TRUE(KsConfigHelper::loginId().isEmpty());
    }
}

TEST_F(Login, ACheckThatWasNeverSentKeepsTheStoredLogin)
{
    // The id need not exist on the simulator, as no check may get that far. It must survive, in
    // contrast to a check that was sent and failed.
    const auto checkSendsNothing = [this] {
        restartWithStoredLogin(u"kept-id"_s);
        KsLoginHelper::checkLoginId();
        QTest::qWait(100);
        EXPECT_EQ(KsConfigHelper::loginId(), u"kept-id"_s);
        EXPECT_THAT(events(), IsEmpty());
        EXPECT_THAT(presenter.toasts(), IsEmpty());
    };
    withoutServer();
    checkSendsNothing();
    pointAtSimulator();
    // The simulator can be reached again, so now the network name alone holds the check back. It
    // has the same form as the printer names used in DeviceFacts.
    QxNetworkFacts::setWifiNetwork(u"KS-M4-123456789"_s, {});
    checkSendsNothing();
    // The network name is not a member of the fixture, so it is put back here.
    QxNetworkFacts::setWifiNetwork({}, {});
    EXPECT_THAT(sim.requests(), IsEmpty());
}

TEST_F(Login, LogoutClosesTheLoginThenRunsTheBlock)
{
    ASSERT_TRUE(loginAsBen());
    KsLoginHelper::logout([this] { events().append(u"block"_s); });
    ASSERT_TRUE(settle([this] { return events().contains(u"block"_s); }));
    // The logout is announced before the block runs, so a block can rely on the login being
    // closed.
    EXPECT_THAT(events(), ElementsAre(QString(kLogoutNotification), u"block"_s));
    EXPECT_FALSE(KsLoginHelper::hasLogined());
    EXPECT_TRUE(KsConfigHelper::loginId().isEmpty());
    EXPECT_TRUE(KsConfigHelper::username().isEmpty());
    EXPECT_EQ(KsConfigHelper::loginType(), KsCloudSimAccounts::kUser);
    EXPECT_EQ(keychainPassword(), KsCloudSimDemo::kUserPassword);
}

TEST_F(Login, UploadsACrashOnceAndNothingForAnEmptyText)
{
    ASSERT_TRUE(loginAsBen());
    const qsizetype before = sim.requests().size();
    // The empty text goes first: a request for it would raise the count below to before + 2.
    KsLoginHelper::uploadCrash(u""_s);
    KsLoginHelper::uploadCrash(u"SIGSEGV in main\n#0 0x1"_s);
    ASSERT_TRUE(settle([this] { return !sim.accounts().crashes().isEmpty(); }));
    EXPECT_EQ(sim.requests().size(), before + 1);
    EXPECT_EQ(sim.requests().last().path, u"qx/crash"_s);
    const KsCloudSimAccounts::Crash crash = sim.accounts().crashes().first();
    EXPECT_EQ(crash.loginId, KsConfigHelper::loginId());
    EXPECT_EQ(crash.body.value(u"flag"_s).toString(), u"2"_s);
    EXPECT_EQ(crash.body.value(u"clientID"_s).toString().size(), 36);
    // Only a carriage return with a line feed separates the parts. The crash text holds a bare
    // line feed, so it stays whole as the sixth part, and split() keeps the empty fifth one.
    const QStringList detail = crash.body.value(u"detailInfo"_s).toString().split(u"\r\n"_s);
    ASSERT_EQ(detail.size(), 6);
    EXPECT_TRUE(detail.at(3).startsWith(u"iOS_"_s));
    EXPECT_EQ(detail.at(4), u""_s);
    EXPECT_EQ(detail.at(5), u"SIGSEGV in main\n#0 0x1"_s);
}

TEST_F(Login, KeepsNoPasswordInAnyFileOrLogLine)
{
    const QString password = u"Zebra-Quill-42"_s;
    const QString company = sim.accounts().addCompany(u"Quill Works"_s, password);
    ASSERT_FALSE(company.isEmpty());
    // Must exist before the sign-in, so that the log lines of the sign-in are searched as well.
    KsTest::LogCapture log;
    ASSERT_TRUE(login(u"Quill Works"_s, u""_s, password));
    restartWithStoredLogin(KsConfigHelper::loginId());
    KsLoginHelper::checkLoginId();
    ASSERT_TRUE(settle([this] { return events().contains(QString(kLoginNotification)); }));
    KsLoginHelper::uploadCrash(u"crash"_s);
    ASSERT_TRUE(settle([this] { return !sim.accounts().crashes().isEmpty(); }));
    KsLoginHelper::logout();
    QTest::qWait(50);

    // The password as UTF-8, its digest, and the password as UTF-16 in memory order. Its 14
    // characters make 28 bytes there; the size has to be given because every second byte is zero
    // and would otherwise end the array early.
    const QList<QByteArray> secrets { password.toUtf8(), digestOf(password).toUtf8(),
        QByteArray(reinterpret_cast<const char *>(password.utf16()), password.size() * 2) };
    // QDir::Files alone passes over hidden files, so they are asked for explicitly.
    QDirIterator files(KsTest::appHome(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int looked = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        // A file that can't be opened fails the test instead of being skipped unsearched.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        ++looked;
        for (const QByteArray &secret : secrets)
            EXPECT_FALSE(bytes.contains(secret)) << file.fileName().toStdString();
    }
    // Guards against a search of an empty or wrong folder, which would find no secret and pass.
    EXPECT_GT(looked, 1) << "the store and the settings at least";
    for (const QString &line : log.messages()) {
        EXPECT_FALSE(line.contains(password)) << line.toStdString();
        EXPECT_FALSE(line.contains(digestOf(password))) << line.toStdString();
    }
}

TEST(UsernameRule, AllowsAHundredCharactersWithoutTheNineSpecialOnes)
{
    KsCloudTest::Presenter presenter;
    // An empty name passes the rule; refusing it is left to the login.
    EXPECT_TRUE(Qx::isUsername(u""_s));
    EXPECT_TRUE(Qx::isUsername(QString(100, u'a')));
    EXPECT_TRUE(Qx::isUsername(u"张三 (Lab-2) #1"_s));
    EXPECT_THAT(presenter.shown, IsEmpty());

    EXPECT_FALSE(Qx::isUsername(QString(101, u'a')));
    EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"超出最大字符数！"_s)));
    // The escapes stand for a backslash and a quotation mark, which makes nine characters. Each is
    // tried alone in the middle of a name, as in Ben:2.
    for (const QChar special : u"\\/:*?\"<>|"_s) {
        SCOPED_TRACE(QString(special).toStdString());
        presenter.shown.clear();
        EXPECT_FALSE(Qx::isUsername(u"Ben"_s + special + u"2"_s));
        EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"不允许出现特殊字符！"_s)));
    }
}

} // namespace

namespace {

TEST(DeviceFacts, NameTheLastConnectedBluetoothPrinterWhateverTheCaseOfItsUUID)
{
    // Needs a store that names no last connected printer; the serial number is then empty, not
    // absent from what the caller can read.
    EXPECT_EQ(KsLoginHelper::deviceFacts().value(u"printerSerialNo"_s).toString(), u""_s);
    const QDateTime now = QDateTime::currentDateTime();
    KsConfigHelper::addConnectedBLEPrinter(QxPrinter::printerWithName(u"KS-M4-100000001"_s, u"AAAA-1"_s, now));
    KsConfigHelper::addConnectedBLEPrinter(QxPrinter::printerWithName(u"KS-M4-100000002"_s, u"BBBB-2"_s, now));
    // Names the printer added first, and in lower case: taking the newest entry or comparing
    // case-sensitively would both miss KS-M4-100000001.
    KsConfigHelper::setLastConnectedPrinterUUID(u"aaaa-1"_s);
    const QVariantMap facts = KsLoginHelper::deviceFacts();
    EXPECT_EQ(facts.value(u"printerSerialNo"_s).toString(), u"KS-M4-100000001"_s);
    EXPECT_EQ(facts.value(u"appVersion"_s).toString(), u"iOS_"_s + QCoreApplication::applicationVersion());
    KsConfigHelper::setLastConnectedPrinterUUID(u"CCCC-3"_s);
    // A UUID that matches no stored printer gives an empty serial number, not that of some other
    // printer.
    EXPECT_EQ(KsLoginHelper::deviceFacts().value(u"printerSerialNo"_s).toString(), u""_s);
}

} // namespace
