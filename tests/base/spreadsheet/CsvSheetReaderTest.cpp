/*
 * Gives CSV bytes to CsvSheetReader and checks the dictionary it fills, where the sheet name, the
 * counts and the cells are all texts under string keys. The helpers cell and count look up those
 * keys in sheet 1, with columns and rows counted from 1.
 */
#include "base/spreadsheet/CsvSheetReader.h"

#include "support/KsTest.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString cell(const SheetRead &read, int column, int row)
{
    // The column comes before the row: cell(read, 2, 1) asks for B1.
    return read.dictionary->text(SheetDictionary::cellKey(1, column, row));
}

QString count(const SheetRead &read, const QString &key)
{
    return read.dictionary->text(key);
}

} // namespace

TEST(CsvSheet, ReadsLinesEndedWithCrLfOrLfWithoutKeepingTheLineEnd)
{
    // All four inputs must give the same two rows: a final line end adds no third row, and its
    // absence loses none. The byte order mark must not stick to the first cell. Its literal is
    // split because a hex escape would otherwise take in the letter a that follows.
    for (const QByteArray &bytes : { QByteArray("a,b\r\nc,d\r\n"), QByteArray("a,b\nc,d\n"), QByteArray("a,b\r\nc,d"),
             QByteArray("\xEF\xBB\xBF"
                        "a,b\nc,d") }) {
        const SheetRead read = CsvSheetReader::readBytes(bytes, u"list"_s);
        SCOPED_TRACE(bytes.toStdString());
        ASSERT_TRUE(read.loaded);
        EXPECT_EQ(count(read, u"sheetCount"_s), u"1"_s);
        EXPECT_EQ(count(read, u"sheet:1"_s), u"list"_s);
        EXPECT_EQ(count(read, u"row:1"_s), u"2"_s);
        EXPECT_EQ(count(read, u"col:1"_s), u"2"_s);
        EXPECT_EQ(cell(read, 1, 1), u"a"_s);
        EXPECT_EQ(cell(read, 2, 1), u"b"_s);
        EXPECT_EQ(cell(read, 1, 2), u"c"_s);
        EXPECT_EQ(cell(read, 2, 2), u"d"_s);
        // Eight entries: sheetCount, sheet:1, row:1, col:1 and the four cells.
        EXPECT_EQ(read.dictionary->size(), 8);
    }
}

TEST(CsvSheet, QuotedFieldsFollowRfc4180)
{
    const SheetRead read
        = CsvSheetReader::readBytes("\"x\",,y\r\n\"1,5\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\nlast,\r\n", u"q"_s);
    ASSERT_TRUE(read.loaded);
    EXPECT_EQ(cell(read, 1, 1), u"x"_s);
    EXPECT_EQ(cell(read, 2, 1), u""_s);
    // An empty field is stored all the same. Comparing texts cannot show this, since a null
    // QString equals an empty one.
    EXPECT_TRUE(read.dictionary->contains(SheetDictionary::cellKey(1, 2, 1)));
    EXPECT_EQ(cell(read, 3, 1), u"y"_s);
    EXPECT_EQ(cell(read, 1, 2), u"1,5"_s);
    EXPECT_EQ(cell(read, 2, 2), u"say \"hi\""_s);
    EXPECT_EQ(cell(read, 3, 2), u"two\r\nlines"_s);
    EXPECT_EQ(cell(read, 1, 3), u"last"_s);
    EXPECT_EQ(cell(read, 2, 3), u""_s);
    // The input has four line ends but three rows, because the one inside the quotes belongs to
    // its field.
    EXPECT_EQ(count(read, u"row:1"_s), u"3"_s);
    EXPECT_EQ(count(read, u"col:1"_s), u"3"_s);
}

TEST(CsvSheet, ReadsTextSavedInTheChineseCodePageAndAnEmptyFile)
{
    QStringEncoder gb18030("GB18030");
    const QByteArray bytes = gb18030.encode(u"品名,价格\r\n苹果,3\r\n"_s);
    const SheetRead chinese = CsvSheetReader::readBytes(bytes, u"gb"_s);
    ASSERT_TRUE(chinese.loaded);
    EXPECT_EQ(cell(chinese, 2, 1), u"价格"_s);
    EXPECT_EQ(cell(chinese, 1, 2), u"苹果"_s);

    // An empty file counts as loaded, with a named sheet of no rows.
    const SheetRead empty = CsvSheetReader::readBytes({}, u"empty"_s);
    EXPECT_TRUE(empty.loaded);
    EXPECT_EQ(count(empty, u"sheet:1"_s), u"empty"_s);
    EXPECT_EQ(count(empty, u"row:1"_s), u"0"_s);
}

TEST(CsvSheet, AMissingFileGivesOnlyTheSheetAndFails)
{
    const SheetRead read = CsvSheetReader::read(KsTest::appHome() + u"/missing.csv"_s);
    EXPECT_FALSE(read.loaded);
    // A failed read still returns a dictionary, with the sheet named after the file without its
    // suffix.
    ASSERT_TRUE(read.dictionary);
    EXPECT_EQ(read.dictionary->size(), 2);
    EXPECT_EQ(count(read, u"sheet:1"_s), u"missing"_s);
}
