/*
 * Drives the account screen through simulated clicks and typing against a simulated cloud server,
 * and checks three places after each action: the rows and texts on screen, the server's stored
 * data, and the login data kept by KsConfigHelper. A test signs in first, because the login type
 * decides which rows the screen builds, then opens the screen and finds rows by title. Server
 * answers arrive later, so state that depends on one is polled with waitFor, while checks that
 * nothing changed compare against a value taken beforehand.
 */
#include "ScreenFixture.h"
#include "base/ui/QxNavigationItem.h"
#include "library/screens/KsAccountViewController.h"
#include "library/screens/KsLabelViewController.h"
#include "library/screens/KsUserRowView.h"
#include "library/screens/LabelListRules.h"
#include "library/services/KsUserHelper.h"

#include <QAction>
#include <QJsonObject>
#include <QLineEdit>
#include <QTreeView>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

using Rows = QList<QStringList>;

class AccountScreen : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        for (const QString &id : { u"A"_s, u"B"_s })
            sim.templates().addTemplate(id, u"Label "_s + id, labelText(u"Label "_s + id));
        // The model starts without a default label, so the default-label test goes from empty to a
        // choice and back to empty.
        sim.templates().setModel(
            u"p50"_s, { .factoryName = u"Acme"_s, .defaultTemplateId = {}, .favorTemplateIds = {} });
    }

    // Settles after the push, so the new screen is the driver's current one before the caller
    // looks up rows on it.
    KsAccountViewController *open()
    {
        auto *account = new KsAccountViewController;
        root->pushViewController(account);
        driver.settle();
        return account;
    }

    // Reads whichever screen is current at the call, not the one open() returned. The outer list
    // holds sections, the inner lists the row titles.
    Rows rows() const { return rowTitles(driver.screen()->findChild<QxGroupedListView *>()); }

    void tap(const QString &name)
    {
        driver.click(name);
        driver.settle();
    }

    // The row of that title, by the name the screen gave it.
    QString rowNamed(const QString &title) const
    {
        // One snapshot serves the whole search, so both indices belong to the same state. For a
        // company login, "用户列表" is the second title of the third section and gives "row2_1".
        const Rows shown = rows();
        for (int section = 0; section < shown.size(); ++section) {
            const int row = int(shown[section].indexOf(title));
            if (row >= 0)
                return u"row%1_%2"_s.arg(section).arg(row);
        }
        // ADD_FAILURE is used because gtest's ASSERT macros need a function returning void. The
        // test fails but runs on with an empty name.
        ADD_FAILURE() << "no row " << title.toStdString();
        return {};
    }

    void replaceField(int index, const QString &text)
    {
        const QString name = u"alertField%1"_s.arg(index);
        auto *field = driver.find<QLineEdit>(name);
        // A failed ASSERT leaves this helper alone; the calling test continues after the call.
        ASSERT_NE(field, nullptr);
        // Cleared first so that the typed text replaces the field's content instead of being
        // inserted into it.
        field->clear();
        driver.type(name, text);
    }

    // Gives an empty string while the row does not exist, so it can be polled during a change of
    // screens.
    QString modelRowText()
    {
        const auto *row = driver.find<QxBaseTableViewCell>(u"printerModelRow0"_s);
        return row ? row->detailTextLabel()->text() : QString();
    }

    // Reads the server's copy of the name, which can change before the client's own does. The user
    // must exist there.
    QString simUserName() { return sim.accounts().user(adaId)->username; }

    // A running total over every request recorded so far, so a caller compares two readings. Each
    // comparison adds 1 for a PUT and 0 otherwise.
    qsizetype puts()
    {
        qsizetype count = 0;
        for (const KsCloudRequest &request : sim.requests())
            count += request.method == u"PUT"_s;
        return count;
    }

    // Clicks the row of the picker's list that shows the text.
    void tapTemplate(const QString &text)
    {
        QTreeView *list = nullptr;
        QModelIndexList found;
        // The list is built on a worker.
        waitFor([&] {
            // Each poll settles and looks the list up again, so neither a missing list nor one
            // without rows ends the wait early.
            driver.settle();
            list = driver.find<QTreeView>(u"selectLabelList"_s);
            // Matches the start of the text because a row shows more than the label's name. At
            // most one hit is asked for, so the result holds one index or none.
            found = list
                ? list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchStartsWith)
                : QModelIndexList();
            return !found.isEmpty();
        });
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // visualRect is in viewport coordinates, while the click is aimed in window coordinates,
        // hence the mapping.
        driver.clickAt(list->viewport()->mapTo(&driver.window(), list->visualRect(found[0]).center()));
        driver.settle();
    }
};

TEST_F(AccountScreen, EachAccountKindSeesItsOwnRows)
{
    // A single company sign-in serves all six kinds; the loop then changes just the stored login
    // type, so company and users stay the same.
    signInCompany();
    const QStringList facts { u"厂商名称"_s, u"厂商电话"_s };
    const QStringList users { u"ada"_s, u"ben"_s };
    const QStringList logout { u"退出登录"_s };
    struct Kind
    {
        qint64 loginType;
        Rows rows;
    };
    // Each inner list is one section, so the order and grouping of rows are checked too. Type 4
    // joins facts and user rows into one section of five, while type 5 has two sections and no
    // logout.
    const QList<Kind> kinds {
        { 1,
            { facts, { u"允许公开访问"_s }, { u"新建用户"_s, u"用户列表"_s }, { u"修改厂商密码"_s },
                { u"管理打印机的默认标签"_s, u"管理打印机的常用标签"_s }, logout } },
        { 2,
            { { u"用户名称"_s, u"用户电话"_s, u"管理密码"_s }, { u"新建用户"_s, u"用户列表"_s },
                { u"修改厂商密码"_s, u"修改管理密码"_s, u"修改用户密码"_s }, { u"返回厂商云目录"_s }, logout } },
        { 3, { { u"用户名称"_s, u"用户电话"_s, u"管理密码"_s }, { u"修改管理密码"_s, u"修改用户密码"_s }, logout } },
        { 4, { facts + QStringList { u"用户名称"_s, u"用户电话"_s, u"管理密码"_s }, logout } },
        { 5, { facts, users } },
        { 6, { facts, users, logout } },
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.loginType);
        KsConfigHelper::setLoginType(quint64(kind.loginType));
        open();
        // The result of the wait is ignored on purpose: after a timeout the comparison below fails
        // and prints the rows really shown.
        waitFor([&] { return rows() == kind.rows; });
        EXPECT_EQ(rows(), kind.rows);
        EXPECT_EQ(driver.title(), kind.loginType >= 5 ? u"Acme"_s : u"我的云目录"_s);
        EXPECT_EQ(driver.find(u"accountUserNameButton"_s) != nullptr, kind.loginType == 6);
        if (kind.loginType >= 5) {
            // The open users are user rows: ada has no phone and a manage password.
            const auto *ada = driver.find<KsUserRowView>(u"accountUserRow0"_s);
            ASSERT_NE(ada, nullptr);
            EXPECT_EQ(ada->row().phone, u"未填写用户电话"_s);
            EXPECT_EQ(ada->row().note, u"拥有管理密码"_s);
        }
        // Leaves the screen before the next round, so each kind gets a newly built screen that is
        // not stacked on the last one.
        driver.back();
        driver.settle();
    }
}

TEST_F(AccountScreen, AnOpenAccessLoginWithoutOpenUsersShowsThePlaceholderAndNoLogout)
{
    signInCompany();
    for (const QString &id : { adaId, benId }) {
        bool done = false;
        KsUserHelper::modifyUserForId(id, KsUserHelper::UserFlags { 1, 0 }, [&] { done = true; });
        // Each change must be answered before the next step, so the screen opens with both users
        // already changed.
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
    KsConfigHelper::setLoginType(6);
    open();
    // Login type 6 normally ends with a logout section. Without open users the placeholder takes
    // the users' section and no third section follows.
    const Rows expected { { u"厂商名称"_s, u"厂商电话"_s }, { u"无"_s } };
    waitFor([&] { return rows() == expected; });
    EXPECT_EQ(rows(), expected);
}

TEST_F(AccountScreen, AManagersNameIsTrimmedRefusedWhenEmptyAndSentOnlyWhenChanged)
{
    signIn(u"ada"_s, u"ada-pw"_s, u"Acme"_s);
    open();
    // Counted after opening, so PUT requests sent earlier cannot disturb the comparison.
    const qsizetype before = puts();
    // The first text trims to nothing and is refused with a toast. The second trims to "ada", the
    // present name, so there is nothing to send.
    for (const QString &typed : { u"   "_s, u" ada "_s }) {
        tap(rowNamed(u"用户名称"_s));
        replaceField(0, typed);
        driver.pressAlertButton(u"确定"_s);
        driver.settle();
    }
    EXPECT_EQ(driver.toast(), u"用户名称不得为空！"_s);
    EXPECT_EQ(puts(), before);

    tap(rowNamed(u"用户名称"_s));
    replaceField(0, u"  Ada L "_s);
    driver.pressAlertButton(u"确定"_s);
    ASSERT_TRUE(waitFor([&] { return simUserName() == u"Ada L"_s; }));
    // The server stores the name before the client has handled the answer, so the local copy needs
    // its own wait.
    waitFor([&] { return KsConfigHelper::username() == u"Ada L"_s; });
    EXPECT_EQ(KsConfigHelper::username(), u"Ada L"_s);
}

TEST_F(AccountScreen, ARefusedCompanyPasswordChangeKeepsTheStoredAccount)
{
    signInCompany();
    open();
    // The digest from before the attempt is the reference for showing that the server kept the old
    // password.
    const QString digest = sim.accounts().company(companyId)->passwordDigest;
    tap(rowNamed(u"修改厂商密码"_s));
    EXPECT_EQ(driver.alert().fields.size(), 2);
    replaceField(0, u"wrong"_s);
    replaceField(1, u"new-pw"_s);
    driver.pressAlertButton(u"确定"_s);
    // The toast shows that the refusal has arrived. Without this wait the checks below could pass
    // merely because nothing had happened yet.
    ASSERT_TRUE(waitFor([&] { return !driver.toast().isEmpty(); }));
    driver.settle();
    EXPECT_EQ(sim.accounts().company(companyId)->passwordDigest, digest);
    EXPECT_EQ(KsConfigHelper::factoryName(), u"Acme"_s);
    EXPECT_EQ(KsConfigHelper::loginType(), 1);
    EXPECT_EQ(rows().value(0), (QStringList { u"厂商名称"_s, u"厂商电话"_s }));

    // The same steps with the right old password succeed, which ties the refusal above to the
    // wrong one.
    tap(rowNamed(u"修改厂商密码"_s));
    replaceField(0, u"acme-pw"_s);
    replaceField(1, u"new-pw"_s);
    driver.pressAlertButton(u"确定"_s);
    ASSERT_TRUE(waitFor(
        [&] { return sim.accounts().company(companyId)->passwordDigest == sim.accounts().digest(u"new-pw"_s); }));
}

TEST_F(AccountScreen, AModelsDefaultLabelIsChosenReplacedAndClearedOnTheServer)
{
    signInCompany();
    // The picker lists cloud labels, so they must be synced before it opens.
    ASSERT_TRUE(syncCloudLabels());
    open();
    tap(rowNamed(u"管理打印机的默认标签"_s));
    EXPECT_EQ(driver.title(), u"打印机型号列表"_s);
    tap(u"printerModelRow0"_s);
    EXPECT_EQ(driver.title(), u"标签模板"_s);
    // With a maximum of one, a second choice replaces the first.
    tapTemplate(u"Label A"_s);
    tapTemplate(u"Label B"_s);
    tap(u"selectLabelDoneButton"_s);
    ASSERT_TRUE(waitFor([&] { return sim.templates().models().value(u"p50"_s).defaultTemplateId == u"B"_s; }));
    EXPECT_EQ(driver.title(), u"打印机型号列表"_s);
    waitFor([&] { return modelRowText() == u"Label B"_s; });
    EXPECT_EQ(modelRowText(), u"Label B"_s);

    // Label B is now the chosen one, so tapping it again removes the choice, and Done with nothing
    // chosen clears the default on the server.
    tap(u"printerModelRow0"_s);
    tapTemplate(u"Label B"_s);
    tap(u"selectLabelDoneButton"_s);
    ASSERT_TRUE(waitFor([&] { return sim.templates().models().value(u"p50"_s).defaultTemplateId.isEmpty(); }));
    waitFor([&] { return modelRowText() == u"未设置默认标签"_s; });
    EXPECT_EQ(modelRowText(), u"未设置默认标签"_s);
}

TEST_F(AccountScreen, ThePublicAccessSwitchShowsWhatTheServerStored)
{
    signInCompany();
    open();
    // The switch is named after its row plus a suffix; here the row is the first of the second
    // section, giving "row1_0_switchValue".
    const QString toggle = rowNamed(u"允许公开访问"_s) + u"_switchValue"_s;
    tap(toggle);
    ASSERT_TRUE(waitFor([&] { return (sim.accounts().company(companyId)->factoryFlag & 1) == 1; }));
    // The second tap waits until the client has stored the flag as well, so it starts from the
    // switched-on state. The mask compares the lowest bit and ignores the others.
    ASSERT_TRUE(waitFor([&] { return (KsConfigHelper::factoryFlag() & 1) == 1; }));
    driver.settle();
    tap(toggle);
    ASSERT_TRUE(waitFor([&] { return (sim.accounts().company(companyId)->factoryFlag & 1) == 0; }));
}

TEST_F(AccountScreen, LogoutClosesTheLoginAndTheScreen)
{
    signInBen();
    open();
    tap(rowNamed(u"退出登录"_s));
    ASSERT_TRUE(waitFor([&] { return driver.screen() == root; }));
    EXPECT_FALSE(KsLoginHelper::hasLogined());
}

// A click on an open user's row signs in as that user of the stored company with an empty password, and
// goes back to the labels screen.
TEST_F(AccountScreen, ClickingAnOpenUserSignsInAsThatUserAndGoesBackToTheLabels)
{
    // Added before the sign-in as the third user after ada and ben, which makes hers
    // accountUserRow2.
    const QString eveId = sim.accounts().addUser(companyId, u"eve"_s, QString());
    signInCompany();
    // The labels screen lies between root and the account screen, so the test can tell going back
    // to it from going back to root.
    auto *labels = new KsLabelViewController;
    labels->setMode(quint64(Ks::LabelListMode::Library));
    root->pushViewController(labels);
    driver.settle();
    KsConfigHelper::setLoginType(5);
    open();
    waitFor([&] { return driver.find(u"accountUserRow2"_s) != nullptr; });
    // Earlier logins are counted first, so the check below proves that the tap sent exactly one
    // more.
    const qsizetype before = requestsTo(u"POST"_s, u"login"_s).size();

    tap(u"accountUserRow2"_s);
    ASSERT_TRUE(waitFor([&] { return driver.screen() == labels; }));
    const QList<KsCloudRequest> logins = requestsTo(u"POST"_s, u"login"_s);
    ASSERT_EQ(logins.size(), before + 1);
    const QJsonObject body = logins.last().json.toObject();
    EXPECT_EQ(body.value(u"username"_s).toString(), u"eve"_s);
    EXPECT_EQ(body.value(u"factoryName"_s).toString(), u"Acme"_s);
    // The password travels as a digest even when it is empty.
    EXPECT_EQ(body.value(u"password"_s).toString(), KsLoginHelper::passwordDigest(QString()));
    EXPECT_EQ(KsConfigHelper::userId(), eveId);
}

} // namespace
