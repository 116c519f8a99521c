#include "../library/LibraryFiles.h"
#include "app/AppDelegate.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsLoopbackSettings.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LibraryFiles;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A label that opens keeps what it names (a label file in another letter case takes the one it is opened
// by); a label file that does not open, in any letter case, keeps itself and every file of its name; strays
// go, except those whose name contains "image".
TEST(Startup, CleaningKeepsWhatLabelsUseAndTheFilesOfLabelsThatDidNotOpen)
{
    write(u"Local/A.kslb"_s, label(u"A"_s, u"A.png"_s, u"A.1.jpg"_s, u"prices.csv"_s));
    for (const QString &name : { u"A.png"_s, u"A.data"_s, u"A.1.jpg"_s, u"B.png"_s, u"imageX.png"_s, u"C.data"_s })
        write(u"Local/"_s + name, png(qRgb(1, 1, 1)));
    write(u"Local/C.kslb"_s, label(u"C"_s, {}, {}));
    write(u"Local/Damaged.kslb"_s, u"<?xml version=\"1.0\"?><Ovrin><labelName>half"_s);
    write(u"Local/Damaged.png"_s, png(qRgb(2, 2, 2)));
    write(u"Local/Damaged.1.png"_s, png(qRgb(3, 3, 3)));
    write(u"Local/Upper.KSLB"_s, u"not a label"_s);
    write(u"Local/Upper.1.png"_s, png(qRgb(4, 4, 4)));
    write(u"Local/Other.kSlB"_s, label(u"Other"_s, {}, {}));
    write(u"Inbox/left.csv"_s, u"a,b"_s);

    AppDelegate::cleanCaches();

    EXPECT_THAT(names(u"Local"_s),
        ElementsAre(u"A.1.jpg"_s, u"A.data"_s, u"A.kslb"_s, u"A.png"_s, u"C.kslb"_s, u"Damaged.1.png"_s,
            u"Damaged.kslb"_s, u"Damaged.png"_s, u"Other.kslb"_s, u"Upper.1.png"_s, u"Upper.KSLB"_s, u"imageX.png"_s));
    EXPECT_EQ(read(u"Local/Damaged.1.png"_s), png(qRgb(3, 3, 3)));
    EXPECT_THAT(names(u"Inbox"_s), IsEmpty());
}

TEST(Startup, CleaningTheCloudCopiesLeavesLocalAlone)
{
    KsConfigHelper::setUserId(u"u1"_s);
    write(u"Cloud/u1/T.kslb"_s, label(u"T"_s, {}, u"T.1.png"_s));
    write(u"Cloud/u1/T.1.png"_s, png(qRgb(5, 5, 5)));
    write(u"Cloud/u1/stray.png"_s, png(qRgb(6, 6, 6)));
    write(u"Local/stray.png"_s, png(qRgb(6, 6, 6)));

    AppDelegate::cleanCloudFiles();

    EXPECT_THAT(names(u"Cloud/u1"_s), ElementsAre(u"T.1.png"_s, u"T.kslb"_s));
    EXPECT_THAT(names(u"Local"_s), ElementsAre(u"stray.png"_s));
}

// An account id from the server that climbs out of the cloud folder names no folder to clean.
TEST(Startup, AnAccountIdThatIsNoPlainFileNameCleansNothing)
{
    write(u"keep.png"_s, png(qRgb(7, 7, 7)));
    write(u"Local/keep.png"_s, png(qRgb(7, 7, 7)));
    for (const QString &account : { u".."_s, u"../Local"_s, u"../.."_s }) {
        KsConfigHelper::setUserId(account);
        AppDelegate::cleanCloudFiles();
    }
    EXPECT_EQ(read(u"keep.png"_s), png(qRgb(7, 7, 7)));
    EXPECT_EQ(read(u"Local/keep.png"_s), png(qRgb(7, 7, 7)));
}

// The whole launch: a spreadsheet on the command line is filed once the first screen shows, the user's file
// stays where it was, and the next start finds it gone from Inbox only.
TEST(Startup, ASpreadsheetOnTheCommandLineIsFiledAndTheUsersFileStays)
{
    ASSERT_TRUE(KsLoopbackSettings::writeForLaunch());
    QTemporaryDir user;
    QFile sheet(user.filePath(u"Stock.CSV"_s));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("sku\nA-1\n");
    sheet.close();
    QStringList heard;
    QObject context;
    QxNotificationCenter::defaultCenter().observe(
        QString(kDidRevicedExcelNotification), &context, [&](const QVariant &name) { heard.append(name.toString()); });

    AppDelegate delegate;
    ASSERT_TRUE(delegate.didFinishLaunching({ u"Stock.CSV"_s }, user.path()));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.isEmpty(); }, 5000));
    EXPECT_THAT(heard, ElementsAre(u"Stock.csv"_s));
    EXPECT_EQ(read(u"Data/Stock.csv"_s), QByteArray("sku\nA-1\n"));
    EXPECT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_EQ(sheet.readAll(), QByteArray("sku\nA-1\n"));
    EXPECT_EQ(delegate.window()->visibleViewController()->objectName(), u"rootScreen"_s);
    for (const QString &folder : { u"Local"_s, u"Data"_s, u"Font"_s, u"Logo"_s, u"HistoryPrint"_s })
        EXPECT_TRUE(Qx::isExistDire(folder)) << folder.toStdString();
    EXPECT_TRUE(QxCache::userDefaults().value(u"firstStart"_s).toBool());
}
