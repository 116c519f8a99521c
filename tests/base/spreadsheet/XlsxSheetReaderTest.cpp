/*
 * Loads .xlsx workbooks through QxExcel and checks the dictionary it then holds, the picture taken
 * out of the package, and what is left after a failed load. QxExcel unpacks a workbook into a
 * folder under unzipDire() and the reader works on the unpacked parts; the last test lays out such
 * a folder itself and calls XlsxSheetReader on it directly. A load that fails in unpacking keeps
 * the earlier dictionary, so the return value has to be checked along with the contents.
 */
#include "base/spreadsheet/XlsxSheetReader.h"

#include "SheetFixtures.h"
#include "base/foundation/FilePath.h"
#include "base/spreadsheet/QxExcel.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SheetFixtures::expectCells;

namespace {

class XlsxSheet : public SheetFixtures::EnglishLocale
{
};

// ASSERT_TRUE ends a function with a plain return, which does not compile where a value is
// returned, so EXPECT_TRUE records a failed load and the function goes on. The result is then
// whatever dictionary excel holds.
std::shared_ptr<const SheetDictionary> load(QxExcel &excel, const QString &fixture)
{
    EXPECT_TRUE(excel.loadExcelFromPath(SheetFixtures::path(fixture)));
    return excel.sheetDictionary();
}

} // namespace

// book.xlsx and epoch1904.xlsx: openpyxl wrote these values and formats, see make_fixtures.py.
TEST_F(XlsxSheet, ReadsWhatOpenpyxlWroteAndMovesItsPicture)
{
    QxExcel excel;
    excel.setImageBasePath(u"Pictures"_s);
    const auto book = load(excel, u"book.xlsx"_s);
    ASSERT_TRUE(book);
    expectCells(*book,
        {
            { "sheetCount", u"1"_s },
            { "sheet:1", u"Data"_s },
            { "col:1", u"3"_s },
            { "row:1", u"4"_s },
            { "cell:1_A1", u"name"_s },
            { "cell:1_A2", u"pen"_s },
            { "cell:1_B2", u"3.1"_s },
            { "cell:1_C2", u"2023-03-15 6:00:00"_s },
            { "cell:1_A4", u"2023/3/15"_s },
            // The picture anchored at column 1, row 2, counted from 0.
            { "cell:1_B3", u"book.xlsx.image1.png"_s },
        });
    // The unpack folder is named after the workbook without its extension.
    EXPECT_EQ(excel.unzipPath(), QDir(QxExcel::unzipDire()).filePath(u"book"_s));
    QFile picture(Qx::fullDocumentPath(u"Pictures/book.xlsx.image1.png"_s));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    // The first bytes of the PNG signature show that picture data arrived, not just a file with
    // the right name.
    EXPECT_TRUE(picture.readAll().startsWith("\x89PNG"));

    const auto dates = load(excel, u"epoch1904.xlsx"_s);
    expectCells(*dates, { { "cell:1_A1", u"2023/3/15"_s }, { "cell:1_A2", u"2023-03-15 18:00:00"_s } });
}

// shapes.xlsx: written part by part in make_fixtures.py, in the shapes that other writers leave.
TEST_F(XlsxSheet, ReadsNamesInlineTextsAndRawNumbersAsOtherWritersLeaveThem)
{
    QxExcel excel;
    const auto sheet = load(excel, u"shapes.xlsx"_s);
    ASSERT_TRUE(sheet);
    // AAA is column 26 * 26 + 26 + 1 = 703, so the single cell AAA4 sets col:1, although the
    // sheet's own dimension ends at column 2.
    expectCells(*sheet,
        {
            { "sheetCount", u"2"_s },
            // The first sheet was deleted: ids 2 and 3, names found through the relationships.
            { "sheet:1", u"商品"_s },
            { "sheet:2", u"Other"_s },
            { "cell:1_A1", u"名称"_s },
            { "cell:1_B1", u"红色 "_s },
            { "cell:1_C1", u"inline"_s },
            { "cell:1_D1", u"1.10"_s },
            { "cell:1_E1", u"line\rbreak"_s },
            { "cell:1_A2", u"0.07"_s },
            { "cell:1_B2", u"-3.1"_s },
            { "cell:1_C2", u"0.1"_s },
            { "cell:1_D2", u"150000000000000000000"_s },
            { "cell:1_E2", u"1"_s },
            { "cell:1_F2", u"名称x"_s },
            { "cell:1_A3", u"4"_s },
            { "cell:1_B3", u"000042"_s },
            { "cell:1_C3", u"0.3"_s },
            { "cell:1_D3", u"12.5"_s },
            { "cell:1_E3", u"15-Mar-23"_s },
            { "cell:1_F3", u"上午6时00分"_s },
            { "cell:1_A4", u"2023/3/15"_s },
            { "cell:1_B4", u"2.5"_s },
            // Past ZZ a cell keeps its own reference, and the dimension A1:B2 was too small.
            { "cell:1_AAA4", u"9"_s },
            { "col:1", u"703"_s },
            { "row:1", u"4"_s },
            // No dimension and cells without references: counted from the cells.
            { "cell:2_A1", u"no dimension"_s },
            { "cell:2_B1", u"5"_s },
            { "cell:2_C3", u"1"_s },
            { "col:2", u"3"_s },
            { "row:2", u"3"_s },
        });
    EXPECT_FALSE(sheet->contains(u"cell:1_C4"_s)) << "a cell without a value stores nothing";
    // The 9 in AAA4 is found under its key but not through column number 703. A null and an empty
    // QString compare equal, so either one passes.
    EXPECT_EQ(excel.stringWithSheetIndex(1, 703, 4), QString()) << "columns past ZZ share the letters ZZ";
}

TEST_F(XlsxSheet, AWorkbookThatCannotBeUnpackedLeavesTheDictionaryAsItWas)
{
    QxExcel excel;
    ASSERT_TRUE(excel.loadExcelFromPath(SheetFixtures::path(u"shapes.xlsx"_s)));
    const auto before = excel.sheetDictionary();

    const QString damaged = KsTest::appHome() + u"/damaged.xlsx"_s;
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 not really an archive");
    // QFile buffers what is written; closing puts the bytes on disk before the load reads them.
    file.close();
    EXPECT_FALSE(excel.loadExcelFromPath(damaged));
    // This compares pointers: the same dictionary object has to be in place, not a new one with
    // equal contents.
    EXPECT_EQ(excel.sheetDictionary(), before);
    EXPECT_FALSE(QFileInfo::exists(QDir(QxExcel::unzipDire()).filePath(u"damaged"_s)));
}

TEST_F(XlsxSheet, ADamagedWorksheetGivesWhatCameBeforeTheDamageAndFails)
{
    // The worksheet is the one part in this folder, with no workbook part beside it, and the sheet
    // is still counted.
    const QString folder = KsTest::appHome() + u"/cut"_s;
    ASSERT_TRUE(QDir().mkpath(folder + u"/xl/worksheets"_s));
    QFile part(folder + u"/xl/worksheets/sheet1.xml"_s);
    ASSERT_TRUE(part.open(QIODevice::WriteOnly));
    // The first row is complete. The text then stops inside the value of A2, with v, c, row,
    // sheetData and worksheet still open.
    part.write("<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>kept</t></is></c></row>"
               "<row r=\"2\"><c r=\"A2\"><v>1");
    part.close();
    const SheetRead read = XlsxSheetReader::readUnpacked(folder, {});
    EXPECT_FALSE(read.loaded);
    ASSERT_TRUE(read.dictionary);
    expectCells(*read.dictionary, { { "sheetCount", u"1"_s }, { "cell:1_A1", u"kept"_s } });
}
