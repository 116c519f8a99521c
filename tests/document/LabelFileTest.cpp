/*
 * Exercises label files from both ends: XML is written to disk, read back through KsLabel, and the
 * values, the saved bytes or the refusal are compared. Many cases go through open, which wraps a
 * fragment of children in a root element, writes it and returns the label read from it, null when
 * the file is refused. The default path is shared, so one open overwrites the file of the one
 * before. The later cases build a label in memory and check its saving, its file removal and its
 * print records.
 */
#include "LabelFixtures.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "document/elements/KsBarcode.h"
#include "document/elements/KsLine.h"
#include "document/elements/KsLogo.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include "support/KsDecimalCommaLocale.h"
#include "support/KsTest.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives empty bytes, so a missing file and an empty one look the same
// to the caller.
QByteArray readBytes(const QString &path)
{
    QFile file(Qx::fullDocumentPath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed assertion returns from this helper only. The calling test goes on and may then read
// whatever an earlier case left at the path.
void writeText(const QString &path, const QString &text)
{
    // The arguments change places here: Qx::writeToFilePath takes the text first and the path
    // second.
    ASSERT_TRUE(Qx::writeToFilePath(text, path));
}

// A label file of one root with the given children, in the form a user's older app may have written.
QString labelWith(const QString &children, const QString &version = u"1.2"_s)
{
    // A null version, which the darkness cases pass as QString(), leaves the attribute out
    // altogether, so the root looks like one written before versions were stored.
    const QString attribute = version.isNull() ? QString() : u" version=\""_s + version + u'"';
    return u"<?xml version=\"1.0\"?>\n<Ovrin"_s + attribute + u">"_s + children + u"</Ovrin>"_s;
}

// Returns null for a refused file, which the refusal cases test for. Callers that dereference the
// result at once rely on their fragment being accepted.
std::unique_ptr<KsLabel> open(
    const QString &children, const QString &version = u"1.2"_s, const QString &path = u"Local/L.kslb"_s)
{
    writeText(path, labelWith(children, version));
    return KsLabel::initWithPath(path);
}

// Takes the first match in the order of elements(), or null when there is none. The element
// belongs to the label, so the pointer is good only while that label lives. Table cells are
// reached through their table, not from here.
template<class T> T *firstElement(const KsLabel &label)
{
    for (KsPrintedObject *element : label.elements()) {
        if (auto *found = qobject_cast<T *>(element))
            return found;
    }
    return nullptr;
}

// Does no set-up or clean-up, so a case has to write the files it reads and cannot count on an
// empty folder.
class LabelFile : public ::testing::Test
{
};

// One full round trip: read the fixture text, save over it, compare, then read the saved file
// again. Two tests share it, so the same bytes are demanded under the default locale and under a
// decimal comma.
void expectSavesAsWritten()
{
    writeText(u"Local/L.kslb"_s, LabelFixtures::everyKind());
    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(u"Local/L.kslb"_s);
    ASSERT_TRUE(label);
    ASSERT_TRUE(label->saveInfoByCreatingFile());
    const QByteArray saved = readBytes(u"Local/L.kslb"_s);
    EXPECT_EQ(QString::fromUtf8(saved), LabelFixtures::everyKind());
    // QString::fromUtf8 drops a leading UTF-8 byte order mark, so the comparison above would pass
    // with one in the file. Only the raw bytes show it.
    EXPECT_FALSE(saved.startsWith("\xEF\xBB\xBF"));

    std::unique_ptr<KsLabel> again = KsLabel::initWithPath(u"Local/L.kslb"_s);
    ASSERT_TRUE(again);
    // The second reading must produce the very bytes it came from, so opening and saving
    // repeatedly does not make the file drift.
    EXPECT_EQ(again->info().toUtf8(), saved);
}

} // namespace

TEST_F(LabelFile, EveryKindAndUnknownChildrenSaveAsTheyWereWritten)
{
    expectSavesAsWritten();
}

TEST_F(LabelFile, SavesTheSameBytesUnderADecimalComma)
{
    // Needs a name to live until the end of the test; a temporary would be gone before the round
    // trip. A length such as 12.5 must not be written as 12,5 here.
    KsTest::DecimalCommaLocale comma;
    expectSavesAsWritten();
}

TEST_F(LabelFile, ReadsTheValuesOfEveryKind)
{
    writeText(u"Local/L.kslb"_s, LabelFixtures::everyKind());
    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(u"Local/L.kslb"_s);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->labelName(), u"Price & <tag> \"A's\""_s);
    EXPECT_EQ(label->printDarkness(), 8u);
    EXPECT_EQ(label->printSpeed(), 0u);
    EXPECT_EQ(label->currentPageNumber(), 3);
    EXPECT_DOUBLE_EQ(label->printX(), 10);
    EXPECT_DOUBLE_EQ(label->printWidth(), 40);
    EXPECT_EQ(label->elements().size(), 10);
    // One child more than elements() reports: children() also holds what is not a printed element,
    // so the two lists cannot be indexed alike.
    EXPECT_EQ(label->children().size(), 11u);

    const KsText *text = firstElement<KsText>(*label);
    ASSERT_TRUE(text);
    EXPECT_EQ(uint(text->classType()), 0x3Eu);
    EXPECT_EQ(text->orientation(), 90);
    EXPECT_EQ(text->rect(), KsRect::rectWithX(12.5, 3, 20, 4.5));
    EXPECT_EQ(text->fontStyle(), 5u);

    const KsBarcode *barcode = firstElement<KsBarcode>(*label);
    ASSERT_TRUE(barcode);
    EXPECT_EQ(barcode->encodeMode(), Qx::EncodeMode::Code39);
    EXPECT_EQ(barcode->textFlag(), 2u);
    EXPECT_TRUE(barcode->isHideStartAndStop());

    const KsLine *line = firstElement<KsLine>(*label);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->rect(), KsRect::rectWithX(5, 25, 40, 0.5));

    const KsTable *table = firstElement<KsTable>(*label);
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->cellWithRow(2, 2));
    EXPECT_EQ(table->cellWithRow(2, 2)->content(), u"9.90"_s);
    // A cell hangs below its table, yet it has to know both the label and the table it belongs to
    // after reading.
    EXPECT_EQ(table->cellWithRow(2, 2)->label(), label.get());
    EXPECT_EQ(table->cellWithRow(2, 2)->parentTable(), table);
}

TEST_F(LabelFile, ANewLabelWritesEmptyListsAndLeavesOutEmptyTexts)
{
    KsLabel label(u""_s, 40, 30, 2, 0);
    const QString text = label.info();
    // The match includes indentation and CRLF line ends. An empty list keeps both of its tags, on
    // separate lines, while an empty name or background loses its whole element.
    EXPECT_TRUE(text.contains(u"    <Page>\r\n    </Page>\r\n    <PrintDataRecords>\r\n    </PrintDataRecords>\r\n"_s));
    EXPECT_FALSE(text.contains(u"labelName"_s));
    EXPECT_FALSE(text.contains(u"<background>"_s));
    // 255 is the stored form that reads back as level 0, as the darkness cases below show.
    EXPECT_TRUE(text.contains(u"<printDarkness>255</printDarkness>"_s));
    EXPECT_TRUE(text.startsWith(
        u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<Ovrin version=\"1.2\">\r\n"_s));
}

// A scanned group separator in a content would make the saved file unreadable.
TEST_F(LabelFile, ForbiddenControlCharactersAreSavedAsReplacementCharacters)
{
    KsLabel label(u"GS1"_s, 40, 30, 2, 0);
    auto text = std::make_unique<KsText>();
    text->setContent(u"(01)123\u001D(10)AB\r\nline"_s);
    // cppcheck-suppress accessMoved ; the move into the label is the last use of text
    label.addChild(std::move(text))->setIsCreated(true);
    ASSERT_TRUE(label.saveInfoByCreatingFile());

    // The label was never given a folder or file name by the test, so it is asked for the path it
    // saved under.
    std::unique_ptr<KsLabel> again = KsLabel::initWithPath(label.labelPath());
    ASSERT_TRUE(again);
    const KsText *read = firstElement<KsText>(*again);
    ASSERT_TRUE(read);
    // Two things differ from what was set: U+001D comes back as U+FFFD, and the CR LF pair as a
    // single LF, because an XML parser normalises line ends.
    EXPECT_EQ(read->content(), u"(01)123\uFFFD(10)AB\nline"_s);
}

TEST_F(LabelFile, AFailedSaveIsReportedAndKeepsThePendingSave)
{
    // A plain file now holds the name Blocked, so no folder can be created there and the save
    // below it has to fail.
    ASSERT_TRUE(Qx::writeToFilePath(u"not a folder"_s, u"Blocked"_s));
    KsLabel label(u"L"_s, 40, 30, 2, 0);
    label.setFileDire(u"Blocked"_s);
    label.setNeedSave(true);
    EXPECT_FALSE(label.saveInfoByCreatingFile());
    EXPECT_TRUE(label.needSave());

    // The same label is saved again in a usable folder. The pending flag clears only with this
    // success; had the failure cleared it, the edits would have looked saved.
    label.setFileDire(u"Local"_s);
    EXPECT_TRUE(label.saveInfoByCreatingFile());
    EXPECT_FALSE(label.needSave());
}

TEST_F(LabelFile, MissingOrBrokenFilesGiveNoLabel)
{
    EXPECT_FALSE(KsLabel::initWithPath(u"Local/none.kslb"_s));
    // The root element is never closed, so the text is not well-formed XML.
    writeText(u"Local/broken.kslb"_s, u"<Ovrin><labelName>x</labelName>"_s);
    EXPECT_FALSE(KsLabel::initWithPath(u"Local/broken.kslb"_s));
}

// Values that would drive loops and allocations without end refuse the file.
TEST_F(LabelFile, ValuesBeyondAnyLabelRefuseTheFile)
{
    // One bad value per entry, so a refusal can only come from that value. The last one sits in a
    // table cell, which shows that the range checks also reach nested elements.
    const QStringList refused {
        u"<Page><Table><rows>1000000</rows></Table></Page>"_s,
        u"<Page><Table><col>-5</col></Table></Page>"_s,
        u"<labelWidth>1e30</labelWidth>"_s,
        u"<Page><Text><x>99999999</x></Text></Page>"_s,
        u"<Page><Qrcode><zoneSize>2000000000</zoneSize></Qrcode></Page>"_s,
        u"<Page><Barcode><degreeLength>100000</degreeLength></Barcode></Page>"_s,
        u"<Page><Table><Cells><Text><fontHeight>1e9</fontHeight></Text></Cells></Table></Page>"_s,
    };
    for (const QString &children : refused)
        EXPECT_FALSE(open(children)) << children.toStdString();
    // A table of 100 by 100, or 10,000 cells, must still open, so the limits may not be tightened
    // below that.
    EXPECT_TRUE(open(u"<Page><Table><rows>100</rows><cols>100</cols></Table></Page>"_s));
}

TEST_F(LabelFile, AbsentRootChildrenTakeTheirDefaults)
{
    std::unique_ptr<KsLabel> label = open({});
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->labelWidth(), 40);
    EXPECT_DOUBLE_EQ(label->labelHeight(), 30);
    EXPECT_EQ(label->gapType(), 2u);
    EXPECT_DOUBLE_EQ(label->gapLength(), 3);
    EXPECT_EQ(label->printDarkness(), 1u);
    EXPECT_EQ(label->dataSheet(), 0);
    EXPECT_EQ(label->currentPageNumber(), 1);
    EXPECT_TRUE(label->labelName().isNull());
    EXPECT_EQ(label->version(), u"1.2"_s);
    // The file name and folder come from the path Local/L.kslb; nothing in the file states them.
    EXPECT_EQ(label->fileName(), u"L"_s);
    EXPECT_EQ(label->fileDire(), u"Local"_s);
    // A present text that holds no number is 0, not the default.
    EXPECT_DOUBLE_EQ(open(u"<labelWidth>abc</labelWidth>"_s)->labelWidth(), 0);
}

// With a version of 1.0 or 1.2, stored 0 is level 1 and stored 14 is level 15, while 15, -3 and
// 255 fall outside and give 0. Without a version the stored number is the level itself, so 5 stays
// 5.
TEST_F(LabelFile, DarknessAndSpeedAreStoredOneBelowTheLevel)
{
    struct Case
    {
        QString version;
        QString stored;
        uint level;
    };
    const QList<Case> cases {
        { u"1.2"_s, u"255"_s, 0 },
        { u"1.2"_s, u"0"_s, 1 },
        { u"1.0"_s, u"14"_s, 15 },
        { u"1.2"_s, u"15"_s, 0 },
        { u"1.2"_s, u"-3"_s, 0 },
        { QString(), u"5"_s, 5 },
        { u"0.9"_s, u"255"_s, 0 },
    };
    for (const Case &c : cases) {
        std::unique_ptr<KsLabel> label = open(u"<printDarkness>"_s + c.stored + u"</printDarkness>"_s, c.version);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->printDarkness(), c.level) << c.version.toStdString() << " " << c.stored.toStdString();
    }
    // Speed is shifted in the same way but ends sooner: stored 4 is level 5, and stored 5 is
    // already out of range and gives 0.
    EXPECT_EQ(open(u"<printSpeed>4</printSpeed>"_s)->printSpeed(), 5u);
    EXPECT_EQ(open(u"<printSpeed>5</printSpeed>"_s)->printSpeed(), 0u);
}

TEST_F(LabelFile, AliasesCountOnlyUntilTheirTagIsMet)
{
    // The tag printDarkness wins over printStrength in either order: 3 is stored, so the level is
    // 4 both times.
    EXPECT_EQ(open(u"<printDarkness>3</printDarkness><printStrength>9</printStrength>"_s)->printDarkness(), 4u);
    EXPECT_EQ(open(u"<printStrength>9</printStrength><printDarkness>3</printDarkness>"_s)->printDarkness(), 4u);
    // When only the alias appears, its first occurrence counts: 9 gives level 10 and the later 2
    // is ignored.
    EXPECT_EQ(open(u"<printStrength>9</printStrength><printStrength>2</printStrength>"_s)->printDarkness(), 10u);
    EXPECT_EQ(open(u"<currentPageNumber>7</currentPageNumber><currPageNo>2</currPageNo>"_s)->currentPageNumber(), 2);
    EXPECT_EQ(open(u"<Page><Table><row>4</row></Table></Page>"_s)->elements().size(), 1);
    // The label from open is a temporary that lives to the end of the whole expression, so the
    // table is still there when rows() is called.
    EXPECT_EQ(
        firstElement<KsTable>(*open(u"<Page><Table><row>4</row><rows>2</rows><col>5</col></Table></Page>"_s))->rows(),
        2);
    EXPECT_EQ(firstElement<KsTable>(*open(u"<Page><Table><col>5</col></Table></Page>"_s))->cols(), 5);
}

TEST_F(LabelFile, ASheetNeedsADataFile)
{
    // With a data file, a sheet that is absent or below 1 becomes 1. Without one the stored 2 is
    // dropped and the sheet is 0.
    EXPECT_EQ(open(u"<dataFile>a.csv</dataFile><dataSheet>2</dataSheet>"_s)->dataSheet(), 2);
    EXPECT_EQ(open(u"<dataFile>a.csv</dataFile><dataSheet>-4</dataSheet>"_s)->dataSheet(), 1);
    EXPECT_EQ(open(u"<dataFile>a.csv</dataFile>"_s)->dataSheet(), 1);
    EXPECT_EQ(open(u"<dataSheet>2</dataSheet>"_s)->dataSheet(), 0);
}

// The whole file name is the prefix of a label's files, points and all.
TEST_F(LabelFile, FilesOfTheLabelTakeItsWholeFileName)
{
    EXPECT_EQ(open(u"<background>abc.png</background>"_s, u"1.2"_s, u"Local/X.kslb"_s)->background(), u"X.png"_s);
    EXPECT_EQ(open(u"<background>X.2.jpg</background>"_s, u"1.2"_s, u"Local/X.kslb"_s)->background(), u"X.2.jpg"_s);
    EXPECT_EQ(
        open(u"<background>a.b.1.png</background>"_s, u"1.2"_s, u"Local/a.b.kslb"_s)->background(), u"a.b.1.png"_s);
    // Only the prefix is exchanged: old.1.png keeps its number and extension and becomes
    // a.b.1.png. Cutting the label name at its first point would give a.1.png.
    EXPECT_EQ(
        open(u"<background>old.1.png</background>"_s, u"1.2"_s, u"Local/a.b.kslb"_s)->background(), u"a.b.1.png"_s);
    // Kept in a variable because the logo pointer is used over several statements and dies with
    // the label.
    const std::unique_ptr<KsLabel> label
        = open(u"<Page><Logo><content>abc.1.png</content><colorMode>3</colorMode></Logo></Page>"_s, u"1.2"_s,
            u"Local/X.kslb"_s);
    ASSERT_TRUE(label);
    const KsLogo *logo = firstElement<KsLogo>(*label);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->content(), u"X.1.png"_s);
    EXPECT_EQ(logo->colorMode(), 0u);
}

TEST_F(LabelFile, RemovingALabelDeletesOnlyItsOwnFiles)
{
    const QStringList own { u"12.kslb"_s, u"12.png"_s, u"12.1.jpg"_s, u"12.data"_s };
    // Near misses of the name 12. Matching the bare prefix would also delete 123.kslb and 12x.png,
    // and matching "12." would take the files of a label named 12.b.
    const QStringList others { u"123.kslb"_s, u"12.b.kslb"_s, u"12.b.png"_s, u"12x.png"_s };
    for (const QString &name : own + others)
        writeText(u"Remove/"_s + name, u"x"_s);
    KsLabel label(u"L"_s, 40, 30, 2, 0);
    label.setFileDire(u"Remove"_s);
    label.setFileName(u"12"_s);
    label.removeUsingFiles();
    for (const QString &name : own)
        EXPECT_FALSE(Qx::isExistFile(u"Remove/"_s + name)) << name.toStdString();
    for (const QString &name : others)
        EXPECT_TRUE(Qx::isExistFile(u"Remove/"_s + name)) << name.toStdString();
}

// A row printed again writes its new date, though the one before was already written once.
TEST_F(LabelFile, ARecordWritesTheDateOfItsLastPrint)
{
    KsLabel label(u"L"_s, 40, 30, 2, 0);
    label.setFileDire(u"Local"_s);
    const QDateTime first(QDate(2026, 3, 4), QTime(5, 6, 7));
    label.recordPrint(3, first);
    EXPECT_TRUE(label.info().contains(u"<lastPrintDate>2026-03-04 05:06:07.000</lastPrintDate>"_s));
    // Moves both parts of the stamp, from 05:06:07 on the 4th to 05:07:07 on the 5th. The info()
    // call above matters, since it makes the record be written once before it changes.
    label.recordPrint(3, first.addDays(1).addSecs(60));
    const QString text = label.info();
    EXPECT_TRUE(text.contains(u"<lastPrintDate>2026-03-05 05:07:07.000</lastPrintDate>"_s)) << qPrintable(text);
    // Printing row 3 twice raises the count of its record to 2.
    EXPECT_TRUE(text.contains(u"<printCount>2</printCount>"_s)) << qPrintable(text);
}
