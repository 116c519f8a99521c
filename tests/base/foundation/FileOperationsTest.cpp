/*
 * Exercises the file and folder helpers on real files under Documents, checking both what a call
 * returns and what it leaves on disk. Each test gets a folder of its own from the fixture, and
 * expected contents are mostly written and read back with plain Qt calls, independently of the
 * helpers. Most helpers take paths relative to Documents or absolute ones inside it, and changes
 * that would reach outside must be refused. Where a failure has to be reported, a log capture
 * opened before the calls collects the messages, whose number or first words are then compared.
 */
#include "base/foundation/FileOperations.h"

#include "base/foundation/DataFile.h"
#include "base/foundation/FileDetails.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "support/KsDecimalCommaLocale.h"
#include "support/KsFileSizeLimit.h"
#include "support/KsLogCapture.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using KsTest::BeginsWith;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

namespace {

// A file that cannot be opened gives the marker text, so a missing file does not pass for an empty
// one.
QByteArray contentsOf(const QString &absolutePath)
{
    QFile file(absolutePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed ASSERT leaves only this function, not the calling test, and it needs a function
// returning void. The file's destructor flushes and closes it, so the bytes can be read once put
// returns.
void put(const QString &absolutePath, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(absolutePath).path());
    QFile file(absolutePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each test works in a folder of its own under Documents, named by the relative path `dir`.
class FileOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name keeps the folders apart. Clearing first removes what an interrupted run
        // may have left, because TearDown would not have run then.
        dir = u"ops-"_s + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(full(QString())).removeRecursively();
        QDir().mkpath(full(QString()));
    }
    void TearDown() override { QDir(full(QString())).removeRecursively(); }

    QString rel(const QString &name) const { return dir + u'/' + name; }
    // An empty name gives the test's folder itself, with a slash at its end; SetUp and TearDown
    // rely on that.
    QString full(const QString &name) const { return Qx::documentPath() + u'/' + rel(name); }

    QString dir;
};

} // namespace

TEST_F(FileOperations, TellFilesFromFoldersAndRemoveOnlyWhatTheyName)
{
    put(full(u"a.txt"_s), "a");
    put(full(u"sub/inner.txt"_s), "inner");
    EXPECT_TRUE(Qx::isExistFile(rel(u"a.txt"_s)));
    EXPECT_FALSE(Qx::isExistFile(rel(u"sub"_s)));
    // An empty path means Documents itself, which is a folder and so no file.
    EXPECT_FALSE(Qx::isExistFile(QString()));
    EXPECT_TRUE(Qx::isExistDire(rel(u"sub"_s)));
    EXPECT_FALSE(Qx::isExistDire(rel(u"a.txt"_s)));

    // True means here that no such file is left, not that something was deleted: a folder is
    // passed over untouched, and a missing file counts as success.
    EXPECT_TRUE(Qx::removeFile(rel(u"sub"_s)));
    EXPECT_TRUE(QFileInfo::exists(full(u"sub/inner.txt"_s)));
    EXPECT_TRUE(Qx::removeFile(rel(u"missing.txt"_s)));
    EXPECT_TRUE(Qx::removeFile(full(u"a.txt"_s)));
    EXPECT_FALSE(QFileInfo::exists(full(u"a.txt"_s)));

    EXPECT_TRUE(Qx::removeDire(rel(u"missing"_s)));
    EXPECT_TRUE(Qx::removeDire(rel(u"sub"_s)));
    EXPECT_FALSE(QFileInfo::exists(full(u"sub"_s)));

    // Both paths below name Documents itself, which removeDire must refuse with one message each;
    // otherwise an empty argument would wipe out all documents.
    KsTest::LogCapture log;
    EXPECT_FALSE(Qx::removeDire(QString()));
    EXPECT_FALSE(Qx::removeDire(Qx::documentPath() + u"/"_s));
    EXPECT_TRUE(QFileInfo::exists(full(QString())));
    EXPECT_THAT(
        log.messages(), ElementsAre(BeginsWith(u"删除文件夹失败，原因："_s), BeginsWith(u"删除文件夹失败，原因："_s)));
}

TEST_F(FileOperations, CreateFoldersWithTheirParentsButNotOverAFile)
{
    EXPECT_TRUE(Qx::createDire(rel(u"a/b/c"_s)));
    EXPECT_TRUE(QFileInfo(full(u"a/b/c"_s)).isDir());
    EXPECT_TRUE(Qx::createDire(rel(u"a/b/c"_s)));
    // Asking for the path also creates the folder, parents included.
    EXPECT_EQ(Qx::fullDocumentDirePath(rel(u"d/e"_s)), full(u"d/e"_s));
    EXPECT_TRUE(QFileInfo(full(u"d/e"_s)).isDir());

    put(full(u"file"_s), "x");
    KsTest::LogCapture log;
    EXPECT_FALSE(Qx::createDire(rel(u"file"_s)));
    EXPECT_THAT(log.messages(), ElementsAre(BeginsWith(u"创建文件夹失败，原因："_s)));
}

TEST_F(FileOperations, RefuseToChangeAnythingOutsideDocuments)
{
    // Victims beside Documents, in the app folder.
    const QString home = KsTest::appHome();
    put(home + u"/victim.txt"_s, "victim");
    put(home + u"/victims/inner.txt"_s, "inner");
    put(full(u"inside.txt"_s), "inside");
    QDir().mkpath(full(u"inside"_s));
    // The link lies inside Documents but leads outside; the end of the test uses it to show that
    // removal does not follow it.
    ASSERT_TRUE(QFile::link(home + u"/victims"_s, full(u"link"_s)));

    const QString victim = u"../victim.txt"_s;
    // Beginning with the Documents path does not suffice: Local/../.. climbs back to the app
    // folder, so this names the same file as victim.
    const QString viaDocuments = Qx::documentPath() + u"/Local/../../victim.txt"_s;
    const struct
    {
        const char *name;
        // The lambdas capture by reference, so they must run while the paths above are alive, as
        // they do in the loop below.
        std::function<bool()> change;
    } changes[] = {
        { "removeFile", [&] { return Qx::removeFile(victim); } },
        { "removeFile absolute", [&] { return Qx::removeFile(viaDocuments); } },
        { "removeDire", [&] { return Qx::removeDire(u"Local/../../victims"_s); } },
        { "moveFile out of", [&] { return Qx::moveFileToPath(victim, rel(u"taken.txt"_s)); } },
        { "moveFile into", [&] { return Qx::moveFileToPath(rel(u"inside.txt"_s), u"../moved.txt"_s); } },
        { "copyFile into", [&] { return Qx::copyFileToPath(rel(u"inside.txt"_s), u"../victim.txt"_s, true); } },
        { "moveDire into", [&] { return Qx::moveDireToPath(rel(u"inside"_s), u"../victims/x"_s); } },
        { "copyDire into", [&] { return Qx::copyDireToPath(rel(u"inside"_s), u"../copied"_s); } },
        { "createDire", [&] { return Qx::createDire(u"../made"_s); } },
        { "write text", [&] { return Qx::writeToFilePath(u"new"_s, victim); } },
        { "write data", [&] { return Qx::writeToFilePath(QByteArray("new"), home + u"/victim.txt"_s); } },
        { "write data relative", [&] { return Qx::writeToFilePath(QByteArray("new"), u"victim.txt"_s); } },
        { "write dictionary", [&] { return Qx::writeToFilePath(QVariantMap(), viaDocuments); } },
    };
    for (const auto &change : changes) {
        // A fresh capture for each change ties the message to it; a refusal that is silent or logs
        // twice fails.
        KsTest::LogCapture log;
        EXPECT_FALSE(change.change()) << change.name;
        EXPECT_THAT(log.messages(), SizeIs(1)) << change.name;
    }

    // A result of false would not show that nothing was touched, so the victim, the source and
    // possible targets are examined too.
    EXPECT_EQ(contentsOf(home + u"/victim.txt"_s), "victim");
    EXPECT_EQ(contentsOf(full(u"inside.txt"_s)), "inside");
    for (const QString &made : { u"moved.txt"_s, u"copied"_s, u"made"_s })
        EXPECT_FALSE(QFileInfo::exists(home + u'/' + made)) << made.toStdString();
    EXPECT_THAT(QDir(home + u"/victims"_s).entryList(QDir::Files), ElementsAre(u"inner.txt"_s));

    // Reads find nothing out there.
    EXPECT_FALSE(Qx::isExistFile(victim));
    EXPECT_EQ(Qx::fileSize(victim), 0);

    // A link to a folder outside is removed as a link; what it points to stays.
    EXPECT_TRUE(Qx::removeDire(rel(u"link"_s)));
    EXPECT_FALSE(QFileInfo(full(u"link"_s)).isSymLink());
    EXPECT_EQ(contentsOf(home + u"/victims/inner.txt"_s), "inner");
}

TEST_F(FileOperations, CopyAFileWithOrWithoutCover)
{
    put(full(u"source.txt"_s), "source");
    put(full(u"target.txt"_s), "target");

    EXPECT_TRUE(Qx::copyFileToPath(rel(u"source.txt"_s), rel(u"new/folder/copy.txt"_s), false));
    EXPECT_EQ(contentsOf(full(u"new/folder/copy.txt"_s)), "source");

    // Without cover an existing target is kept and the call still returns true, so true does not
    // prove that a copy was made.
    EXPECT_TRUE(Qx::copyFileToPath(rel(u"source.txt"_s), rel(u"target.txt"_s), false));
    EXPECT_EQ(contentsOf(full(u"target.txt"_s)), "target");
    EXPECT_TRUE(Qx::copyFileToPath(rel(u"source.txt"_s), rel(u"target.txt"_s), true));
    EXPECT_EQ(contentsOf(full(u"target.txt"_s)), "source");

    // Onto itself, however spelt: the file stays as it is.
    EXPECT_TRUE(Qx::copyFileToPath(rel(u"source.txt"_s), rel(u"./new/../source.txt"_s), true));
    // A copy that first cleared its target would destroy its own source here.
    EXPECT_TRUE(Qx::copyFileToPath(rel(u"source.txt"_s), full(u"source.txt"_s), true));
    EXPECT_EQ(contentsOf(full(u"source.txt"_s)), "source");

    KsTest::LogCapture log;
    // A missing source and a folder as source both fail without a message, and the target keeps
    // its content although cover is set.
    EXPECT_FALSE(Qx::copyFileToPath(rel(u"missing.txt"_s), rel(u"target.txt"_s), true));
    EXPECT_FALSE(Qx::copyFileToPath(rel(u"new"_s), rel(u"target.txt"_s), true));
    EXPECT_THAT(log.messages(), IsEmpty());
    EXPECT_EQ(contentsOf(full(u"target.txt"_s)), "source");
}

TEST_F(FileOperations, AReplacementThatFailsHalfWayLeavesTheOldTargetWhole)
{
    constexpr qsizetype kib = 1024;
    put(full(u"big.bin"_s), QByteArray(64 * kib, 'n'));
    put(full(u"small.bin"_s), QByteArray(8 * kib, 's'));
    put(full(u"old.bin"_s), QByteArray(1024, 'o'));
    KsTest::LogCapture log;
    {
        // Small writes stay in the file's buffer until the end, large ones go through at once.
        const KsTest::FileSizeLimit limit(4096);
        // The limit of 4096 bytes is below both sources but above the 1024 bytes of old.bin.
        // Because a small write can fail as late as the final flush, success may only be reported,
        // and the old target only replaced, after that.
        EXPECT_FALSE(Qx::copyFileToPath(rel(u"big.bin"_s), rel(u"old.bin"_s), true));
        EXPECT_FALSE(Qx::copyFileToPath(rel(u"small.bin"_s), rel(u"old.bin"_s), true));
        EXPECT_FALSE(Qx::writeToFilePath(QString(8 * kib, u'n'), rel(u"old.bin"_s)));
        EXPECT_FALSE(Qx::writeToFilePath(QByteArray(64 * kib, 'n'), full(u"old.bin"_s)));
    }
    EXPECT_THAT(log.messages(),
        ElementsAre(BeginsWith(u"复制文件失败，原因："_s), BeginsWith(u"复制文件失败，原因："_s),
            BeginsWith(u"写入文件失败，原因："_s), BeginsWith(u"写入文件失败，原因："_s)));
    EXPECT_EQ(contentsOf(full(u"old.bin"_s)), QByteArray(1024, 'o'));
    // Three names and no more: a temporary file left behind by a failed replacement would show up
    // here.
    EXPECT_THAT(Qx::arrayWithDirePath(dir).value(), UnorderedElementsAre(u"big.bin"_s, u"small.bin"_s, u"old.bin"_s));
}

TEST_F(FileOperations, MoveAFileOverAnotherButNotOntoAFolder)
{
    put(full(u"a.txt"_s), "a");
    put(full(u"b.txt"_s), "b");
    EXPECT_TRUE(Qx::moveFileToPath(rel(u"a.txt"_s), rel(u"b.txt"_s)));
    EXPECT_FALSE(QFileInfo::exists(full(u"a.txt"_s)));
    EXPECT_EQ(contentsOf(full(u"b.txt"_s)), "a");

    // Moving a file onto itself under another spelling must not delete it as if it were an old
    // target.
    EXPECT_TRUE(Qx::moveFileToPath(rel(u"b.txt"_s), rel(u"./b.txt"_s)));
    EXPECT_EQ(contentsOf(full(u"b.txt"_s)), "a");
    EXPECT_TRUE(Qx::moveFileToPath(rel(u"b.txt"_s), rel(u"deeper/c.txt"_s)));
    EXPECT_EQ(contentsOf(full(u"deeper/c.txt"_s)), "a");

    put(full(u"folder/kept.txt"_s), "kept");
    KsTest::LogCapture log;
    EXPECT_FALSE(Qx::moveFileToPath(rel(u"deeper/c.txt"_s), rel(u"folder"_s)));
    EXPECT_FALSE(Qx::moveFileToPath(rel(u"missing.txt"_s), rel(u"x.txt"_s)));
    // One message for two failures: the folder in the way is reported, the missing source is not.
    EXPECT_THAT(log.messages(), ElementsAre(BeginsWith(u"移动文件失败，原因："_s)));
    EXPECT_EQ(contentsOf(full(u"deeper/c.txt"_s)), "a");
    EXPECT_EQ(contentsOf(full(u"folder/kept.txt"_s)), "kept");
}

TEST_F(FileOperations, CopyAndMoveWholeFoldersToNewPlacesOnly)
{
    put(full(u"tree/a.txt"_s), "a");
    put(full(u"tree/sub/b.txt"_s), "b");
    // A copy that only walked the files would lose this folder, since it holds none.
    QDir().mkpath(full(u"tree/empty"_s));
    put(full(u"taken/x.txt"_s), "x");

    EXPECT_TRUE(Qx::copyDireToPath(rel(u"tree"_s), rel(u"copies/tree"_s)));
    EXPECT_EQ(contentsOf(full(u"copies/tree/a.txt"_s)), "a");
    EXPECT_EQ(contentsOf(full(u"copies/tree/sub/b.txt"_s)), "b");
    EXPECT_TRUE(QFileInfo(full(u"copies/tree/empty"_s)).isDir());
    EXPECT_THAT(Qx::arrayWithDirePath(rel(u"copies"_s)).value(), ElementsAre(u"tree"_s));

    {
        KsTest::LogCapture log;
        EXPECT_FALSE(Qx::copyDireToPath(rel(u"tree"_s), rel(u"taken"_s)));
        // A target within the source would grow the tree while it is being copied. The listing of
        // tree/sub below shows that the refusal comes before anything is made.
        EXPECT_FALSE(Qx::copyDireToPath(rel(u"tree"_s), rel(u"tree/sub/again"_s)));
        EXPECT_FALSE(Qx::moveDireToPath(rel(u"tree"_s), rel(u"taken"_s)));
        EXPECT_FALSE(Qx::moveDireToPath(rel(u"tree"_s), rel(u"tree/sub/again"_s)));
        // The empty source is Documents itself, so this target also lies within what would be
        // moved.
        EXPECT_FALSE(Qx::moveDireToPath(QString(), rel(u"documents"_s)));
        EXPECT_THAT(log.messages(),
            ElementsAre(BeginsWith(u"复制文件夹失败，原因："_s), BeginsWith(u"复制文件夹失败，原因："_s),
                BeginsWith(u"移动文件夹失败，原因："_s), BeginsWith(u"移动文件夹失败，原因："_s),
                BeginsWith(u"移动文件夹失败，原因："_s)));
        EXPECT_THAT(Qx::arrayWithDirePath(rel(u"taken"_s)).value(), ElementsAre(u"x.txt"_s));
        EXPECT_THAT(Qx::arrayWithDirePath(rel(u"tree/sub"_s)).value(), ElementsAre(u"b.txt"_s));
    }

    EXPECT_TRUE(Qx::moveDireToPath(rel(u"tree"_s), rel(u"moved/tree"_s)));
    EXPECT_FALSE(QFileInfo::exists(full(u"tree"_s)));
    EXPECT_EQ(contentsOf(full(u"moved/tree/sub/b.txt"_s)), "b");
}

TEST_F(FileOperations, ListAFolderWithoutFolderSettingsFiles)
{
    // The result is optional, and comparing it with an empty list holds only if it contains one: a
    // missing folder gives an empty list, not nullopt.
    EXPECT_EQ(Qx::arrayWithDirePath(rel(u"missing"_s)), QStringList());
    put(full(u"only/.DS_Store"_s), "");
    EXPECT_EQ(Qx::arrayWithDirePath(rel(u"only"_s)), QStringList());

    // The two names with .DS_Store inside them are left out, whether text stands before or after
    // it. Another hidden file stays, and sub is listed without its contents.
    for (const QString &name : { u"a.kslb"_s, u".hidden"_s, u"._.DS_Store"_s, u".DS_Store.bak"_s, u"sub/x"_s })
        put(full(u"mixed/"_s + name), "");
    EXPECT_THAT(
        Qx::arrayWithDirePath(rel(u"mixed"_s)).value(), UnorderedElementsAre(u"a.kslb"_s, u".hidden"_s, u"sub"_s));
    EXPECT_EQ(Qx::arrayWithDirePath(u"../"_s), QStringList());
}

TEST_F(FileOperations, GiveSizesAsTheListsShowThemInEveryLocale)
{
    // Under a decimal comma, locale-aware formatting would give "1,5MB"; the expected texts keep
    // the point.
    const KsTest::DecimalCommaLocale decimalComma;
    // The unit is chosen before rounding: 1048575 is one byte below a megabyte, so it stays in KB,
    // where 1023.999 rounds to 1024. KB shows no decimals, MB one and GB two.
    const struct
    {
        qint64 bytes;
        QString text;
    } cases[] = {
        { 0, u"0B"_s },
        { 512, u"512B"_s },
        { 1023, u"1023B"_s },
        { 1024, u"1KB"_s },
        { 1536, u"2KB"_s },
        // "%.f" rounds a tie to even.
        { 2560, u"2KB"_s },
        { 1048575, u"1024KB"_s },
        { 1048576, u"1.0MB"_s },
        { 1572864, u"1.5MB"_s },
        { qint64(1) << 30, u"1.00GB"_s },
        // Past the 32-bit range, in a sparse file.
        { qint64(5) << 30, u"5.00GB"_s },
    };
    for (const auto &c : cases) {
        // WriteOnly truncates the file, so each size starts from nothing; resize then sets the
        // length without writing the bytes.
        QFile file(full(u"sized"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(c.bytes));
        file.close();
        EXPECT_EQ(Qx::fileSize(rel(u"sized"_s)), c.bytes);
        EXPECT_EQ(Qx::stringValueWithFileSize(rel(u"sized"_s)), c.text) << c.bytes;
    }
    EXPECT_EQ(Qx::fileSize(rel(u"missing"_s)), 0);
    EXPECT_EQ(Qx::stringValueWithFileSize(rel(u"missing"_s)), u"0B"_s);
    QFile::remove(full(u"sized"_s));
}

TEST_F(FileOperations, TellDatesAndAttributes)
{
    // Two seconds of slack allow for file systems that store times more coarsely than the clock.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    put(full(u"dated.txt"_s), "12345");
    const QDateTime modified(QDate(2024, 3, 4), QTime(5, 6, 7), Qt::UTC);
    QFile file(full(u"dated.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();

    EXPECT_EQ(Qx::modificationDate(rel(u"dated.txt"_s)), modified);
    const QDateTime created = Qx::creationDate(rel(u"dated.txt"_s));
    EXPECT_TRUE(created.isValid());
    EXPECT_TRUE(created <= modified || created >= before) << created.toString(Qt::ISODate).toStdString();
    // The birth time, which is now; or where the file system keeps none, the earlier modification time.
    EXPECT_TRUE(created == modified || (created >= before && created <= QDateTime::currentDateTime().addSecs(2)))
        << created.toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(Qx::creationDate(rel(u"missing"_s)).isValid());
    EXPECT_FALSE(Qx::modificationDate(QString()).isValid());

    // Unlike the date calls above, this one wants an absolute path: the relative one at the end
    // gives nullopt, just like a missing file.
    const std::optional<QVariantMap> attributes = Qx::fileAttributesWithFilePath(full(u"dated.txt"_s));
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->value(u"size"_s), 5);
    EXPECT_EQ(attributes->value(u"type"_s), u"file"_s);
    EXPECT_EQ(attributes->value(u"modificationDate"_s).toDateTime(), modified);
    EXPECT_EQ(Qx::fileAttributesWithFilePath(full(QString()))->value(u"type"_s), u"directory"_s);
    EXPECT_EQ(Qx::fileAttributesWithFilePath(full(u"missing"_s)), std::nullopt);
    EXPECT_EQ(Qx::fileAttributesWithFilePath(rel(u"dated.txt"_s)), std::nullopt);
}

TEST_F(FileOperations, WriteTextAsUtf8AndDataIntoNewFolders)
{
    EXPECT_TRUE(Qx::writeToFilePath(u"标签"_s, rel(u"notes/a.txt"_s)));
    // Each of the two characters takes three bytes, e6a087 and e7adbe, with no byte order mark or
    // line end added.
    EXPECT_EQ(contentsOf(full(u"notes/a.txt"_s)), QByteArray::fromHex("e6a087e7adbe"));
    // The explicit length keeps the leading zero byte, which would otherwise end the literal at
    // once.
    EXPECT_TRUE(Qx::writeToFilePath(QByteArray("\x00\x01", 2), full(u"data/b.bin"_s)));
    EXPECT_EQ(contentsOf(full(u"data/b.bin"_s)), QByteArray("\x00\x01", 2));
}
