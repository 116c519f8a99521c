/*
 * Checks the user requests of KsUserHelper without any screens: listing, creating, changing and
 * deleting users against a simulated cloud server. SetUp signs in as the company and notes the ids
 * of the two seeded users, which most calls need. Each test waits for a completion or a toast,
 * then compares the request sent, the simulator's accounts, the stored settings and the messages
 * shown. The last test runs every request through a set of server faults, driven by a table of
 * Endpoint entries.
 */
#include "KsCloudSimAccounts.h"
#include "KsCloudSimDemo.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxNotificationCenter.h"
#include "library/services/KsLoginHelper.h"
#include "library/services/KsUserHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsCloudTest.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using KsCloudTest::text;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Fault = KsCloudSim::Fault;

namespace {

// Works out the expected digest independently of the app and the simulator: MD5 over the password
// followed by "#", as upper-case hex. An empty password thus has a digest too, that of "#" alone,
// and is not sent as an empty string.
QString digestOf(const QString &password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((password + u"#"_s).toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

class Users : public KsCloudTest::Fixture
{
protected:
    void SetUp() override
    {
        KsCloudTest::Fixture::SetUp();
        KsCloudSimDemo::seed(sim);
        // Both notifications go into one list, so that their order relative to each other can be
        // checked.
        for (const QLatin1StringView name : { kRefreshUserNotification, kLoginNotification }) {
            QxNotificationCenter::defaultCenter().observe(
                QString(name), &context, [this, name](const QVariant &) { notified.append(QString(name)); });
        }
        // The company signs in under its own name with the company left empty; a user gives both
        // names.
        ASSERT_TRUE(login(KsCloudSimDemo::kCompanyName, u""_s, KsCloudSimDemo::kCompanyPassword));
        companyId = KsConfigHelper::factoryId();
        benId = idOf(KsCloudSimDemo::kUserName);
        adaId = idOf(KsCloudSimDemo::kManagerName);
    }

    // Tells whether the sign-in completed in time. It also clears messages and notifications, so a
    // test starts with empty records but cannot examine those of a sign-in made this way.
    bool login(const QString &username, const QString &company, const QString &password)
    {
        bool done = false;
        KsLoginHelper::loginWithUsername(username, company, password, {}, [&done] { done = true; });
        const bool held = settle([&done] { return done; });
        presenter.shown.clear();
        notified.clear();
        return held;
    }

    // Searches the company that is signed in at the moment and gives an empty id for an unknown
    // name.
    QString idOf(const QString &username)
    {
        for (const KsCloudSimAccounts::User &user : sim.accounts().users(KsConfigHelper::factoryId())) {
            if (user.username == username)
                return user.userId;
        }
        return {};
    }

    // The user must exist, because value() throws on an empty optional. To check that a user is
    // gone, the tests ask the accounts directly.
    KsCloudSimAccounts::User simUser(const QString &userId) { return sim.accounts().user(userId).value(); }

    // Counts over the whole log of the simulator, so a test that has already sent some compares
    // with an earlier count. Each comparison adds 0 or 1.
    qsizetype sentPuts()
    {
        qsizetype count = 0;
        for (const KsCloudRequest &request : sim.requests())
            count += request.method == u"PUT"_s;
        return count;
    }

    QObject context;
    QStringList notified;
    QString companyId;
    QString benId;
    QString adaId;
};

TEST_F(Users, StoresAListWhoseVersionIsNew)
{
    int completions = 0;
    KsUserHelper::loadUsers([&completions] { ++completions; });
    ASSERT_TRUE(settle([&completions] { return completions > 0; }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(KsConfigHelper::userVersion(), sim.accounts().usersVersion(companyId));
    const KsCloudSimAccounts::User ada = simUser(adaId);
    const KsCloudSimAccounts::User ben = simUser(benId);
    // The last argument says whether the user has a manage password: true for Ada, false for Ben.
    EXPECT_THAT(KsConfigHelper::userArray(),
        ElementsAre(KsUser::userWithUserId(adaId, ada.username, ada.userPhone, 0, true),
            KsUser::userWithUserId(benId, ben.username, ben.userPhone, 0, false)));

    // The same version leaves the stored list alone.
    KsConfigHelper::setUserVersion(KsConfigHelper::userVersion(), {});
    // The stored version was kept while its users were emptied. If the answer with the same
    // version were stored again, Ada and Ben would be back.
    KsUserHelper::loadUsers([&completions] { ++completions; });
    ASSERT_TRUE(settle([&completions] { return completions > 1; }));
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(KsConfigHelper::userArray(), IsEmpty());

    // A new version whose items are no list is stored with no users.
    KsConfigHelper::setUserVersion(u"old"_s, { KsUser::userWithUserId(benId, u"Ben"_s, u""_s, 0, false) });
    // The items are a string here instead of an array. As "v9" differs from "old", the answer is
    // still taken: Ben disappears and no error is shown.
    sim.addRoute(u"GET"_s, u"user"_s, [](const KsCloudRequest &) {
        return KsCloudReply::envelope(0, QJsonObject { { u"version"_s, u"v9"_s }, { u"items"_s, u"none"_s } });
    });
    KsUserHelper::loadUsers([&completions] { ++completions; });
    ASSERT_TRUE(settle([&completions] { return completions > 2; }));
    EXPECT_EQ(KsConfigHelper::userVersion(), u"v9"_s);
    EXPECT_THAT(KsConfigHelper::userArray(), IsEmpty());
    EXPECT_THAT(presenter.toasts(), IsEmpty());
}

TEST_F(Users, CreatesAUserWhoCanThenSignIn)
{
    QString created;
    // The false at the end refuses open access, which is sent as userFlag 1.
    KsUserHelper::createUserWithUsername(
        u"Cleo"_s, QString(), u"cleo-pass"_s, QString(), false, [&created](const QString &id) { created = id; });
    ASSERT_TRUE(settle([&created] { return !created.isEmpty(); }));
    // The creation is the last request because the helper only announces the refresh and does not
    // load the list itself.
    const QJsonObject body = sim.requests().last().json.toObject();
    EXPECT_EQ(body.value(u"username"_s).toString(), u"Cleo"_s);
    EXPECT_EQ(body.value(u"userPhone"_s).toString(), u""_s);
    EXPECT_EQ(body.value(u"userPassword"_s).toString(), digestOf(u"cleo-pass"_s));
    EXPECT_EQ(body.value(u"managePassword"_s).toString(), digestOf(u""_s));
    EXPECT_EQ(body.value(u"userFlag"_s).toInt(), 1);
    EXPECT_EQ(created, idOf(u"Cleo"_s));
    EXPECT_THAT(presenter.shown, ElementsAre(u"load"_s, u"dismiss"_s, u"toast: "_s + text(u"创建用户成功！"_s)));
    EXPECT_THAT(notified, ElementsAre(QString(kRefreshUserNotification)));

    // Signing in shows that the digest stored by the server fits the password as the user types
    // it.
    ASSERT_TRUE(login(u"Cleo"_s, KsCloudSimDemo::kCompanyName, u"cleo-pass"_s));
    EXPECT_EQ(KsConfigHelper::loginType(), KsCloudSimAccounts::kUser);
}

TEST_F(Users, RefusesToCreateWithoutNameOrPasswordOrWithATakenName)
{
    struct Case
    {
        QString username;
        QString password;
        QStringList toasts;
    };
    const QList<Case> cases {
        { u""_s, u"p"_s, { text(u"用户名称不得为空！"_s) } },
        { u"Cleo"_s, u""_s, { text(u"用户密码不得为空！"_s) } },
        { u"Cleo|2"_s, u"p"_s, { text(u"不允许出现特殊字符！"_s) } },
    };
    // Shared by all attempts of this test: neither the refusals made in the app nor the one by the
    // server may complete.
    int completions = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.username.toStdString());
        presenter.shown.clear();
        KsUserHelper::createUserWithUsername(
            c.username, {}, c.password, {}, true, [&completions](const QString &) { ++completions; });
        // A refused call has no completion to wait for, so a short fixed wait gives an unwanted
        // one the time to appear.
        QTest::qWait(20);
        EXPECT_EQ(presenter.toasts(), c.toasts);
    }
    // Counted after the refusals made in the app. Only the server knows that a name is taken, so
    // this attempt costs exactly one request.
    const qsizetype sent = sim.requests().size();
    presenter.shown.clear();
    KsUserHelper::createUserWithUsername(
        KsCloudSimDemo::kUserName, {}, u"p"_s, {}, true, [&completions](const QString &) { ++completions; });
    ASSERT_TRUE(settle([this] { return !presenter.toasts().isEmpty(); }));
    EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"MyError30"_s)));
    EXPECT_EQ(sim.requests().size(), sent + 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(Users, ChangesNameAndPhoneAndCompletesAfterARefusalToo)
{
    int completions = 0;
    // Ben is to get Ada's name, which the server refuses. The completion runs all the same, but
    // nobody is told to refresh.
    KsUserHelper::modifyUserForId(benId, KsCloudSimDemo::kManagerName, u""_s, [&completions] { ++completions; });
    ASSERT_TRUE(settle([&completions] { return completions > 0; }));
    EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"MyError30"_s)));
    EXPECT_THAT(notified, IsEmpty());

    presenter.shown.clear();
    KsUserHelper::modifyUserForId(benId, u"Benjamin"_s, u""_s, [&completions] { ++completions; });
    ASSERT_TRUE(settle([&completions] { return completions > 1; }));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(simUser(benId).username, u"Benjamin"_s);
    EXPECT_EQ(simUser(benId).userPhone, u"13800000002"_s) << "an empty phone leaves it";
    EXPECT_THAT(presenter.shown, ElementsAre(u"load"_s, u"dismiss"_s));
    EXPECT_THAT(notified, ElementsAre(QString(kRefreshUserNotification)));
}

TEST_F(Users, ChangesPasswordsAsDigestsAndRefusesAnEmptyNewOneButTheManagePassword)
{
    int completions = 0;
    // Both kinds are refused before anything is sent, as the count of PUT requests shows after the
    // loop.
    for (const int type : { KsUserHelper::kCompanyPassword, KsUserHelper::kUserPassword }) {
        presenter.shown.clear();
        KsUserHelper::modifyUserForId(benId, type, u""_s, u""_s, [&completions](const QVariant &) { ++completions; });
        QTest::qWait(20);
        EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"新密码不得为空！"_s)));
    }
    EXPECT_EQ(sentPuts(), 0);
    EXPECT_EQ(completions, 0);

    // A refusal completes with a null value, so null cannot stand for "not yet completed"; the
    // marker "unset" does.
    QVariant result = u"unset"_s;
    KsUserHelper::modifyUserForId(
        adaId, KsUserHelper::kManagePassword, u""_s, u""_s, [&result](const QVariant &value) { result = value; });
    ASSERT_TRUE(settle([&result] { return result != QVariant(u"unset"_s); }));
    // An empty new manage password is accepted and takes the password away, unlike the two kinds
    // above.
    EXPECT_TRUE(simUser(adaId).managePasswordDigest.isEmpty());
    EXPECT_EQ(result.toMap().value(u"factoryID"_s), companyId);

    presenter.shown.clear();
    result = u"unset"_s;
    // The server checks the old password. On a refusal the completion receives a null QVariant,
    // and the message tells why.
    KsUserHelper::modifyUserForId(companyId, KsUserHelper::kCompanyPassword, u"wrong"_s, u"new-company"_s,
        [&result](const QVariant &value) { result = value; });
    ASSERT_TRUE(settle([&result] { return result != QVariant(u"unset"_s); }));
    EXPECT_EQ(result, QVariant());
    EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"MyError31"_s)));

    presenter.shown.clear();
    result = u"unset"_s;
    KsUserHelper::modifyUserForId(companyId, KsUserHelper::kCompanyPassword, KsCloudSimDemo::kCompanyPassword,
        u"new-company"_s, [&result](const QVariant &value) { result = value; });
    ASSERT_TRUE(settle([&result] { return result != QVariant(u"unset"_s); }));
    EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"修改密码成功！"_s)));
    // Only a new sign-in shows that the changed password is the one the server now accepts.
    EXPECT_TRUE(login(KsCloudSimDemo::kCompanyName, u""_s, u"new-company"_s));
}

TEST_F(Users, SwitchingOffOpenAccessOfTheDefaultUserAlsoClearsTheDefault)
{
    int completions = 0;
    // With two ids, the call makes the second the default user of the first, which is the company.
    KsUserHelper::modifyUserForId(companyId, benId, [&completions] { ++completions; });
    ASSERT_TRUE(settle([&completions] { return completions == 1; }));
    ASSERT_EQ(KsConfigHelper::defaultUserId(), benId);

    const qsizetype before = sentPuts();
    // The first number holds the bits to set and the second those to clear. Setting bit 1 takes
    // open access from a user, and a default user without it cannot remain, so the company is
    // changed as well.
    KsUserHelper::modifyUserForId(benId, KsUserHelper::UserFlags { 1, 0 }, [&completions] { ++completions; });
    ASSERT_TRUE(settle([&completions] { return completions == 2; }));
    EXPECT_EQ(sentPuts(), before + 2);
    // The company's change comes second and carries nothing but the emptied default user.
    EXPECT_EQ(sim.requests().last().json.toObject(), (QJsonObject { { u"defaultUser"_s, u""_s } }));
    EXPECT_EQ(simUser(benId).userFlag, 1);
    EXPECT_TRUE(sim.accounts().company(companyId)->defaultUser.isEmpty());
    EXPECT_TRUE(KsConfigHelper::defaultUserId().isEmpty());

    // Switching it on again is one request.
    KsUserHelper::modifyUserForId(benId, KsUserHelper::UserFlags { 0, 1 }, [&completions] { ++completions; });
    ASSERT_TRUE(settle([&completions] { return completions == 3; }));
    // Clearing the bit adds one request to the two before. The default user is not put back.
    EXPECT_EQ(sentPuts(), before + 3);
    EXPECT_EQ(simUser(benId).userFlag, 0);

    // For the company the same bit has the opposite sense: set, it turns open access on.
    KsUserHelper::modifyUserForId(companyId, KsUserHelper::FactoryFlags { 1, 0 }, [&completions] { ++completions; });
    ASSERT_TRUE(settle([&completions] { return completions == 4; }));
    EXPECT_EQ(sim.accounts().company(companyId)->factoryFlag, 1);
    EXPECT_EQ(KsConfigHelper::factoryFlag(), 1);
    EXPECT_THAT(presenter.toasts(), IsEmpty());
}

TEST_F(Users, DeletesAnotherUserAndAnnouncesIt)
{
    int completions = 0;
    // Without a user the call ends in a toast and no completion, which is why the count is still 1
    // after the real deletion below.
    KsUserHelper::removeUser(std::nullopt, [&completions] { ++completions; });
    QTest::qWait(20);
    EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"未选择要删除的用户！"_s)));

    presenter.shown.clear();
    KsUserHelper::removeUser(
        KsUser::userWithUserId(benId, u"Ben"_s, u""_s, 0, false), [&completions] { ++completions; });
    ASSERT_TRUE(settle([&completions] { return completions > 0; }));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sim.accounts().user(benId));
    EXPECT_THAT(presenter.toasts(), ElementsAre(text(u"删除用户成功！"_s)));
    EXPECT_THAT(notified, ElementsAre(QString(kRefreshUserNotification)));
}

TEST_F(Users, DeletingTheSignedInUserSignsInAgainAsTheCompany)
{
    ASSERT_TRUE(login(KsCloudSimDemo::kManagerName, KsCloudSimDemo::kCompanyName, KsCloudSimDemo::kManagerPassword));
    ASSERT_EQ(KsConfigHelper::userId(), adaId);
    // The way back to the company uses the company's password, as the account screen keeps it.
    const QString server = KsBaseHelper::myServerName();
    QxCache::savePassword(KsCloudSimDemo::kCompanyPassword, server, server);

    int completions = 0;
    // The completion writes itself into notified, so that one list shows it coming after the login
    // notification.
    KsUserHelper::removeUser(
        KsUser::userWithUserId(adaId, KsCloudSimDemo::kManagerName, u""_s, 0, true), [this, &completions] {
            notified.append(u"completion"_s);
            ++completions;
        });
    ASSERT_TRUE(settle([&completions] { return completions > 0; }));
    EXPECT_EQ(completions, 1);
    // The exact list also shows that no refresh of the users is announced when the signed-in user
    // is deleted.
    EXPECT_THAT(notified, ElementsAre(QString(kLoginNotification), u"completion"_s));
    EXPECT_EQ(presenter.shown.first(), u"load"_s);
    EXPECT_TRUE(presenter.shown.contains(u"state: "_s + text(u"正在登录云目录……"_s)));
    // The success of the deletion is reported last, after the messages of the new sign-in.
    EXPECT_EQ(presenter.toasts().last(), text(u"删除用户成功！"_s));
    EXPECT_EQ(KsConfigHelper::loginType(), KsCloudSimAccounts::kCompany);
    // When the company itself is signed in, its id serves as the user id too.
    EXPECT_EQ(KsConfigHelper::userId(), companyId);
    EXPECT_FALSE(sim.accounts().user(adaId));
}

// Every request of the user resource, with the text it shows when it fails.
struct Endpoint
{
    // Used only in the trace of a failed check; the requests are told apart by method and failure
    // text.
    const char *name;
    QString method;
    QString failure;
    // False for the creation alone, whose completion hands over the id of a new user and has none
    // to give after a failure.
    bool completesOnFailure;
    // (a user of its own, made for this call; the company's id; the completion)
    std::function<void(const QString &userId, const QString &companyId, std::function<void()> done)> call;
};

TEST_F(Users, EveryFaultOfEveryRequestEndsInOneCompletionAndItsMessage)
{
    const QList<Endpoint> endpoints {
        { "list", u"GET"_s, text(u"获取用户列表失败！"_s), true,
            [](const QString &, const QString &, auto done) { KsUserHelper::loadUsers(done); } },
        { "create", u"POST"_s, text(u"创建用户失败！"_s), false,
            [](const QString &user, const QString &, auto done) {
                // The id in the name keeps it unique. A taken name would be refused by the server
                // with a message other than the expected one.
                KsUserHelper::createUserWithUsername(
                    u"New "_s + user, {}, u"p"_s, {}, true, [done](const QString &) { done(); });
            } },
        { "name", u"PUT"_s, text(u"修改用户信息失败！"_s), true,
            [](const QString &user, const QString &, auto done) {
                KsUserHelper::modifyUserForId(user, u"Renamed "_s + user, u""_s, done);
            } },
        { "password", u"PUT"_s, text(u"修改密码失败！"_s), true,
            [](const QString &user, const QString &, auto done) {
                KsUserHelper::modifyUserForId(
                    user, KsUserHelper::kUserPassword, u""_s, u"n"_s, [done](const QVariant &) { done(); });
            } },
        { "company flags", u"PUT"_s, text(u"修改用户信息失败！"_s), true,
            [](const QString &, const QString &company, auto done) {
                KsUserHelper::modifyUserForId(company, KsUserHelper::FactoryFlags { 1, 0 }, done);
            } },
        { "user flags", u"PUT"_s, text(u"修改用户信息失败！"_s), true,
            [](const QString &user, const QString &, auto done) {
                // Clearing the bit is the direction that takes a single request, so the prepared
                // fault meets the request under test.
                KsUserHelper::modifyUserForId(user, KsUserHelper::UserFlags { 0, 1 }, done);
            } },
        { "default user", u"PUT"_s, text(u"修改用户信息失败！"_s), true,
            [](const QString &user, const QString &company, auto done) {
                KsUserHelper::modifyUserForId(company, user, done);
            } },
        { "delete", u"DELETE"_s, text(u"删除用户失败！"_s), true,
            [](const QString &user, const QString &, auto done) {
                KsUserHelper::removeUser(KsUser::userWithUserId(user, u"Ben"_s, u""_s, 0, false), done);
            } },
    };
    // A fault on the way out leaves what the server did: each call gets a user of its own. The delete reads
    // no result, so wrong types in it are no fault.
    for (const Endpoint &endpoint : endpoints) {
        // Eight requests with five faults each, less the one pair skipped below, make 39 rounds.
        for (const Fault fault :
            { Fault::Silence, Fault::CutBody, Fault::HtmlError, Fault::WrongTypes, Fault::NotAnObject }) {
            if (endpoint.method == u"DELETE"_s && fault == Fault::WrongTypes)
                continue;
            SCOPED_TRACE(std::string(endpoint.name) + " fault " + std::to_string(int(fault)));
            presenter.shown.clear();
            // The fault is prepared before the call and applies to the next request of this
            // method. Adding the user in between goes straight to the simulator's accounts and
            // does not use it up.
            failNext(endpoint.method, u"user"_s, fault);
            int completions = 0;
            // The number of requests so far goes into the name, so that the rounds do not ask for
            // the same one.
            const QString user = sim.accounts().addUser(companyId, u"User %1"_s.arg(sim.requests().size()), u"p"_s);
            endpoint.call(user, companyId, [&completions] { ++completions; });
            // Waits for the toast and not for the completion, because the creation does not
            // complete after a failure.
            ASSERT_TRUE(settle([&] { return presenter.toasts().contains(endpoint.failure); }));
            EXPECT_EQ(completions, endpoint.completesOnFailure ? 1 : 0);
            EXPECT_EQ(presenter.toasts().count(endpoint.failure), 1);
            // The message must come last, so that nothing shown afterwards, such as the end of the
            // loading display, can cover it.
            EXPECT_EQ(presenter.shown.last(), u"toast: "_s + endpoint.failure);
        }
    }
}

} // namespace
