/*
 * Operates the user list, the create form and the user detail screen through real clicks and keys,
 * against a simulated cloud server. SetUp seeds the server, signs in as the company and puts an
 * empty root screen in the window, on which the tests push a list. User actions that cause
 * requests go through serve(), which waits for the expected number to reach the simulator and for
 * the answers to return. Results are then checked on both sides: in the screens' models and rows,
 * and in the simulator's accounts.
 */
#include "KsCloudSimAccounts.h"
#include "KsCloudSimDemo.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/KsFunctionTableViewCell.h"
#include "base/ui/QxMainWindow.h"
#include "library/screens/KsCreateUserViewController.h"
#include "library/screens/KsUserDetailViewController.h"
#include "library/screens/KsUserListModel.h"
#include "library/screens/KsUserViewController.h"
#include "library/services/KsLoginHelper.h"
#include "library/services/KsUserHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsCloudTest.h"
#include "support/ui/KsDriver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using KsCloudTest::text;
using ::testing::ElementsAre;

namespace {

class UserScreens : public KsCloudTest::Fixture
{
protected:
    void SetUp() override
    {
        KsCloudTest::Fixture::SetUp();
        // No time-out is tested here, and a loaded machine must not make one.
        QxWeb::setRequestTimeout(10'000);
        // Expected texts go through text(), so that they are compared in the language chosen here.
        QxLanguage::setLanguage(u"en"_s);
        KsCloudSimDemo::seed(sim);
        bool done = false;
        KsLoginHelper::loginWithUsername(
            KsCloudSimDemo::kCompanyName, u""_s, KsCloudSimDemo::kCompanyPassword, {}, [&done] { done = true; });
        // Signing in is asynchronous, and the company id read next exists only once it has
        // completed.
        ASSERT_TRUE(settle([&done] { return done; }));
        companyId = KsConfigHelper::factoryId();
        root = new KsBaseViewController;
        root->setObjectName(u"root"_s);
        driver.window().setRootViewController(root);
        driver.settle();
        // Drops the messages of the sign-in, so that a test sees just its own.
        presenter.shown.clear();
    }

    // Signs the company's open access on, as its owner would.
    void openCompanyAccess()
    {
        // In FactoryFlags the first number holds the bits to set and the second those to clear, so
        // { 1, 0 } turns bit 1 on. For the company a set bit means open access; in a user's flag
        // the same bit means the opposite.
        bool done = false;
        KsUserHelper::modifyUserForId(companyId, KsUserHelper::FactoryFlags { 1, 0 }, [&done] { done = true; });
        ASSERT_TRUE(settle([&done] { return done; }));
        ASSERT_EQ(KsConfigHelper::factoryFlag() & 1, 1);
    }

    // Pushing the list makes it load its users, which is the one request that serve() waits for.
    KsUserViewController *showList(quint64 mode = 0)
    {
        auto *list = new KsUserViewController;
        list->setMode(mode);
        serve([this, list] { root->pushViewController(list); });
        return list;
    }

    // Does what the user does, then lets the screens' requests (that many) reach the simulator and their
    // answers come back.
    void serve(const std::function<void()> &act, int requests = 1)
    {
        // The count is taken before the action, because the action itself may already send.
        const qsizetype sent = sim.requests().size();
        act();
        driver.settle();
        EXPECT_TRUE(QTest::qWaitFor([this, sent, requests] { return sim.requests().size() >= sent + requests; }, 5000))
            << "the screens sent fewer requests than expected";
        // At this point the simulator has the request, but its answer still has to travel back and
        // be shown.
        QTest::qWait(50);
        driver.settle();
    }

    // Reads the names from the model in row order, so a comparison covers the sorting as well.
    QStringList rowNames(KsUserViewController *list) const
    {
        QStringList names;
        for (const KsUser &user : model(list)->users())
            names.append(user.username());
        return names;
    }

    static KsUserListModel *model(KsUserViewController *list)
    {
        return qobject_cast<KsUserListModel *>(list->tableView()->model());
    }

    // visualRect answers in the coordinates of the viewport while the click is given in those of
    // the window, hence the mapping. The row has to be in view, as a hidden one has no valid
    // rectangle.
    void clickRow(KsUserViewController *list, int row)
    {
        QTreeView *view = list->tableView();
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        driver.clickAt(view->viewport()->mapTo(&driver.window(), rect.center()));
        driver.settle();
    }

    // Null when there is no such cell or it is of another kind; the tests use this to show that a
    // row is gone.
    static std::shared_ptr<KsCellFunction> rowAt(KsBaseDetailViewController *screen, int section, int row)
    {
        auto *cell = qobject_cast<KsFunctionTableViewCell *>(screen->cellAt(section, row));
        return cell ? cell->function() : nullptr;
    }

    // Taps the row, types the entry into the prompt and confirms it.
    void enter(const QString &row, const QString &entry)
    {
        // Row names carry section and row: "row0_1" is the second row of the first section, the
        // same cell as rowAt(screen, 0, 1).
        driver.click(row);
        driver.settle();
        ASSERT_TRUE(driver.alert().shown);
        // Typing adds to what the field holds, so a value the prompt opened with would otherwise
        // remain in front of the entry.
        driver.find<QLineEdit>(u"alertField0"_s)->clear();
        driver.type(u"alertField0"_s, entry);
        driver.pressAlertButton(text(u"确定"_s));
        driver.settle();
    }

    // Returns the text of whichever of the two buttons is present, looking for createUser first,
    // and an empty string when there is neither.
    QString barButton() const
    {
        auto *button = driver.find<QPushButton>(u"createUser"_s);
        if (!button)
            button = driver.find<QPushButton>(u"confirmUsers"_s);
        return button ? button->text() : QString();
    }

    // Looks in the simulator, not in the app, and returns a copy. A record fetched before a change
    // keeps its old values, so fetch it again afterwards.
    std::optional<KsCloudSimAccounts::User> simUser(const QString &name)
    {
        for (const KsCloudSimAccounts::User &user : sim.accounts().users(companyId)) {
            if (user.username == name)
                return user;
        }
        return std::nullopt;
    }

    KsDriver driver;
    KsBaseViewController *root = nullptr;
    QString companyId;
};

TEST_F(UserScreens, TheListShowsTheServersUsersWithTheirNotes)
{
    // Cleo is added without a phone, which gives row 2 the placeholder text checked below.
    sim.accounts().addUser(companyId, u"Cleo"_s, u"cleo-pass"_s);
    KsUserViewController *list = showList();
    EXPECT_EQ(driver.title(), text(u"用户列表"_s));
    ASSERT_THAT(rowNames(list), ElementsAre(u"Ada"_s, u"Ben"_s, u"Cleo"_s));
    const auto note = [list](int row, int role) { return model(list)->index(row).data(role).toString(); };
    EXPECT_EQ(note(0, KsUserListModel::ManagerRole), text(u"拥有管理密码"_s));
    EXPECT_EQ(note(1, KsUserListModel::ManagerRole), u""_s) << "no manage password and no open access";
    EXPECT_EQ(note(1, KsUserListModel::PhoneRole), u"13800000002"_s);
    EXPECT_EQ(note(2, KsUserListModel::PhoneRole), text(u"未填写用户电话"_s));
    EXPECT_EQ(barButton(), text(u"新建"_s));

    // With the company's open access on, each open user says how it is reached.
    openCompanyAccess();
    bool done = false;
    // This overload takes the company and one of its users and makes that user the company's
    // default.
    KsUserHelper::modifyUserForId(companyId, simUser(u"Ben"_s)->userId, [&done] { done = true; });
    ASSERT_TRUE(settle([&done] { return done; }));
    serve([list] { list->loadData(); });
    // Ada has two notes, joined by an empty line. Ben, as the default user, is described as such
    // instead of as merely open.
    EXPECT_EQ(note(0, KsUserListModel::ManagerRole), text(u"拥有管理密码"_s) + u"\n\n"_s + text(u"允许公开访问"_s));
    EXPECT_EQ(note(1, KsUserListModel::ManagerRole), text(u"默认访问用户"_s));

    clickRow(list, 1);
    EXPECT_EQ(driver.title(), text(u"用户详情"_s));
    EXPECT_EQ(qobject_cast<KsUserDetailViewController *>(driver.screen())->user().username(), u"Ben"_s);

    // By keys: the arrows choose the row and Enter opens it.
    driver.press(Qt::Key_Escape);
    driver.settle();
    ASSERT_EQ(driver.screen(), list);
    list->tableView()->setFocus();
    list->tableView()->setCurrentIndex(list->tableView()->model()->index(0, 0));
    // From row 0, two steps down lead to row 2, which is Cleo.
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Return);
    driver.settle();
    ASSERT_NE(qobject_cast<KsUserDetailViewController *>(driver.screen()), nullptr);
    EXPECT_EQ(qobject_cast<KsUserDetailViewController *>(driver.screen())->user().username(), u"Cleo"_s);
}

TEST_F(UserScreens, AUserIsCreatedChangedAndDeleted)
{
    // The create form takes its initial password from these settings, so they are written before
    // the form is opened.
    KsCloudTest::writeSettings(
        u"[network]\nloopbackOnly=true\n[cloud]\nrootUrl=%1\ncaCertificate=%2\nnewUserPassword=start-42\n"_s.arg(
            sim.rootUrl(), authorityPath));
    KsUserViewController *list = showList();
    driver.click(u"createUser"_s);
    driver.settle();
    auto *form = qobject_cast<KsCreateUserViewController *>(driver.screen());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->entries().userPassword, u"start-42"_s);
    EXPECT_FALSE(rowAt(form, 0, 1)->value.contains(u"start"_s)) << "the password row is masked";
    EXPECT_EQ(form->cellAt(3, 0), nullptr) << "no open-access group while the company has none";

    // Blanks alone are trimmed to nothing and refused, while blanks around a name are dropped from
    // it.
    enter(u"row0_0"_s, u"   "_s);
    EXPECT_EQ(driver.toast(), text(u"用户名称不得为空！"_s));
    enter(u"row0_0"_s, u"  Cleo  "_s);
    EXPECT_EQ(form->entries().username, u"Cleo"_s);
    enter(u"row1_0"_s, u"13900000003"_s);
    enter(u"row0_1"_s, u" start-43 "_s);
    // Two requests: the creation itself and the reload of the list, to which the screen returns.
    serve([this] { driver.click(u"doneCreateUser"_s); }, 2);
    const auto cleo = simUser(u"Cleo"_s);
    ASSERT_TRUE(cleo);
    EXPECT_EQ(cleo->passwordDigest, sim.accounts().digest(u"start-43"_s)) << "the form keeps its entries trimmed";
    EXPECT_EQ(cleo->userPhone, u"13900000003"_s);
    EXPECT_EQ(cleo->userFlag & 1, 1) << "created without open access";
    EXPECT_EQ(driver.screen(), list);
    ASSERT_THAT(rowNames(list), ElementsAre(u"Ada"_s, u"Ben"_s, u"Cleo"_s));

    clickRow(list, 2);
    auto *detail = qobject_cast<KsUserDetailViewController *>(driver.screen());
    ASSERT_NE(detail, nullptr);
    // A name the server refuses changes nothing here.
    serve([this] { enter(u"row0_0"_s, u"Ada"_s); });
    EXPECT_EQ(detail->user().username(), u"Cleo"_s);
    EXPECT_EQ(rowAt(detail, 0, 0)->value, u"Cleo"_s);
    // The accepted name reaches the server, the detail's record and the visible row, each of them
    // trimmed; the phone stays as it was.
    serve([this] { enter(u"row0_0"_s, u" Cleopatra "_s); });
    EXPECT_EQ(simUser(u"Cleopatra"_s)->userPhone, u"13900000003"_s);
    EXPECT_EQ(rowAt(detail, 0, 0)->value, u"Cleopatra"_s);
    serve([this] { enter(u"row1_1"_s, u"new pass"_s); });
    // The blank inside the password belongs to it and is part of the digest.
    EXPECT_EQ(simUser(u"Cleopatra"_s)->passwordDigest, sim.accounts().digest(u"new pass"_s));

    // Going back reloads the list, so the new name comes from the server.
    serve([this] { driver.back(); });
    EXPECT_THAT(rowNames(list), ElementsAre(u"Ada"_s, u"Ben"_s, u"Cleopatra"_s));
    clickRow(list, 2);
    driver.click(u"row3_0_button1"_s);
    driver.settle();
    EXPECT_EQ(driver.alert().title, text(u"删除用户"_s));
    // Confirming sends the deletion and then the reload of the list.
    serve([this] { driver.pressAlertButton(text(u"确定"_s)); }, 2);
    EXPECT_FALSE(simUser(u"Cleopatra"_s));
    EXPECT_EQ(driver.screen(), list);
    EXPECT_THAT(rowNames(list), ElementsAre(u"Ada"_s, u"Ben"_s));
}

TEST_F(UserScreens, PickingKeepsTheLimitsAndHandsThePickOverOnce)
{
    auto *list = new KsUserViewController;
    // Mode, limits and handler are in place before the list is pushed, which is why showList() is
    // not used here.
    list->setMode(KsUserViewController::kPickMode);
    list->setMaxSelectCount(1);
    list->setMinSelectCount(1);
    QList<QStringList> handed;
    list->didSelectedUsersHandler([&handed](const QStringList &ids) { handed.append(ids); });
    serve([this, list] { root->pushViewController(list); });
    EXPECT_EQ(barButton(), text(u"新建"_s)) << "nothing picked and at least one needed";

    clickRow(list, 0);
    clickRow(list, 1);
    // Kept for the final comparison, as the picks are handed over as user ids and not as names.
    const QString benId = simUser(u"Ben"_s)->userId;
    EXPECT_EQ(list->selected(), QStringList { benId }) << "a second pick replaces the first";
    EXPECT_TRUE(model(list)->index(1).data(KsUserListModel::PickedRole).toBool());
    EXPECT_EQ(barButton(), text(u"确定"_s));
    clickRow(list, 1);
    EXPECT_TRUE(list->selected().isEmpty()) << "tapping a picked user drops it";
    // The limit is changed while the list is showing; 0 lifts it, so the next two clicks add up
    // where they replaced each other before.
    list->setMaxSelectCount(0);
    clickRow(list, 0);
    clickRow(list, 1);
    EXPECT_EQ(list->selected().size(), 2) << "no upper limit";

    driver.click(u"confirmUsers"_s);
    driver.settle();
    EXPECT_EQ(driver.screen(), root);
    // A single element in handed shows that the handler ran once, with both ids in one list.
    EXPECT_THAT(handed, ElementsAre(QStringList { simUser(u"Ada"_s)->userId, benId }));
}

// A template upload needs at least one receiver and takes any number.
TEST_F(UserScreens, TheReceiverPickerNeedsOneUserAndTakesAny)
{
    // No limits are set here: the need for one user and the missing upper limit both come from
    // receiverPicker. Picking two tells it apart from a list limited to one.
    QList<QStringList> handed;
    KsUserViewController *list
        = KsUserViewController::receiverPicker([&handed](const QStringList &ids) { handed.append(ids); });
    serve([this, list] { root->pushViewController(list); });
    EXPECT_EQ(barButton(), text(u"新建"_s)) << "nothing picked yet";
    clickRow(list, 0);
    clickRow(list, 1);
    EXPECT_EQ(list->selected().size(), 2);
    driver.click(u"confirmUsers"_s);
    driver.settle();
    EXPECT_EQ(driver.screen(), root);
    EXPECT_THAT(handed, ElementsAre(QStringList { simUser(u"Ada"_s)->userId, simUser(u"Ben"_s)->userId }));
}

TEST_F(UserScreens, SwitchingOffTheDefaultUsersOpenAccessClearsTheDefault)
{
    // The rows for open access depend on the company's own flag, so it has to be on before the
    // detail is opened.
    openCompanyAccess();
    bool done = false;
    const QString benId = simUser(u"Ben"_s)->userId;
    KsUserHelper::modifyUserForId(companyId, benId, [&done] { done = true; });
    ASSERT_TRUE(settle([&done] { return done; }));
    KsUserViewController *list = showList();
    clickRow(list, 1);
    auto *detail = qobject_cast<KsUserDetailViewController *>(driver.screen());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(rowAt(detail, 2, 0)->isOn);
    EXPECT_TRUE(rowAt(detail, 2, 1)->isOn) << "Ben is the default user";

    // One switch causes two requests: the user's flag is changed, and the company's default user
    // is emptied because it was this user.
    serve([this] { driver.click(u"row2_0_switchValue"_s); }, 2);
    EXPECT_EQ(sim.accounts().company(companyId)->defaultUser, u""_s);
    // A set bit means that the user has no open access, so 1 goes with a switch that is off.
    EXPECT_EQ(simUser(u"Ben"_s)->userFlag & 1, 1);
    EXPECT_FALSE(rowAt(detail, 2, 0)->isOn);
    EXPECT_EQ(rowAt(detail, 2, 1), nullptr) << "the default-user row is gone";
    EXPECT_EQ(KsConfigHelper::userArray().at(1).userFlag() & 1, 1) << "the stored record follows";
}

TEST_F(UserScreens, TheRefreshButtonSaysWhatItDoesAndRestsHalfASecond)
{
    KsUserViewController *list = showList();
    // The button is looked up at each use, also from within the simulated answer.
    const auto button = [this] { return driver.find<QPushButton>(u"refreshUsers"_s); };
    // What the button said while the server was asked.
    QString asked;
    // Starts as true, so the later check fails as well if the route was never asked.
    bool enabled = true;
    // The handler runs while the request is under way, the only moment at which the button shows
    // that it is refreshing. The version in the answer differs from the stored one, so the single
    // user in it replaces the list.
    sim.addRoute(u"GET"_s, u"user"_s, [&](const KsCloudRequest &) {
        asked = button()->text();
        enabled = button()->isEnabled();
        const QJsonObject cleo { { u"userID"_s, u"u9"_s }, { u"username"_s, u"Cleo"_s } };
        return KsCloudReply::envelope(
            0, QJsonObject { { u"version"_s, u"v9"_s }, { u"items"_s, QJsonArray { cleo } } });
    });
    serve([this] { driver.click(u"refreshUsers"_s); });
    EXPECT_EQ(asked, text(u"刷新中......"_s));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(button()->text(), text(u"完成"_s));
    EXPECT_THAT(rowNames(list), ElementsAre(u"Cleo"_s));
    // Steps to one millisecond before the end of the pause, where the button must still rest; the
    // next millisecond ends it and empties the text.
    driver.advance(KsUserViewController::refreshDoneMsecs - 1);
    EXPECT_FALSE(button()->isEnabled());
    driver.advance(1);
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_EQ(button()->text(), u""_s);
}

} // namespace
