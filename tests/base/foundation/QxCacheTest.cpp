/*
 * Checks the stores behind QxCache: a property list file for each instance, user defaults in an
 * INI file, and a table of temporary objects in memory. The tests change a value through the store
 * and then look at the file by other means, which tells a value on disk from one that is only in
 * memory. Clock and preferred languages are shared by the process, so a test that sets them puts
 * them back at its end.
 */
#include "base/foundation/QxCache.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/PropertyList.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "support/KsDecimalCommaLocale.h"
#include "support/KsFileSizeLimit.h"
#include "support/KsLogCapture.h"
#include "support/KsProgressRecorder.h"
#include "support/KsTest.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using KsTest::BeginsWith;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

namespace {

// A file that cannot be opened gives a text of its own, so that a missing file and an empty one
// differ in a comparison.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What the file holds, read without the store.
QVariantMap onDisk(const QString &path)
{
    // The fallback is a string, and toMap() of a string gives an empty map. A missing or broken
    // file therefore fails every comparison with a map that has entries.
    return Qx::propertyListValue(contentsOf(path)).value_or(u"<unreadable>"_s).toMap();
}

// Gives each test a folder named after it, removed before and after, so that files left by an
// aborted run are not read.
class DocumentStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is not created here: the store has to make it with its first write.
        folder = Qx::documentPath() + u"/store-"_s
            + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(folder).removeRecursively();
        path = folder + u"/config.plist"_s;
    }
    void TearDown() override { QDir(folder).removeRecursively(); }

    QString folder;
    QString path;
};

} // namespace

TEST_F(DocumentStore, StoresADefaultOnTheFirstReadAndRewritesTheWholeFile)
{
    const KsTest::DecimalCommaLocale decimalComma;
    {
        QxCache store(path);
        EXPECT_EQ(store.cachePath(), path);
        EXPECT_TRUE(store.cacheDt().isEmpty());
        // The key is absent, so the default is returned and also stored; the file exists right
        // after this read.
        EXPECT_EQ(store.documentValueForKey(u"darkness"_s, 8), 8);
        EXPECT_EQ(onDisk(path), (QVariantMap { { u"darkness"_s, 8 } }));
        store.setDocumentValue(0.75, u"ratio"_s);
        store.setDocumentValue(QStringList { u"Local/a.kslb"_s }, u"recent"_s);
    }
    EXPECT_THAT(contentsOf(path).toStdString(), HasSubstr("<real>0.75</real>"));

    QxCache reopened(path);
    // The stored 8 wins over the default 3.
    EXPECT_EQ(reopened.documentValueForKey(u"darkness"_s, 3), 8);
    EXPECT_EQ(reopened.documentValueForKey(u"ratio"_s), 0.75);
    // The string list went through the file as a plain array and comes back as a QVariantList.
    EXPECT_EQ(reopened.documentValueForKey(u"recent"_s), QVariantList { u"Local/a.kslb"_s });

    // Setting a null value removes the key, just as the next call does.
    reopened.setDocumentValue(QVariant(), u"darkness"_s);
    reopened.removeDocumentValueForKey(u"ratio"_s);
    EXPECT_EQ(onDisk(path), (QVariantMap { { u"recent"_s, QVariantList { u"Local/a.kslb"_s } } }));

    // A missing key with a null default stores nothing but still rewrites the file.
    QFile::remove(path);
    EXPECT_FALSE(reopened.documentValueForKey(u"missing"_s).isValid());
    // The file had been deleted, so these entries can only come from the store's memory.
    EXPECT_EQ(onDisk(path), (QVariantMap { { u"recent"_s, QVariantList { u"Local/a.kslb"_s } } }));
}

TEST_F(DocumentStore, SetsAsideAFileItCannotReadBeforeReplacingIt)
{
    // Ends in the middle of a string element, like a file whose writing was cut short.
    const QByteArray broken = "<?xml version=\"1.0\"?><plist><dict><key>userId</key><string>4";
    QDir().mkpath(folder);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(broken);
    file.close();

    KsTest::LogCapture log;
    // The name of the file set aside carries the time, so the clock is stopped to make it known:
    // 03:04:05 on 2 January 2026 gives 20260102T030405Z.
    QxClock::setManual(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    QxCache store(path);
    EXPECT_TRUE(store.cacheDt().isEmpty());
    // Opening the store leaves the unreadable file in place. It is renamed only when a write is
    // about to replace it.
    EXPECT_EQ(contentsOf(path), broken);
    store.setDocumentValue(u"first"_s, u"key"_s);
    // By now the file is the store's own, so this write must not set it aside as well.
    store.setDocumentValue(u"second"_s, u"key"_s);
    QxClock::setReal();

    EXPECT_THAT(QDir(folder).entryList(QDir::Files),
        UnorderedElementsAre(u"config.plist"_s, u"config.plist.unreadable-20260102T030405Z"_s));
    EXPECT_EQ(contentsOf(path + u".unreadable-20260102T030405Z"_s), broken);
    EXPECT_EQ(onDisk(path), (QVariantMap { { u"key"_s, u"second"_s } }));
    EXPECT_THAT(
        log.messages(), ElementsAre(BeginsWith(u"读取文件失败，原因："_s), BeginsWith(u"无法读取的文件已改名为"_s)));
}

TEST_F(DocumentStore, AFailedWriteLeavesTheLastGoodFileAndTheChangeInMemory)
{
    // The error is compared in English below, so the language must be fixed before it is shown.
    QxLanguage::setPreferredLanguages({ u"en-GB"_s });
    const KsTest::ProgressRecorder progress;
    QxCache store(path);
    store.setDocumentValue(1, u"kept"_s);
    const QByteArray good = contentsOf(path);
    {
        // Lets a write fail without a full disk: the text of 8192 characters is over the limit by
        // itself. Since the whole document is written each time and the text stays in memory, the
        // small change after it fails too.
        const KsTest::FileSizeLimit limit(4096);
        store.setDocumentValue(QString(8192, u'x'), u"long"_s);
        store.setDocumentValue(2, u"kept"_s);
    }
    // The disk is told full once, not at every write.
    EXPECT_THAT(progress.shown, ElementsAre(u"error: The file could not be stored"_s));
    // The limit is gone here, but a colour has no form in a property list, so the document still
    // cannot be written.
    store.setDocumentValue(QColor(Qt::red), u"colour"_s);
    EXPECT_EQ(contentsOf(path), good);
    EXPECT_THAT(store.cacheDt().keys(), UnorderedElementsAre(u"kept"_s, u"long"_s, u"colour"_s));
    // Hidden files are listed too, so a temporary file left by a failed write would show.
    EXPECT_THAT(QDir(folder).entryList(QDir::Files | QDir::Hidden), UnorderedElementsAre(u"config.plist"_s));
    QxLanguage::setPreferredLanguages({});

    // Without a path the store works in memory only: the first default is kept, and the second
    // read does not take 2.
    QxCache fileless;
    EXPECT_EQ(fileless.documentValueForKey(u"a"_s, 1), 1);
    EXPECT_EQ(fileless.documentValueForKey(u"a"_s, 2), 1);
}

TEST(UserDefaults, ReadingADefaultWritesIt)
{
    const KsTest::DecimalCommaLocale decimalComma;
    const QString file = KsTest::appHome() + u"/defaults.ini"_s;
    EXPECT_EQ(QxCache::userDefaults().fileName(), file);

    EXPECT_EQ(QxCache::libraryValueForKey(u"firstStart"_s, true), true);
    // The file is read straight after the call. QSettings alone may put off writing until the
    // event loop runs, so the value has to be synced by then.
    EXPECT_THAT(contentsOf(file).toStdString(), HasSubstr("firstStart=true"));
    // The first read stored true, so the other default has no effect.
    EXPECT_TRUE(QxCache::libraryValueForKey(u"firstStart"_s, false).toBool());

    // Without a default there is nothing to store, and the key stays out of the file.
    EXPECT_FALSE(QxCache::libraryValueForKey(u"appLanguage"_s).isValid());
    EXPECT_THAT(contentsOf(file).toStdString(), ::testing::Not(HasSubstr("appLanguage")));

    QxCache::setLibraryValue(1.5, u"ratio"_s);
    EXPECT_THAT(contentsOf(file).toStdString(), HasSubstr("ratio=1.5"));
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(u"ratio"_s).toDouble(), 1.5);
    QxCache::setLibraryValue(QVariant(), u"ratio"_s);
    EXPECT_THAT(contentsOf(file).toStdString(), ::testing::Not(HasSubstr("ratio")));
}

TEST(TempStore, KeepsObjectsUnderNonEmptyKeysUntilCleaned)
{
    // The table is shared by the process, so the comparison of its whole content below relies on
    // no other test leaving objects in it. An empty key and a null value are both ignored.
    QxCache::addTempObject(1, QString());
    QxCache::addTempObject(QVariant(), u"null"_s);
    QxCache::addTempObject(u"sheet"_s, u"a.xlsx"_s);
    EXPECT_FALSE(QxCache::tempObjectForKey(QString()).isValid());
    EXPECT_FALSE(QxCache::tempObjectForKey(u"null"_s).isValid());
    EXPECT_EQ(QxCache::tempObjectForKey(u"a.xlsx"_s), u"sheet"_s);
    // A second object under the same key replaces the first.
    QxCache::addTempObject(u"newer"_s, u"a.xlsx"_s);
    QxCache::addTempObject(7, u"code"_s);
    EXPECT_EQ(QxCache::tempDictionary(), (QHash<QString, QVariant> { { u"a.xlsx"_s, u"newer"_s }, { u"code"_s, 7 } }));
    QxCache::cleanTempObjects();
    EXPECT_FALSE(QxCache::tempObjectForKey(u"a.xlsx"_s).isValid());
    EXPECT_TRUE(QxCache::tempDictionary().isEmpty());
}
