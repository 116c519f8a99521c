#include "BenchPrinting.h"

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using BenchTest::fileBytes;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// The example labels that ship in examples/, and what their first pages carry.
struct Example
{
    QString file;
    int pages;
    // The codes on each page, read by zbar; empty: not checked.
    QList<QStringList> codes;
};

const QString examples = QStringLiteral(KESTO_EXAMPLES_DIR);

// Puts the example where the app keeps labels, and the spreadsheets beside it where it keeps data files.
void install(const QString &file)
{
    ASSERT_TRUE(BenchTest::writeDocument(u"Local/"_s + file, fileBytes(examples + u'/' + file)));
    for (const QFileInfo &sheet : QDir(examples).entryInfoList({ u"*.csv"_s }, QDir::Files))
        ASSERT_TRUE(BenchTest::writeDocument(u"Data/"_s + sheet.fileName(), fileBytes(sheet.filePath())));
}

} // namespace

TEST(Examples, SaveToTheirOwnBytesAndPrintEveryPage)
{
    // The price tag's pages are the rows of prices.csv, whose last column is the EAN-13; the cable flag
    // counts on from A-0001 and carries its number twice, once turned for the other side of the cable.
    const Example table[] = {
        { u"price-tag.kslb"_s, 3, { { u"2010001012900"_s }, { u"2010002039807"_s }, { u"2010003008505"_s } } },
        { u"shipping-label.kslb"_s, 1, { { u"774120935806"_s, u"https://example.com/t/774120935806"_s } } },
        { u"cable-flag.kslb"_s, 2, { { u"A-0001"_s, u"A-0001"_s }, { u"A-0002"_s, u"A-0002"_s } } },
    };
    for (const Example &example : table) {
        SCOPED_TRACE(example.file.toStdString());
        install(example.file);
        const QByteArray bytes = fileBytes(examples + u'/' + example.file);
        ASSERT_FALSE(bytes.isEmpty());

        const BenchTest::BenchRun resaved = BenchTest::runBench({ u"resave"_s, u"Local/"_s + example.file });
        EXPECT_EQ(resaved.exitCode, 0) << resaved.errors.toStdString();
        EXPECT_EQ(resaved.output, bytes);

        const BenchTest::PrintedPages printed = BenchTest::printedPages(u"Local/"_s + example.file, example.pages);
        EXPECT_THAT(printed.problems, IsEmpty());
        ASSERT_EQ(printed.pages.size(), example.pages);
        for (int page = 0; page < example.pages; ++page) {
            SCOPED_TRACE(page);
            QStringList expected = example.codes.value(page);
            expected.sort();
            EXPECT_THAT(BenchTest::scannedCodes(printed.pages[page]), ElementsAreArray(expected));
        }
    }
}
