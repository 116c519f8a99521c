/*
 * Tests the data-file list and its preview on real files in the Data folder, with keys pressed in
 * a driver window. The fixture starts each test without earlier files and label lists, pushes the
 * list onto a root screen and collects the names it hands over. Tests write their files first and
 * then open the list, or post a notification to an open one, and settle before checking, since
 * listings and previews come back asynchronously. Label lists have to be reloaded after label
 * files are written.
 */
#include "LibraryFiles.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxMainWindow.h"
#include "library/screens/KsDataFileModel.h"
#include "library/screens/KsDataPreviewViewController.h"
#include "library/screens/KsDataTableViewCell.h"
#include "library/screens/KsDataViewController.h"
#include "library/services/KsLabelHelper.h"
#include "services/KsConfigHelper.h"
#include "support/ui/KsDriver.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QThreadPool>
#include <QTreeView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LibraryFiles;
using ::testing::UnorderedElementsAre;

namespace {

// Found relative to the path this source was compiled under, not to the working directory, so the
// source tree must be present when the tests run.
QString fixture(const QString &name)
{
    return QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + u"/../fixtures/spreadsheet/"_s + name;
}

class DataScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The files, the account and the label lists of an earlier test in this process are not this one's.
        removeFolders({ u"Data"_s });
        forgetLabelLibrary();
        QxLanguage::setLanguage(u"zh-Hans"_s);
        root = new KsBaseViewController;
        driver.window().setRootViewController(root);
        driver.settle();
    }
    void TearDown() override { QxLanguage::setLanguage(QString()); }

    // The list as the editor opens it, with its listing back.
    KsDataViewController *open(const QString &current = QString(), bool withCurrent = true)
    {
        // Not calling setCurrentDataFile at all differs from passing an empty name: without the
        // call, no file counts as in use. Hence the separate withCurrent switch.
        auto *list = new KsDataViewController;
        if (withCurrent)
            list->setCurrentDataFile(current);
        list->didSelectedDataFileHandler([this](const QString &file) { chosen.append(file); });
        root->pushViewController(list);
        settle();
        return list;
    }

    void settle()
    {
        // Work on the global pool is waited for between two settles: the first lets it start, the
        // second handles what it sent back. With only one, a check could see the list before its
        // files arrive.
        driver.settle();
        QThreadPool::globalInstance()->waitForDone();
        driver.settle();
    }

    // Null while the folder holds no spreadsheets, as the list then shows a note in place of the
    // rows.
    QTreeView *rows() { return driver.find<QTreeView>(u"dataFileList"_s); }

    // Puts the list's focus on the file's row, as the arrow keys would.
    void focusRow(KsDataViewController *list, const QString &file)
    {
        // The position in dataFiles() is used as the model's row, so the two must keep the same
        // order.
        const qsizetype row = list->dataFiles().indexOf(file);
        ASSERT_GE(row, 0) << file.toStdString();
        rows()->setFocus();
        rows()->setCurrentIndex(rows()->model()->index(int(row), 0));
    }

    KsDriver driver;
    KsBaseViewController *root = nullptr;
    // Collects each name handed over, so comparing the whole list also shows that the handler ran
    // just once.
    QStringList chosen;
};

} // namespace

TEST(DataFileNames, ShowTheNameAfterTheTemplateIdAndPickTheIconByTheExtensionAsWritten)
{
    // Only the text up to the first "*****" is dropped, so "12*****a*****b.csv" shows as
    // "a*****b.csv". The image name keeps the extension's case, while the listing ignores it:
    // "BIG.XLSX" gives "XLSX" and is listed. A bare "csv" has no dot, hence no extension and no
    // image, and in "table.csv.bak" only the last extension counts.
    const struct
    {
        QString name, shown, image;
        bool listed;
    } cases[] = {
        { u"Book.xlsx"_s, u"Book.xlsx"_s, u"xlsx"_s, true },
        { u"12*****Book.xlsx"_s, u"Book.xlsx"_s, u"xlsx"_s, true },
        { u"12*****a*****b.csv"_s, u"a*****b.csv"_s, u"csv"_s, true },
        { u"BIG.XLSX"_s, u"BIG.XLSX"_s, u"XLSX"_s, true },
        { u"old.Xls"_s, u"old.Xls"_s, u"Xls"_s, true },
        { u"logo.png"_s, u"logo.png"_s, u"png"_s, false },
        { u"Shop.kslb"_s, u"Shop.kslb"_s, u"kslb"_s, false },
        { u"csv"_s, u"csv"_s, QString(), false },
        { u"table.csv.bak"_s, u"table.csv.bak"_s, u"bak"_s, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(KsDataFileModel::displayName(c.name), c.shown);
        EXPECT_EQ(KsDataTableViewCell::imageName(c.name), c.image);
        EXPECT_EQ(KsDataFileModel::isDataFileName(c.name), c.listed);
    }
    for (const QString &image : { u"xls"_s, u"xlsx"_s, u"csv"_s, u"XLSX"_s })
        EXPECT_TRUE(QxIcon::hasImage(image)) << image.toStdString();
}

TEST_F(DataScreens, ListsOnlySpreadsheetsAndAnEmptyFolderSaysHowToFillIt)
{
    KsDataViewController *empty = open();
    EXPECT_EQ(driver.title(), u"数据文件列表"_s);
    // Checked before this test writes a file there, so it is opening the list that has to provide
    // the folder.
    EXPECT_TRUE(Qx::isExistDire(u"Data"_s));
    auto *note = driver.find<QLabel>(u"dataFileEmptyNote"_s);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->text().contains(u"Ctrl+O"_s));
    EXPECT_FALSE(rows());
    empty->pop();
    settle();

    for (const QString &name :
        { u"a.csv"_s, u"BIG.XLSX"_s, u"12*****Book.xls"_s, u"logo.png"_s, u"Shop.kslb"_s, u".DS_Store"_s })
        write(u"Data/"_s + name, QByteArray("x"));
    KsDataViewController *list = open();
    EXPECT_THAT(list->dataFiles(), UnorderedElementsAre(u"a.csv"_s, u"BIG.XLSX"_s, u"12*****Book.xls"_s));
    ASSERT_TRUE(rows());
    EXPECT_FALSE(driver.find(u"dataFileEmptyNote"_s));
}

// In use: the edited label's file, and any file a local or a cloud label names.
TEST_F(DataScreens, AFileInUseIsMarkedAndRefusedWithoutAnAlert)
{
    // The cloud label lies in a folder named after the user id, so the id must be set before the
    // cloud labels are reloaded.
    KsConfigHelper::setUserId(u"u1"_s);
    write(u"Local/1.kslb"_s, label(u"Local"_s, {}, {}, u"local.csv"_s));
    write(u"Cloud/u1/7.kslb"_s, label(u"Cloud"_s, {}, {}, u"7*****cloud.csv"_s));
    for (const QString &name : { u"current.csv"_s, u"local.csv"_s, u"7*****cloud.csv"_s, u"free.csv"_s })
        write(u"Data/"_s + name, QByteArray("a,b\n"));
    // The lists of labels decide which files are in use, so they are read again after the label
    // files are written and before the screen opens.
    KsLabelHelper::reloadLocalLabelFiles();
    KsLabelHelper::reloadCloudLabelFiles();
    settle();

    KsDataViewController *list = open(u"current.csv"_s);
    QAbstractItemModel *model = rows()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString file = index.data(KsDataFileModel::FileNameRole).toString();
        SCOPED_TRACE(file.toStdString());
        // Three of the four files are in use, each for a different reason: current.csv is the
        // edited label's, local.csv is named by a local label and 7*****cloud.csv by a cloud
        // label. Only the first is also current.
        EXPECT_EQ(index.data(KsDataFileModel::IsUsingRole).toBool(), file != u"free.csv"_s);
        EXPECT_EQ(index.data(KsDataFileModel::IsCurrentRole).toBool(), file == u"current.csv"_s);
    }

    for (const QString &file : { u"current.csv"_s, u"7*****cloud.csv"_s }) {
        focusRow(list, file);
        driver.press(Qt::Key_Delete);
        driver.settle();
        // The refusal comes as a toast alone; an alert here would mean that the deletion had been
        // offered.
        EXPECT_EQ(driver.toast(), u"该文件正在使用中！"_s);
        EXPECT_FALSE(driver.alert().shown);
        EXPECT_TRUE(Qx::isExistFile(u"Data/"_s + file));
    }
}

TEST_F(DataScreens, DeletingAsksFirstAndCancelKeepsTheFile)
{
    write(u"Data/free.csv"_s, QByteArray("a\n"));
    write(u"Data/other.csv"_s, QByteArray("b\n"));
    // Opened without a current file: nothing counts as in use, even a file a label names.
    write(u"Local/1.kslb"_s, label(u"Local"_s, {}, {}, u"other.csv"_s));
    KsLabelHelper::reloadLocalLabelFiles();
    KsDataViewController *list = open(QString(), false);

    focusRow(list, u"free.csv"_s);
    driver.press(Qt::Key_Delete);
    driver.settle();
    KsDriver::Alert alert = driver.alert();
    ASSERT_TRUE(alert.shown);
    EXPECT_EQ(alert.title, u"删除数据文件"_s);
    EXPECT_EQ(alert.message, u"请确认是否删除？此操作不可恢复！"_s);
    EXPECT_EQ(alert.buttons, QStringList({ u"取消"_s, u"确定"_s }));
    driver.pressAlertButton(u"取消"_s);
    settle();
    EXPECT_TRUE(Qx::isExistFile(u"Data/free.csv"_s));
    EXPECT_EQ(list->dataFiles().size(), 2);

    // A label names other.csv, yet it can be deleted here because the list was opened without a
    // current file.
    focusRow(list, u"other.csv"_s);
    driver.press(Qt::Key_Delete);
    driver.settle();
    driver.pressAlertButton(u"确定"_s);
    settle();
    EXPECT_FALSE(Qx::isExistFile(u"Data/other.csv"_s));
    EXPECT_EQ(list->dataFiles(), QStringList({ u"free.csv"_s }));
    EXPECT_EQ(driver.toast(), u"删除数据文件成功！"_s);
}

TEST_F(DataScreens, ChoosingARowHandsOverTheListedNameOnceAndCloses)
{
    write(u"Data/12*****Book.csv"_s, QByteArray("a\n"));
    KsDataViewController *list = open();
    focusRow(list, u"12*****Book.csv"_s);
    driver.press(Qt::Key_Return);
    settle();
    // The name is handed over with its "12*****" prefix, though the row shows only "Book.csv"; the
    // shortened name would not match the file on disk.
    EXPECT_EQ(chosen, QStringList({ u"12*****Book.csv"_s }));
    EXPECT_EQ(driver.screen(), root);
}

TEST_F(DataScreens, AReceivedSpreadsheetIsAnnouncedAndListed)
{
    KsDataViewController *list = open();
    // The file is written before the notification is posted, so that the listing it causes can
    // find it.
    write(u"Data/new.xlsx"_s, QByteArray("x"));
    QxNotificationCenter::defaultCenter().post(QString(kDidRevicedExcelNotification), u"new.xlsx"_s);
    settle();
    EXPECT_EQ(driver.alert().message, u"已经将Excel文件复制到本地Data目录下"_s);
    EXPECT_EQ(list->dataFiles(), QStringList({ u"new.xlsx"_s }));
}

// The workbook's sheets as tabs, the cells as its writer stored them (see make_fixtures.py).
TEST_F(DataScreens, ThePreviewShowsEachSheetAsATabOfCells)
{
    QDir().mkpath(Qx::fullDocumentPath(u"Data"_s));
    ASSERT_TRUE(QFile::copy(fixture(u"shapes.xlsx"_s), Qx::fullDocumentPath(u"Data/shapes.xlsx"_s)));
    // Kept to compare byte for byte after the preview, which must leave the workbook unchanged.
    const QByteArray before = read(u"Data/shapes.xlsx"_s);
    write(u"Data/people.csv"_s, QByteArray("name,age\nAnn,7\n"));
    KsDataViewController *list = open();

    list->previewDataFile(int(list->dataFiles().indexOf(u"shapes.xlsx"_s)));
    settle();
    EXPECT_EQ(driver.title(), u"数据预览"_s);
    auto *tabs = driver.find<QTabWidget>(u"dataPreviewTabs"_s);
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), u"商品"_s);
    EXPECT_EQ(tabs->tabText(1), u"Other"_s);
    auto *sheet = qobject_cast<QTableView *>(tabs->widget(0));
    ASSERT_TRUE(sheet);
    // The sheet's own heading row is ordinary model row 0, so the first value row is row 1. Column
    // headers are letters counted from zero, which makes section 3 "D".
    EXPECT_EQ(sheet->model()->index(0, 0).data().toString(), u"名称"_s);
    EXPECT_EQ(sheet->model()->index(1, 1).data().toString(), u"-3.1"_s);
    EXPECT_EQ(sheet->model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), u"D"_s);
    EXPECT_EQ(read(u"Data/shapes.xlsx"_s), before);
    driver.back();
    settle();

    list->previewDataFile(int(list->dataFiles().indexOf(u"people.csv"_s)));
    settle();
    tabs = driver.find<QTabWidget>(u"dataPreviewTabs"_s);
    ASSERT_TRUE(tabs);
    auto *people = qobject_cast<QTableView *>(tabs->widget(0));
    ASSERT_TRUE(people);
    // The CSV heading line counts as a row and the final line break adds none, so
    // "name,age\nAnn,7\n" gives two rows.
    EXPECT_EQ(people->model()->rowCount(), 2);
    EXPECT_EQ(people->model()->index(1, 0).data().toString(), u"Ann"_s);
}

TEST_F(DataScreens, AnUnreadableFileShowsANoteInsteadOfATable)
{
    auto *preview = new KsDataPreviewViewController;
    // An xlsx file is a zip archive, so this plain text cannot be opened as a workbook. The
    // preview is given the full path directly, without a list screen before it.
    write(u"Data/broken.xlsx"_s, QByteArray("not a zip"));
    preview->setDataFilePath(Qx::fullDocumentPath(u"Data/broken.xlsx"_s));
    root->pushViewController(preview);
    settle();
    auto *note = driver.find<QLabel>(u"dataPreviewNote"_s);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), u"无法预览此文件"_s);
    EXPECT_FALSE(driver.find(u"dataPreviewTabs"_s));
}
