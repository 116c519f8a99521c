/*
 * Runs QxExcel on small files written under the Data folder and checks its answers before and
 * after a load, the saved JSON form, the sharing of reads and the loads that report through a
 * completion. A load may be given a cache key, under which several readers share one read. Loads
 * with a completion report on a later turn of the event loop, so their tests have to let it run.
 * TearDown empties the cache so that no test meets the read of another.
 */
#include "base/spreadsheet/QxExcel.h"

#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxCache.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Returns the full path, ready for loadExcelFromPath. The folder is made first, so that the write
// has a place to go. An existing file of that name is replaced, which the sharing test relies on.
QString writeData(const QString &name, const QByteArray &bytes)
{
    QString path = Qx::fullDocumentPath(u"Data/"_s + name);
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(Qx::writeFileAtomically(path, bytes));
    return path;
}

class Excel : public ::testing::Test
{
protected:
    void TearDown() override { QxCache::cleanTempObjects(); }
};

} // namespace

TEST_F(Excel, AnswersNothingBeforeALoadAndTheCellsAfterIt)
{
    QxExcel excel;
    EXPECT_EQ(excel.sheetCount(), 0);
    EXPECT_TRUE(excel.sheetNameWithSheetIndex(1).isNull());
    EXPECT_EQ(excel.rowCountWithSheetIndex(1), 0);
    EXPECT_TRUE(excel.stringWithSheetIndex(1, 1, 1).isNull());
    // With no cell to read, the title falls back to the cell's name: column 28 is 26 + 2, so AB,
    // followed by row 1.
    EXPECT_EQ(excel.titleWithSheetIndex(1, 28), u"AB1"_s);

    ASSERT_TRUE(excel.loadExcelFromPath(writeData(u"list.csv"_s, "a,,b\r\nc,d\r\n")));
    EXPECT_EQ(excel.sheetCount(), 1);
    EXPECT_EQ(excel.sheetNameWithSheetIndex(1), u"list"_s);
    // The first line has three fields and the second two; the widest line sets the count.
    EXPECT_EQ(excel.colCountWithSheetIndex(1), 3);
    EXPECT_EQ(excel.rowCountWithSheetIndex(1), 2);
    EXPECT_EQ(excel.stringWithSheetIndex(1, 2, 2), u"d"_s);
    EXPECT_EQ(excel.titleWithSheetIndex(1, 2), u""_s) << "an empty first-row cell is still the title";
    // Column 4 lies beyond the three columns, so there is no cell and the name is used.
    EXPECT_EQ(excel.titleWithSheetIndex(1, 4), u"D1"_s);
    EXPECT_FALSE(excel.loadExcelFromPath(writeData(u"list.txt"_s, "a,b")));
    EXPECT_EQ(excel.sheetNameWithSheetIndex(1), u"list"_s) << "another kind of file leaves the dictionary";
}

TEST_F(Excel, TheDataFormRoundTrips)
{
    QxExcel written;
    ASSERT_TRUE(written.loadExcelFromPath(writeData(u"rows.csv"_s, "名称,\"1,5\"\n\"say\"\"x\"\"\",\n")));
    ASSERT_TRUE(written.saveDictionaryToPath(u"Data/rows.data"_s));
    QFile file(Qx::fullDocumentPath(u"Data/rows.data"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    // This works as a test of compactness only while no cell text in rows.csv contains a space.
    EXPECT_FALSE(json.contains(' ') || json.contains('\n')) << "compact";
    // A second decoder: Qt's own JSON reader sees the same dictionary.
    EXPECT_EQ(QJsonDocument::fromJson(json).object().toVariantHash(), written.dictionary());

    QxExcel read;
    ASSERT_TRUE(read.loadExcelFromPath(file.fileName()));
    EXPECT_EQ(read.dictionary(), written.dictionary());
    EXPECT_EQ(read.stringWithSheetIndex(1, 1, 2), u"say\"x\""_s);

    EXPECT_FALSE(read.loadExcelFromPath(writeData(u"bad.data"_s, "{not json")));
    // Unlike the .txt file above, a .data file that cannot be parsed clears what the reader held
    // before.
    EXPECT_EQ(read.sheetCount(), 0);
    EXPECT_TRUE(read.dictionary().isEmpty());
    QxExcel untouched;
    EXPECT_FALSE(untouched.loadExcelFromPath(Qx::fullDocumentPath(u"Data/missing.data"_s)));
    EXPECT_FALSE(untouched.sheetDictionary());
    // With nothing loaded there is no dictionary to save, and the save reports failure.
    EXPECT_FALSE(untouched.saveDictionaryToPath(u"Data/empty.data"_s));
}

TEST_F(Excel, ReadersOfOneKeyShareOneReadUntilTheFileIsReplaced)
{
    const QString path = writeData(u"stock.csv"_s, "old\n");
    QxExcel first;
    QxExcel second;
    ASSERT_TRUE(first.loadExcelFromPath(path, u"EXCELstock.csv"_s));
    ASSERT_TRUE(second.loadExcelFromPath(path, u"EXCELstock.csv"_s));
    EXPECT_EQ(first.sheetDictionary(), second.sheetDictionary());

    // The new content is as long as the old, four bytes, so the size alone would not reveal the
    // change.
    writeData(u"stock.csv"_s, "new\n");
    QxExcel third;
    ASSERT_TRUE(third.loadExcelFromPath(path, u"EXCELstock.csv"_s));
    EXPECT_EQ(third.stringWithSheetIndex(1, 1, 1), u"new"_s);
    EXPECT_EQ(first.stringWithSheetIndex(1, 1, 1), u"old"_s) << "a loaded reader keeps what it read";

    QFile::remove(path);
    QxExcel fourth;
    EXPECT_FALSE(fourth.loadExcelFromPath(path, u"EXCELstock.csv"_s));
    EXPECT_NE(fourth.stringWithSheetIndex(1, 1, 1), u"new"_s);
    // The failed load also drops the cached entry, so a later reader cannot get the content of a
    // file that is gone.
    EXPECT_FALSE(QxCache::tempObjectForKey(u"EXCELstock.csv"_s).isValid());
}

TEST_F(Excel, ALoadAskedForDuringAnotherCompletesAfterIt)
{
    const QString first = writeData(u"one.csv"_s, "1\n");
    const QString second = writeData(u"two.csv"_s, "2\n");
    QxExcel excel;
    QStringList heard;
    // The completion reads the cell when it is called, so each entry shows what the reader held at
    // that moment. "one 1 1" is the name, the loaded flag as 1 and the text of A1.
    excel.loadExcelFromPath(first, u"EXCELone.csv"_s,
        [&](bool loaded) { heard << u"one %1 %2"_s.arg(loaded).arg(excel.stringWithSheetIndex(1, 1, 1)); });
    EXPECT_TRUE(excel.isLoading());
    // The form without a completion is refused during a load, while the form with one waits for
    // its turn.
    EXPECT_FALSE(excel.loadExcelFromPath(second, u"EXCELtwo.csv"_s)) << "no synchronous load while one runs";
    excel.loadExcelFromPath(second, u"EXCELtwo.csv"_s,
        [&](bool loaded) { heard << u"two %1 %2"_s.arg(loaded).arg(excel.stringWithSheetIndex(1, 1, 1)); });
    EXPECT_TRUE(heard.isEmpty()) << "completions come on a later turn of the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }, 5000));
    EXPECT_THAT(heard, ElementsAre(u"one 1 1"_s, u"two 1 2"_s));
    EXPECT_FALSE(excel.isLoading());
}

TEST_F(Excel, NoCompletionReachesAReaderThatIsGone)
{
    const QString path = writeData(u"gone.csv"_s, "x\n");
    bool called = false;
    auto *excel = new QxExcel;
    excel->loadExcelFromPath(path, u"EXCELgone.csv"_s, [&](bool) { called = true; });
    // Deleted before the event loop has run, so the completion is still outstanding; the wait
    // below gives it time to arrive if it were not dropped.
    delete excel;
    QTest::qWait(100);
    EXPECT_FALSE(called);
}
