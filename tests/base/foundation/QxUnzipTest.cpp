/*
 * Builds zip archives with minizip and checks both the result of QxUnzip::unzipFile and what is on
 * disk afterwards. A good archive replaces the content of its target folder. Entries that lead out
 * of the folder, links, special files and archives beyond the limits are refused, each with its
 * own kind of result.
 */
#include "base/foundation/QxUnzip.h"

#include "support/KsTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

// One member of an archive. unixMode holds the file type as well as the permissions: 0100644 is a
// regular file, 040755 a folder, 0120777 a symbolic link and 010644 a FIFO.
struct Entry
{
    QByteArray name;
    // For a symbolic link, the path it points to.
    QByteArray data;
    unsigned long unixMode = 0100644;
};

// Writes an archive with minizip's own writer, names and file modes as given.
QString writeArchive(const QString &name, const std::vector<Entry> &entries)
{
    QString path = KsTest::appHome() + u'/' + name;
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr);
    for (const Entry &entry : entries) {
        zip_fileinfo info {};
        // Zip keeps the Unix mode in the upper 16 bits of the external attributes: 0100644 is
        // 0x81A4 and becomes 0x81A40000.
        info.external_fa = entry.unixMode << 16;
        // "Made by" Unix, so that the mode counts.
        EXPECT_EQ(zipOpenNewFileInZip4_64(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                      Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                      (3 << 8) | 20, 0, 0),
            ZIP_OK);
        zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size()));
        zipCloseFileInZip(zip);
    }
    // Writes the central directory, without which the file cannot be opened as an archive.
    zipClose(zip, nullptr);
    return path;
}

QString folder(const QString &name)
{
    return KsTest::appHome() + u"/unzip/"_s + name;
}

} // namespace

TEST(Unzip, UnpacksIntoAnEmptyFolder)
{
    const QString target = folder(u"book"_s);
    QDir().mkpath(target + u"/xl/media"_s);
    // Stands for the rest of an earlier unpacking, which must not mix with the new files.
    QFile stale(target + u"/xl/media/old.png"_s);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    // There is an entry for the folder xl but none for 中文, so that folder has to be made from the
    // file's name. The writer does not mark the names as UTF-8, and they must come out right all
    // the same.
    const QString archive = writeArchive(
        u"good.zip"_s, { { "xl/", {}, 040755 }, { "xl/workbook.xml", "<workbook/>" }, { "中文/名字.txt", "字" } });
    ASSERT_EQ(QxUnzip::unzipFile(archive, target), QxUnzip::Result::Unpacked);
    EXPECT_FALSE(QFileInfo::exists(target + u"/xl/media/old.png"_s));
    QFile workbook(target + u"/xl/workbook.xml"_s);
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    EXPECT_EQ(workbook.readAll(), "<workbook/>");
    EXPECT_TRUE(QFileInfo(target + u"/中文/名字.txt"_s).isFile());
}

TEST(Unzip, RefusesEntriesThatCouldLeaveTheFolder)
{
    // Covers steps upwards, an absolute path, backslashes as separators, a link and a FIFO.
    // "a/../../escaped.txt" goes down one folder and up two, so it would land beside the target.
    const std::vector<std::pair<Entry, QxUnzip::Result>> cases = {
        { { "../escaped.txt", "x" }, QxUnzip::Result::UnsafeEntry },
        { { "a/../../escaped.txt", "x" }, QxUnzip::Result::UnsafeEntry },
        { { "/tmp/absolute.txt", "x" }, QxUnzip::Result::UnsafeEntry },
        { { "a\\..\\escaped.txt", "x" }, QxUnzip::Result::UnsafeEntry },
        { { "link", "/etc/passwd", 0120777 }, QxUnzip::Result::UnsafeEntry },
        { { "fifo", "", 010644 }, QxUnzip::Result::UnsafeEntry },
    };
    int n = 0;
    for (const auto &[entry, result] : cases) {
        SCOPED_TRACE(entry.name.toStdString());
        // The good entry comes first, so a refusal at the second one must not leave first.txt
        // behind.
        const QString archive = writeArchive(u"bad%1.zip"_s.arg(++n), { { "first.txt", "ok" }, entry });
        const QString target = folder(u"bad"_s);
        EXPECT_EQ(QxUnzip::unzipFile(archive, target), result);
        EXPECT_FALSE(QFileInfo::exists(target)) << "nothing of a refused archive stays";
        // One and two folders above the target, where the steps upwards would lead.
        EXPECT_FALSE(QFileInfo::exists(KsTest::appHome() + u"/unzip/escaped.txt"_s));
        EXPECT_FALSE(QFileInfo::exists(KsTest::appHome() + u"/escaped.txt"_s));
    }
}

TEST(Unzip, StopsAtTheBoundsWhateverTheHeadersClaim)
{
    // 4 MiB of zeros shrink to a few kilobytes, so the archive's own size gives no warning. The
    // limit of 1 MiB counts unpacked bytes.
    const QString bomb = writeArchive(u"bomb.zip"_s, { { "zeros", QByteArray(4 << 20, '\0') } });
    EXPECT_EQ(QxUnzip::unzipFile(bomb, folder(u"bomb"_s), { .maxTotalBytes = 1 << 20, .maxEntries = 10 }),
        QxUnzip::Result::TooLarge);
    EXPECT_FALSE(QFileInfo::exists(folder(u"bomb"_s)));

    // One entry more than the limit of ten, each a single byte, so that the number and not the
    // size decides.
    std::vector<Entry> many;
    many.reserve(11);
    for (int i = 0; i < 11; ++i)
        many.push_back({ "f" + QByteArray::number(i), "x" });
    EXPECT_EQ(QxUnzip::unzipFile(writeArchive(u"many.zip"_s, many), folder(u"many"_s), { .maxEntries = 10 }),
        QxUnzip::Result::TooManyEntries);

    QFile damaged(KsTest::appHome() + u"/damaged.zip"_s);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Begins with the signature of a zip entry but has no central directory, so a look at the
    // first bytes alone would accept it.
    damaged.write("PK\x03\x04 this is not an archive");
    damaged.close();
    EXPECT_EQ(QxUnzip::unzipFile(damaged.fileName(), folder(u"damaged"_s)), QxUnzip::Result::Unreadable);
}
