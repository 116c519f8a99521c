/*
 * Reads .xls workbooks with XlsSheetReader and compares the resulting SheetDictionary with
 * expected texts, under keys such as cell:1_B2 for a cell of the first sheet. The workbooks are
 * fixture files, installed samples, or streams put together here: record() frames a payload,
 * workbookStream() wraps records as workbook globals, and containerWith() puts the stream into an
 * OLE2 file that the reader can open. A failed read still hands back a dictionary, one that counts
 * 0 sheets, so the tests look at the loaded flag as well as at the texts.
 */
#include "base/spreadsheet/XlsSheetReader.h"

#include "SheetFixtures.h"
#include "support/KsTest.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SheetFixtures::expectCells;

namespace {

class XlsSheet : public SheetFixtures::EnglishLocale
{
};

// A BIFF record is a four-byte header, the type and the payload length as little-endian 16-bit
// numbers, and then the payload. The length leaves out the header and has to fit 16 bits:
// record(0x000A, {}) gives 0A 00 00 00.
QByteArray record(quint16 type, const QByteArray &data)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint16>(type, bytes.data());
    qToLittleEndian<quint16>(quint16(data.size()), bytes.data() + 2);
    return bytes + data;
}

// Globals of a BIFF8 workbook (or of the given version) from a BOF record, then the given records.
QByteArray workbookStream(const QByteArray &records, quint16 version = 0x0600)
{
    // The payload starts with the version and the substream type, 0x0005 for workbook globals; the
    // rest stays zero. Without further records the stream is 24 bytes long, 20 for BOF and 4 for
    // EOF.
    QByteArray bof(16, '\0');
    qToLittleEndian<quint16>(version, bof.data());
    qToLittleEndian<quint16>(0x0005, bof.data() + 2);
    return record(0x0809, bof) + records + record(0x000A, {});
}

// An OLE2 container written with libgsf's own writer, holding one "Workbook" stream; closing the container
// closes its file.
QString containerWith(const QString &name, const QByteArray &stream)
{
    QString path = KsTest::appHome() + u'/' + name;
    GsfOutput *sink = gsf_output_stdio_new(QFile::encodeName(path).constData(), nullptr);
    GsfOutfile *container = gsf_outfile_msole_new(sink);
    GsfOutput *child = gsf_outfile_new_child(container, "Workbook", FALSE);
    gsf_output_write(child, size_t(stream.size()), reinterpret_cast<const guint8 *>(stream.constData()));
    // The stream is closed before its container, which writes the OLE2 directory when it closes.
    // Closing does not free the objects, so the references are dropped afterwards.
    gsf_output_close(child);
    gsf_output_close(GSF_OUTPUT(container));
    g_object_unref(child);
    g_object_unref(container);
    g_object_unref(sink);
    return path;
}

const QString sampleFolder = u"/usr/share/doc/libspreadsheet-parseexcel-perl/examples/sample/Excel/"_s;

} // namespace

// basic.xls: xlwt wrote each value with the number format beside it in make_fixtures.py.
TEST_F(XlsSheet, ShowsEachCellAsItsFormatSaysAndTextsAsWritten)
{
    const SheetRead read = XlsSheetReader::read(SheetFixtures::path(u"basic.xls"_s));
    ASSERT_TRUE(read.loaded);
    const SheetDictionary &sheet = *read.dictionary;
    // The size check behind this list catches entries that nobody listed, such as a stray cell:
    // rectangles of 4 by 6 and 3 by 2 cells bring the sum to 37.
    expectCells(sheet,
        {
            { "sheetCount", u"2"_s },
            { "sheet:1", u"Items"_s },
            { "col:1", u"4"_s },
            { "row:1", u"6"_s },
            { "cell:1_A2", u"苹果"_s },
            { "cell:1_B2", u"12.5"_s },
            { "cell:1_C2", u"2023/3/15"_s },
            { "cell:1_D2", u"yes"_s },
            { "cell:1_A3", u"1.10"_s },
            { "cell:1_B3", u"13.00"_s },
            { "cell:1_C3", u"25.60%"_s },
            { "cell:1_D3", u"no"_s },
            { "cell:1_A4", u"10.0.0.1"_s },
            { "cell:1_B4", u"0.07"_s },
            { "cell:1_C4", u"18:00"_s },
            { "cell:1_D4", u""_s },
            { "cell:1_A5", u"0.00001"_s },
            { "cell:1_B5", u"2023年3月15日"_s },
            { "cell:1_C5", u"000042"_s },
            { "cell:1_D5", QString(5000, u'a') + QString(5000, u'汉') },
            { "cell:1_A6", u"-13.00"_s },
            { "cell:1_B6", u"9,876,544"_s },
            { "cell:1_C6", u"12:00 PM"_s },
            { "cell:1_D6", u"36:00:00"_s },
            // The second sheet's used rectangle A1:C2, blank cells with the empty text.
            { "sheet:2", u"第二页"_s },
            { "col:2", u"3"_s },
            { "row:2", u"2"_s },
            { "cell:2_A1", u"x"_s },
            { "cell:2_B1", u""_s },
            { "cell:2_C2", u"z"_s },
        });
    // The count, two names, two pairs of counts and every cell of both rectangles.
    EXPECT_EQ(sheet.size(), 1 + 2 + 4 + 24 + 6);
}

// Day numbers of the 1904 system are 1462 lower than those of the 1900 system. 2023/3/15 is day
// 45000 in the one that starts in 1900 and 43538 in the other, so the wrong base would show
// 2019/3/14.
TEST_F(XlsSheet, ReadsFormulaResultsAndTheDateSystemOf1904)
{
    // formulas.xls: Spreadsheet::WriteExcel stored these results with the formulas.
    const SheetRead formulas = XlsSheetReader::read(SheetFixtures::path(u"formulas.xls"_s));
    ASSERT_TRUE(formulas.loaded);
    expectCells(*formulas.dictionary,
        { { "cell:1_A1", u"abc"_s }, { "cell:1_B1", u"yes"_s }, { "cell:1_C1", u"7"_s }, { "cell:1_D1", u"2.5"_s },
            { "cell:1_A2", u"价格"_s }, { "cell:1_B2", u"1234567.891"_s } });

    const SheetRead dates = XlsSheetReader::read(SheetFixtures::path(u"dates1904.xls"_s));
    ASSERT_TRUE(dates.loaded);
    expectCells(*dates.dictionary, { { "cell:1_A1", u"2023/3/15"_s }, { "cell:1_A2", u"text"_s } });
}

// Workbooks saved by the spreadsheet program itself, as Spreadsheet::ParseExcel reads them.
TEST_F(XlsSheet, ReadsTheSampleWorkbooksOfBiff5AndBiff8)
{
    if (!QFileInfo::exists(sampleFolder + u"Test95J.xls"_s))
        GTEST_SKIP() << "libspreadsheet-parseexcel-perl is not installed; its sample workbooks are not there";
    struct Sample
    {
        const char *file;
        std::vector<SheetFixtures::Cell> cells;
    };
    // B6 is the sum of B3 and B5: 12345 + 1234567.89012345 = 1246912.89012345.
    const std::vector<SheetFixtures::Cell> common = {
        { "sheet:1", u"Sheet1-ASC"_s },
        { "cell:1_B1", u"This Data is 'ASC Only'"_s },
        { "cell:1_B2", u"1964/3/23"_s },
        { "cell:1_B3", u"12345"_s },
        { "cell:1_B4", u"1.29"_s },
        { "cell:1_B5", u"1234567.89012345"_s },
        { "cell:1_B6", u"1246912.89012345"_s },
    };
    const std::vector<SheetFixtures::Cell> japanese = {
        { "sheetCount", u"2"_s },
        { "sheet:2", u"漢字名"_s },
        { "cell:2_A2", u"漢字も入る"_s },
        { "cell:2_B2", u"漢字のデータ"_s },
        { "cell:2_B3", u"1964/3/23"_s },
        { "cell:2_A8", u"Float"_s },
        { "row:2", u"8"_s },
        { "col:2", u"2"_s },
    };
    // Test95J is BIFF5 in code page 932, Test1904_95 BIFF5 with 1904 dates, Test1904 BIFF8 with them.
    for (const char *file : { "Test95J.xls", "Test97J.xls", "Test1904_95.xls", "Test1904.xls" }) {
        SCOPED_TRACE(file);
        const SheetRead read = XlsSheetReader::read(sampleFolder + QString::fromLatin1(file));
        ASSERT_TRUE(read.loaded);
        expectCells(*read.dictionary, common);
        if (QByteArray(file).endsWith("J.xls"))
            expectCells(*read.dictionary, japanese);
    }
}

TEST_F(XlsSheet, ADamagedOrForeignFileGivesNoSheets)
{
    // An unreadable fixture gives an empty array, which the assertion below stops; otherwise the
    // halved workbook would be a second empty input and pass for the wrong reason.
    const QByteArray workbook = [] {
        QFile file(SheetFixtures::path(u"basic.xls"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(workbook.isEmpty());
    // The space after \x04 ends the hex escape; an a directly behind it would be read as one more
    // hex digit.
    for (const QByteArray &bytes : { QByteArray(), QByteArray("not a workbook"), workbook.left(workbook.size() / 2),
             QByteArray("PK\x03\x04 a zip") }) {
        const SheetRead read = XlsSheetReader::readBytes(bytes);
        EXPECT_FALSE(read.loaded);
        // Guards the dereferences below. The dictionary of a failed read holds the sheet count and
        // nothing else.
        ASSERT_TRUE(read.dictionary);
        EXPECT_EQ(read.dictionary->text(u"sheetCount"_s), u"0"_s);
        EXPECT_EQ(read.dictionary->size(), 1);
    }
    EXPECT_EQ(XlsSheetReader::read(KsTest::appHome() + u"/missing.xls"_s).dictionary->text(u"sheetCount"_s), u"0"_s);
    // Found by fuzzing: a container whose directory is damaged.
    const SheetRead damaged = XlsSheetReader::read(SheetFixtures::path(u"damaged-directory.xls"_s));
    EXPECT_FALSE(damaged.loaded);
    EXPECT_EQ(damaged.dictionary->text(u"sheetCount"_s), u"0"_s);
}

TEST_F(XlsSheet, EncryptedOrOlderWorkbooksFailAndAWrongSheetOffsetReadsNothing)
{
    // A FILEPASS record among the globals marks an encrypted workbook. The second file has no such
    // record and differs by its version, 0x0400.
    const QByteArray filePass = record(0x002F, QByteArray::fromHex("0100010000000000"));
    for (const QString &path : { containerWith(u"encrypted.xls"_s, workbookStream(filePass)),
             containerWith(u"biff4.xls"_s, workbookStream({}, 0x0400)) }) {
        const SheetRead read = XlsSheetReader::read(path);
        EXPECT_FALSE(read.loaded) << path.toStdString();
        EXPECT_EQ(read.dictionary->text(u"sheetCount"_s), u"0"_s);
    }

    // A sheet entry that points past the end of the stream.
    const QByteArray sheet = record(0x0085,
        QByteArray::fromHex("0000ffff0000"
                            "0100")
            + "S");
    // The entry begins with a little-endian 32-bit offset, here 0xffff0000, while the stream has
    // 37 bytes. Later come the name's length 1, flag byte 0 for one-byte characters, and S. The
    // read succeeds all the same: the sheet keeps its name and has 0 columns and rows.
    const SheetRead read = XlsSheetReader::read(containerWith(u"offset.xls"_s, workbookStream(sheet)));
    ASSERT_TRUE(read.loaded);
    expectCells(*read.dictionary,
        { { "sheetCount", u"1"_s }, { "sheet:1", u"S"_s }, { "col:1", u"0"_s }, { "row:1", u"0"_s } });
}

// A shared string cut by a CONTINUE record right after its header, the way the record sizes can fall: the
// CONTINUE starts with the flag byte of the characters, here two-byte ones.
TEST_F(XlsSheet, ASharedStringCutAfterItsHeaderGoesOnWithItsFlags)
{
    // After the two string counts comes the first string's header: two characters, flag byte 0 for
    // one-byte ones. The CONTINUE record replaces that flag with 1. Going on with the old flag
    // would take c1 and 81 as the two characters and lose the place of the second string.
    const QByteArray sst = record(0x00FC,
        QByteArray::fromHex("0200000002000000"
                            "020000"));
    const QByteArray continued = record(0x003C,
        QByteArray::fromHex("01"
                            "c1810430"
                            "010000")
            + "z");
    const auto sheetAt = [&](quint32 offset) {
        QByteArray entry(6, '\0');
        qToLittleEndian<quint32>(offset, entry.data());
        return record(0x0085, entry + QByteArray::fromHex("0100") + "S");
    };
    // The offset fills four bytes whatever its value, so a build with offset 0 measures the
    // globals: 20 + 15 + 13 + 13 + 4 = 65 bytes. The worksheet is appended right behind them and
    // so starts at 65, the offset written in the second build.
    const qsizetype globalsSize = workbookStream(sst + continued + sheetAt(0)).size();
    QByteArray worksheetBof(16, '\0');
    qToLittleEndian<quint16>(0x0600, worksheetBof.data());
    qToLittleEndian<quint16>(0x0010, worksheetBof.data() + 2);
    // A LABELSST record holds row, column and format as 16-bit numbers, then a 32-bit index into
    // the shared strings. The first one puts string 0 at row 0, column 0, which is A1; the second
    // puts string 1 at column 1, which is B1.
    const QByteArray worksheet = record(0x0809, worksheetBof)
        + record(0x00FD, QByteArray::fromHex("00000000000000000000"))
        + record(0x00FD, QByteArray::fromHex("00000100000001000000")) + record(0x000A, {});
    const QByteArray stream = workbookStream(sst + continued + sheetAt(quint32(globalsSize))) + worksheet;
    const SheetRead read = XlsSheetReader::read(containerWith(u"cut.xls"_s, stream));
    ASSERT_TRUE(read.loaded);
    // The pairs c1 81 and 04 30, read as little-endian code units.
    expectCells(*read.dictionary, { { "cell:1_A1", u"\u81c1\u3004"_s }, { "cell:1_B1", u"z"_s } });
}
