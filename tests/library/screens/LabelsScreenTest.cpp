#include "../cloud/CloudFixture.h"
#include "KsCloudSimTemplates.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxPicker.h"
#include "document/label/KsLabel.h"
#include "library/screens/KsLabelCloudViewController.h"
#include "library/screens/KsLabelListView.h"
#include "library/screens/KsLabelLocalViewController.h"
#include "library/screens/KsLabelTableViewCell.h"
#include "library/screens/KsLabelViewController.h"
#include "library/screens/KsSearchLabelViewController.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLoginHelper.h"
#include "services/KsAlertHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsUser.h"
#include "support/ui/KsDriver.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QThreadPool>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using KsCloudTest::text;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// A label file of that name and size, written by hand.
QString labelOfSize(const QString &name, const QString &width, const QString &height)
{
    return LibraryFiles::label(name, QString(), QString())
        .replace(u"<labelWidth>50.000"_s, u"<labelWidth>"_s + width)
        .replace(u"<labelHeight>30.000"_s, u"<labelHeight>"_s + height);
}

void writeLocal(const QString &fileName, const QString &content)
{
    LibraryFiles::write(Qx::fullDocumentPath(u"Local/"_s + fileName), content.toUtf8());
}

QByteArray readLocal(const QString &fileName)
{
    QFile file(Qx::fullDocumentPath(u"Local/"_s + fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList rowTexts(const KsLabelListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.append(list->model()->index(row, 0).data().toString());
    return texts;
}

// Whether a column of the picture holds a pixel far from the background colour: drawn text.
bool hasInk(const QImage &image, int x, int top, int bottom, QColor background)
{
    for (int y = top; y <= bottom; ++y) {
        const QColor pixel = image.pixelColor(x, y);
        if (std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green())
                + std::abs(pixel.blue() - background.blue())
            > 120)
            return true;
    }
    return false;
}

QStringList actionNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *action : actions)
        names.append(action->objectName());
    return names;
}

} // namespace

class LabelsScreen : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        QxLanguage::setLanguage(u"zh-Hans"_s);
        root = new KsBaseViewController;
        driver.window().setRootViewController(root);
        // As the app does: the services' questions appear on the screen the user sees.
        KsAlertHelper::setPresenter([this](QxBaseViewController *screen, const QxAlert &alert) {
            (screen ? screen : driver.screen())->showAlert(alert);
        });
        driver.settle();
    }

    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        driver.settle();
        KsAlertHelper::setPresenter({});
        QxLanguage::setLanguage(QString());
        CloudFixture::TearDown();
    }

    KsLabelViewController *open(Ks::LabelListMode mode)
    {
        auto *screen = new KsLabelViewController;
        screen->setMode(quint64(mode));
        root->pushViewController(screen);
        settleUntil([&] { return driver.screen() == screen; });
        driver.settle();
        return screen;
    }

    // Runs the event loop (and the background work) until the condition holds.
    void settleUntil(const std::function<bool()> &condition)
    {
        ASSERT_TRUE(waitFor([&] {
            driver.settle();
            return condition();
        }));
        driver.settle();
    }

    void clickRow(KsLabelListView *list, int row)
    {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        ASSERT_FALSE(rect.isEmpty());
        // Left of the middle, away from the buttons at the right of the title line.
        const QPoint at(rect.x() + rect.width() / 3, rect.center().y());
        driver.clickAt(list->viewport()->mapTo(&driver.window(), at));
        driver.settle();
    }

    KsLabelListView *localList() const { return driver.find<KsLabelListView>(u"tableViewLocalLabel"_s); }
    KsLabelListView *cloudList() const { return driver.find<KsLabelListView>(u"tableViewCloudLabel"_s); }

    KsDriver driver;
    KsBaseViewController *root = nullptr;
};

TEST_F(LabelsScreen, SearchingSizeWordsFindsTheLocalLabelWithItsFolderSign)
{
    withoutServer();
    writeLocal(u"tag.kslb"_s, labelOfSize(u"Tag"_s, u"40.000"_s, u"30.500"_s));
    writeLocal(u"box.kslb"_s, labelOfSize(u"Box 40"_s, u"50.000"_s, u"40.000"_s));
    open(Ks::LabelListMode::Chooser);

    driver.click(u"buttonSearch"_s);
    settleUntil([&] { return qobject_cast<KsSearchLabelViewController *>(driver.screen()); });
    driver.type(u"searchField"_s, u"40 30"_s);
    auto *search = qobject_cast<KsSearchLabelViewController *>(driver.screen());
    settleUntil([&] { return !search->labels().isEmpty(); });

    EXPECT_THAT(rowTexts(search->tableView()), ElementsAre(u"(本地)  Tag  (40 x 30.5)"_s));
    // Found rows carry the library's buttons even for the chooser.
    const auto buttons = search->tableView()->model()->index(0, 0).data(KsLabelListModel::ButtonsRole);
    EXPECT_TRUE(buttons.value<Ks::RowButtons>().remove);
}

TEST_F(LabelsScreen, LocalTabCountsAndKeepsTheChosenOrderAcrossRescans)
{
    withoutServer();
    writeLocal(u"a.kslb"_s, labelOfSize(u"A"_s, u"30.000"_s, u"20.000"_s));
    writeLocal(u"b.kslb"_s, labelOfSize(u"B"_s, u"50.000"_s, u"20.000"_s));
    writeLocal(u"c.kslb"_s, labelOfSize(u"C"_s, u"40.000"_s, u"20.000"_s));
    open(Ks::LabelListMode::Library);
    settleUntil([&] { return localList() && localList()->model()->rowCount() == 3; });
    EXPECT_EQ(driver.find<QPushButton>(u"buttonLocal"_s)->text(), u"本地目录 (3)"_s);
    EXPECT_EQ(driver.find<QPushButton>(u"buttonCloud"_s)->text(), u"云目录"_s);

    // Width, descending.
    driver.screen()->navigationItem()->rightBarButtonItems().last()->trigger();
    settleUntil([] { return QxPicker::currentPicker() != nullptr; });
    QxPickerSheet *picker = QxPicker::currentPicker();
    picker->column(0)->setCurrentIndex(picker->column(0)->model()->index(2, 0));
    picker->column(1)->setCurrentIndex(picker->column(1)->model()->index(1, 0));
    QxPicker::selectRow();
    settleUntil([&] { return rowTexts(localList()).value(0).startsWith(u"B "_s); });
    EXPECT_THAT(rowTexts(localList()), ElementsAre(u"B  (50 x 20)"_s, u"C  (40 x 20)"_s, u"A  (30 x 20)"_s));

    ASSERT_TRUE(Qx::removeFile(u"Local/c.kslb"_s));
    writeLocal(u"d.kslb"_s, labelOfSize(u"D"_s, u"45.000"_s, u"20.000"_s));
    KsLabelHelper::reloadLocalLabelFiles();
    settleUntil([&] { return rowTexts(localList()).size() == 3 && rowTexts(localList()).contains(u"D  (45 x 20)"_s); });
    EXPECT_THAT(rowTexts(localList()), ElementsAre(u"B  (50 x 20)"_s, u"D  (45 x 20)"_s, u"A  (30 x 20)"_s));
}

TEST_F(LabelsScreen, ARowButtonDoesItsOwnWorkAndDoesNotAlsoOpenTheRow)
{
    withoutServer();
    writeLocal(u"tag.kslb"_s, labelOfSize(u"Tag"_s, u"40.000"_s, u"30.000"_s));
    QStringList opened;
    QxNotificationCenter::defaultCenter().observe(kSelectLabelPathNotification, &driver.window(),
        [&opened](const QVariant &path) { opened.append(path.toString()); });
    open(Ks::LabelListMode::Library);
    settleUntil([&] { return localList() && localList()->model()->rowCount() == 1; });

    const QModelIndex row = localList()->model()->index(0, 0);
    const QRect rect = localList()->visualRect(row);
    const auto buttons = KsLabelTableViewCell::buttonRects(
        rect.adjusted(0, 0, 0, -8), row.data(KsLabelListModel::ButtonsRole).value<Ks::RowButtons>());
    const auto remove = std::find_if(buttons.cbegin(), buttons.cend(),
        [](const auto &button) { return button.first == KsLabelTableViewCell::Button::Delete; });
    ASSERT_NE(remove, buttons.cend());
    driver.clickAt(localList()->viewport()->mapTo(&driver.window(), remove->second.center()));
    driver.settle();
    EXPECT_TRUE(driver.alert().shown);
    EXPECT_THAT(opened, IsEmpty());

    driver.pressAlertButton(u"取消"_s);
    driver.settle();
    clickRow(localList(), 0);
    EXPECT_THAT(opened, SizeIs(1));
}

TEST_F(LabelsScreen, TheChooserShowsNoRowButtonsAndStillSorts)
{
    withoutServer();
    writeLocal(u"a.kslb"_s, labelOfSize(u"A"_s, u"30.000"_s, u"20.000"_s));
    open(Ks::LabelListMode::Chooser);
    settleUntil([&] { return localList() && localList()->model()->rowCount() == 1; });
    const auto buttons = localList()->model()->index(0, 0).data(KsLabelListModel::ButtonsRole);
    EXPECT_EQ(buttons.value<Ks::RowButtons>(), Ks::RowButtons {});
    EXPECT_THAT(actionNames(driver.screen()->navigationItem()->rightBarButtonItems()), ElementsAre(u"buttonSort"_s));

    // The Delete key removes nothing in the chooser.
    localList()->setFocus();
    localList()->setCurrentIndex(localList()->model()->index(0, 0));
    driver.press(Qt::Key_Delete);
    EXPECT_FALSE(driver.alert().shown);
    driver.press(Qt::Key_Menu);
    EXPECT_EQ(localList()->findChild<QMenu *>(u"labelMenu"_s), nullptr);
}

TEST_F(LabelsScreen, TheMenuKeyOffersTheFocusedRowsButtons)
{
    withoutServer();
    writeLocal(u"a.kslb"_s, labelOfSize(u"A"_s, u"30.000"_s, u"20.000"_s));
    writeLocal(u"b.kslb"_s, labelOfSize(u"B"_s, u"40.000"_s, u"20.000"_s));
    open(Ks::LabelListMode::Library);
    settleUntil([&] { return localList() && localList()->model()->rowCount() == 2; });
    localList()->setFocus();
    localList()->setCurrentIndex(localList()->model()->index(1, 0));
    driver.press(Qt::Key_Menu);

    auto *menu = localList()->findChild<QMenu *>(u"labelMenu"_s);
    ASSERT_NE(menu, nullptr);
    EXPECT_THAT(actionNames(menu->actions()), ElementsAre(u"sharedLabel"_s, u"deleteLabel"_s));
    // Opened by the key, it sits on the focused row, not on the middle of the list.
    const QRect row = localList()->visualRect(localList()->currentIndex());
    EXPECT_TRUE(row.contains(localList()->viewport()->mapFromGlobal(menu->pos())));
    menu->actions().at(1)->trigger();
    driver.settle();
    EXPECT_TRUE(driver.alert().shown);
}

TEST_F(LabelsScreen, WithoutAServerTheCloudTabNamesTheMissingSetting)
{
    withoutServer();
    open(Ks::LabelListMode::Library);
    driver.click(u"buttonCloud"_s);
    driver.settle();
    auto *note = driver.find<QLabel>(u"viewServer"_s);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(u"[cloud]"_s));
    EXPECT_TRUE(note->text().contains(u"rootUrl"_s));
    EXPECT_EQ(driver.find(u"buttonLogin"_s), nullptr);
    EXPECT_THAT(sim.requests(), IsEmpty());
    // The tab is remembered for the next opening.
    EXPECT_EQ(KsLabelViewController::currentTab(), 2);
}

TEST_F(LabelsScreen, AThousandLabelsOpenAndOnlyTheShownRowsDrawAMiniature)
{
    withoutServer();
    for (int n = 0; n < 1000; ++n)
        writeLocal(u"l%1.kslb"_s.arg(n), labelOfSize(u"L%1"_s.arg(n), u"50.000"_s, u"30.000"_s));
    open(Ks::LabelListMode::Library);
    settleUntil([&] { return localList() && localList()->model()->rowCount() == 1000; });
    QTest::qWait(50);
    driver.settle();
    KsLabelListView *list = localList();
    const int rowHeight = list->visualRect(list->model()->index(0, 0)).height();
    ASSERT_GT(rowHeight, 0);
    const int shown = list->viewport()->height() / rowHeight + 1;
    // The rescan after the first paint lists the labels anew, and the shown rows draw again.
    settleUntil([&] { return !list->labelModel()->previewedRows().isEmpty(); });
    QTest::qWait(100);
    settleUntil([&] { return !list->labelModel()->previewedRows().isEmpty(); });
    for (int row : list->labelModel()->previewedRows())
        EXPECT_LT(row, shown);

    list->scrollToBottom();
    QTest::qWait(50);
    driver.settle();
    EXPECT_TRUE(list->labelModel()->previewedRows().contains(999));
    for (int row : list->labelModel()->previewedRows())
        EXPECT_TRUE(row < shown || row >= 1000 - shown) << row;
}

// Sign in through the form (the server asks for the company), sync, open cloud label 12, change its local
// copy, open it again: both choices are offered, and keeping the local copy leaves it and the user's own
// 123.kslb as they were, byte for byte.
TEST_F(LabelsScreen, SignInSyncOpenACloudLabelAndOpenItAgainAfterAnEdit)
{
    sim.templates().addTemplate(u"12"_s, u"Twelve"_s, labelText(u"Twelve"_s));
    const QString own = labelOfSize(u"Own"_s, u"40.000"_s, u"30.000"_s) + u"<!-- mine -->\r\n"_s;
    writeLocal(u"123.kslb"_s, own);
    QStringList opened;
    QxNotificationCenter::defaultCenter().observe(kSelectLabelPathNotification, &driver.window(),
        [&opened](const QVariant &path) { opened.append(path.toString()); });

    open(Ks::LabelListMode::Library);
    driver.click(u"buttonCloud"_s);
    settleUntil([&] { return driver.find(u"buttonLogin"_s) != nullptr; });
    driver.find<QLineEdit>(u"textFieldUsername"_s)->clear();
    driver.type(u"textFieldUsername"_s, u"ben"_s);
    driver.type(u"textFieldPassword"_s, u"ben-pw"_s);
    driver.click(u"buttonLogin"_s);
    settleUntil([&] { return driver.find(u"textFieldFactoryName"_s) != nullptr; });
    driver.type(u"textFieldFactoryName"_s, u"Acme"_s);
    driver.click(u"buttonLogin"_s);
    settleUntil([&] { return cloudList() && cloudList()->model()->rowCount() == 1; });
    EXPECT_EQ(rowTexts(cloudList()).value(0), u"Twelve  (50 x 30)"_s);
    EXPECT_EQ(driver.find<QPushButton>(u"buttonCloud"_s)->text(), u"云目录 (1)"_s);

    clickRow(cloudList(), 0);
    settleUntil([&] { return !opened.isEmpty() && driver.screen() == root; });
    EXPECT_EQ(opened.value(0), u"Local/12.kslb"_s);
    const QByteArray fromCloud = readLocal(u"12.kslb"_s);
    const QByteArray edited = QByteArray(fromCloud).replace("Twelve", "Twelve edited");
    writeLocal(u"12.kslb"_s, QString::fromUtf8(edited));

    open(Ks::LabelListMode::Library);
    settleUntil([&] { return cloudList() && cloudList()->model()->rowCount() == 1; });
    clickRow(cloudList(), 0);
    settleUntil([&] { return driver.alert().shown; });
    EXPECT_THAT(driver.alert().buttons,
        ::testing::IsSupersetOf({ text(u"覆盖本地标签并打开"_s), text(u"直接打开本地标签"_s) }));
    driver.pressAlertButton(text(u"直接打开本地标签"_s));
    settleUntil([&] { return opened.size() == 2 && driver.screen() == root; });
    EXPECT_EQ(readLocal(u"12.kslb"_s), edited);
    EXPECT_EQ(readLocal(u"123.kslb"_s), own.toUtf8());

    // Overwriting replaces label 12 with the cloud's copy and leaves 123, whose name starts alike, alone.
    open(Ks::LabelListMode::Library);
    settleUntil([&] { return cloudList() && cloudList()->model()->rowCount() == 1; });
    clickRow(cloudList(), 0);
    settleUntil([&] { return driver.alert().shown; });
    driver.pressAlertButton(text(u"覆盖本地标签并打开"_s));
    settleUntil([&] { return opened.size() == 3 && driver.screen() == root; });
    EXPECT_EQ(opened.value(2), u"Local/12.kslb"_s);
    EXPECT_EQ(readLocal(u"12.kslb"_s), fromCloud);
    EXPECT_EQ(readLocal(u"123.kslb"_s), own.toUtf8());
}

// A company account sees itself and its users; clicking a user signs in as that user with the password of
// the last sign-in, clicking the row already chosen sends nothing, and a refused switch keeps the choice.
TEST_F(LabelsScreen, TheCompanysUserListSwitchesTheSignedInUser)
{
    // Cara shares the company's password, so that the stored one lets her in; Ben's differs.
    const QString caraId = sim.accounts().addUser(companyId, u"cara"_s, u"acme-pw"_s);
    signInCompany();
    KsConfigHelper::setIsShowLabelGroups(true);
    open(Ks::LabelListMode::Library);
    driver.click(u"buttonCloud"_s);
    auto *cloud = qobject_cast<KsLabelViewController *>(driver.screen())->labelCloudViewController();
    settleUntil([&] { return cloud->group().size() == 4; });
    EXPECT_THAT(cloud->group(), ElementsAre(u"Acme"_s, u"ada"_s, u"ben"_s, u"cara"_s));
    EXPECT_TRUE(cloud->isShowGroup());

    const qsizetype before = requestsTo(u"POST"_s, u"login"_s).size();
    const QString companyUserId = KsConfigHelper::userId();
    cloud->selectUserRow(0);
    QTest::qWait(100);
    driver.settle();
    EXPECT_EQ(requestsTo(u"POST"_s, u"login"_s).size(), before);

    cloud->selectUserRow(2);
    settleUntil([&] { return requestsTo(u"POST"_s, u"login"_s).size() == before + 1; });
    QTest::qWait(100);
    driver.settle();
    EXPECT_EQ(KsConfigHelper::userId(), companyUserId);

    cloud->selectUserRow(3);
    settleUntil([&] { return KsConfigHelper::userId() == caraId; });
    EXPECT_EQ(KsConfigHelper::username(), u"cara"_s);
}

// Return in a field of the form moves to the next empty one; once the form is filled it signs in, from the
// company field as well when the server has asked for one.
TEST_F(LabelsScreen, ReturnInTheSignInFormGoesToTheNextEmptyFieldThenSignsIn)
{
    open(Ks::LabelListMode::Library);
    driver.click(u"buttonCloud"_s);
    settleUntil([&] { return driver.find(u"buttonLogin"_s) != nullptr; });
    driver.find<QLineEdit>(u"textFieldUsername"_s)->clear();
    driver.type(u"textFieldUsername"_s, u"ben"_s);
    driver.press(Qt::Key_Return);
    driver.settle();
    EXPECT_TRUE(driver.find<QLineEdit>(u"textFieldPassword"_s)->hasFocus());
    EXPECT_THAT(requestsTo(u"POST"_s, u"login"_s), IsEmpty());

    driver.type(u"textFieldPassword"_s, u"ben-pw"_s);
    driver.press(Qt::Key_Return);
    settleUntil([&] { return driver.find(u"textFieldFactoryName"_s) != nullptr; });
    EXPECT_EQ(requestsTo(u"POST"_s, u"login"_s).size(), 1);
    driver.type(u"textFieldFactoryName"_s, u"Acme"_s);
    driver.press(Qt::Key_Return);
    settleUntil([&] { return KsLoginHelper::hasLogined(); });
    EXPECT_EQ(KsConfigHelper::username(), u"ben"_s);
}

// Switching to the cloud tab slides the underline, and showing or hiding the user list slides the list,
// each over 0.3 s; the users' names stand clear of the list's left edge.
TEST_F(LabelsScreen, TheTabUnderlineAndTheUserListSlideAndTheNamesStandClearOfTheEdge)
{
    signInCompany();
    KsConfigHelper::setIsShowLabelGroups(false);
    open(Ks::LabelListMode::Library);
    QWidget *underline = driver.find(u"viewSign"_s);
    ASSERT_NE(underline, nullptr);
    EXPECT_EQ(underline->x(), 0);
    const int cloudX = underline->parentWidget()->width() / 2;
    driver.click(u"buttonCloud"_s);
    driver.advance(150);
    EXPECT_GT(underline->x(), 0);
    EXPECT_LT(underline->x(), cloudX);
    driver.advance(160);
    EXPECT_EQ(underline->x(), cloudX);

    auto *cloud = qobject_cast<KsLabelViewController *>(driver.screen())->labelCloudViewController();
    settleUntil([&] { return cloud->group().size() == 3 && driver.find(u"buttonRight"_s); });
    driver.click(u"buttonRight"_s);
    QWidget *group = cloud->findChild<QWidget *>(u"viewGroup"_s);
    driver.advance(150);
    EXPECT_GT(group->width(), 0);
    EXPECT_LT(group->width(), 155);
    driver.advance(160);
    EXPECT_EQ(group->width(), 155);

    auto *users = driver.find<QListWidget>(u"tableViewGroup"_s);
    ASSERT_NE(users, nullptr);
    ASSERT_EQ(users->count(), 3);
    // Row 1 (ada) is not the signed-in row: its background is the list's own.
    const QRect row = users->visualItemRect(users->item(1));
    const QImage picture = users->viewport()->grab().toImage();
    const QColor background = picture.pixelColor(row.right() - 1, row.top() + 1);
    for (int x = row.left(); x < row.left() + 8; ++x)
        EXPECT_FALSE(hasInk(picture, x, row.top(), row.bottom(), background)) << x;
    bool drawn = false;
    for (int x = row.left() + 8; x < row.right() && !drawn; ++x)
        drawn = hasInk(picture, x, row.top(), row.bottom(), background);
    EXPECT_TRUE(drawn);

    driver.click(u"buttonLeft"_s);
    driver.advance(150);
    EXPECT_TRUE(group->isVisible());
    driver.advance(160);
    EXPECT_FALSE(group->isVisible());
    EXPECT_FALSE(cloud->isShowGroup());
}

// The account button shows the whole name while the window has room, and elides it only in a narrow
// window, the whole name still its tool tip and accessible name. It comes back after a new sign-in.
TEST_F(LabelsScreen, TheAccountButtonElidesTheNameOnlyInANarrowWindow)
{
    signInBen();
    const QString name = u"Acme Precision Labelling Works"_s;
    KsConfigHelper::setUsername(name);
    KsLabelViewController::setAccountScreenMaker([] { return new KsBaseViewController; });
    open(Ks::LabelListMode::Library);
    auto *account = driver.find<QPushButton>(u"buttonAccount"_s);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->text(), name);
    EXPECT_EQ(account->accessibleName(), name);

    driver.window().resize(400, 640);
    driver.settle();
    EXPECT_NE(account->text(), name);
    EXPECT_TRUE(account->text().endsWith(u"…"_s)) << account->text().toStdString();
    EXPECT_TRUE(name.startsWith(account->text().chopped(1)));
    EXPECT_EQ(account->toolTip(), name);
    EXPECT_EQ(account->accessibleName(), name);

    driver.window().resize(820, 720);
    driver.settle();
    EXPECT_EQ(driver.find<QPushButton>(u"buttonAccount"_s)->text(), name);

    // Signing out drops the button from the bar, and signing in again brings it back.
    bool out = false;
    KsLoginHelper::logout([&out] { out = true; });
    settleUntil([&] { return out && !driver.find(u"buttonAccount"_s); });
    signInBen();
    settleUntil([&] { return driver.find(u"buttonAccount"_s) != nullptr; });
    KsLabelViewController::setAccountScreenMaker({});
}

// The refresh button syncs the catalogue, says so, and closes half a second after.
TEST_F(LabelsScreen, RefreshingSyncsTheCatalogueAndTheButtonComesBack)
{
    sim.templates().addTemplate(u"12"_s, u"Twelve"_s, labelText(u"Twelve"_s));
    signInBen();
    open(Ks::LabelListMode::Library);
    driver.click(u"buttonCloud"_s);
    settleUntil([&] { return cloudList() && cloudList()->model()->rowCount() == 1; });

    sim.templates().addTemplate(u"13"_s, u"Thirteen"_s, labelText(u"Thirteen"_s));
    driver.click(u"refreshControl"_s);
    auto *refresh = driver.find<QPushButton>(u"refreshControl"_s);
    EXPECT_EQ(refresh->text(), text(u"刷新中......"_s));
    settleUntil([&] { return cloudList()->model()->rowCount() == 2; });
    settleUntil([&] { return refresh->text() == text(u"完成"_s); });
    EXPECT_EQ(driver.find<QPushButton>(u"buttonCloud"_s)->text(), u"云目录 (2)"_s);
    driver.advance(500);
    EXPECT_EQ(refresh->text(), text(u"刷新模板列表"_s));
    EXPECT_TRUE(refresh->isEnabled());
}

TEST(LabelsScreenUserRows, TheCompanyComesFirstAndAnOpenLoginListsOnlyOpenUsers)
{
    KsConfigHelper::setFactoryName(u"Acme"_s);
    KsConfigHelper::setUserArray({ KsUser::userWithUserId(u"1"_s, u"ann"_s, {}, 0, false),
        KsUser::userWithUserId(u"2"_s, u"bob"_s, {}, 1, false),
        KsUser::userWithUserId(u"3"_s, u"cid"_s, {}, 0, false) });
    const struct
    {
        qint64 loginType;
        QString username;
        QStringList rows;
        int selected;
    } cases[] {
        { 1, u"bob"_s, { u"Acme"_s, u"ann"_s, u"bob"_s, u"cid"_s }, 2 },
        { 2, QString(), { u"Acme"_s, u"ann"_s, u"bob"_s, u"cid"_s }, 0 },
        { 6, u"cid"_s, { u"ann"_s, u"cid"_s }, 1 },
        // bob has no open access: no row is selected, so ann's row still switches.
        { 6, u"bob"_s, { u"ann"_s, u"cid"_s }, -1 },
        { 3, u"ann"_s, {}, 0 },
    };
    for (const auto &account : cases) {
        KsConfigHelper::setUsername(account.username);
        const auto [rows, selected] = KsLabelCloudViewController::userRows(account.loginType);
        EXPECT_EQ(rows, account.rows) << account.loginType;
        EXPECT_EQ(selected, account.selected) << account.loginType << " " << account.username.toStdString();
    }
}
