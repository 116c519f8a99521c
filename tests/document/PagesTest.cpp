/*
 * Drives labels through page moves, data bindings and undo, and checks the contents, page counts
 * and saved files that result. openLabel writes a label file from text and qrcode fragments, opens
 * it, loads its data and counts its pages; contentAt then reads an element back by index. Cases
 * that bind data first put a CSV file under Data. Without data, a serial element does the paging
 * and its number is the page number. A binding may complete in a later turn of the event loop, so
 * such cases wait for its completion before they check anything.
 */
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxUndo.h"
#include "document/elements/KsQRCode.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelHost.h"
#include "support/KsFileSizeLimit.h"
#include "support/KsProgressRecorder.h"
#include "support/KsTest.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// All labels here share this path, so opening a second one replaces the file beneath the first.
const QString labelPath = u"Local/L.kslb"_s;

// A text element of the file form with the content kind, step, length and data column.
QString text(const QString &content, int type, int step = 0, int length = 0, int column = 0)
{
    // Kind 1 steps as a serial and kind 2 takes a data column, counted from 1. The arg calls are
    // chained, each filling the lowest marker left, so a content holding something like %2 would
    // be filled in by a later call.
    return u"<Text><content>%1</content><contentType>%2</contentType><degreeOffset>%3</degreeOffset>"
           "<degreeLength>%4</degreeLength><dataColumn>%5</dataColumn></Text>"_s.arg(content)
               .arg(type)
               .arg(step)
               .arg(length)
               .arg(column);
}

// Steps by 1 unless told otherwise, whereas text defaults to a step of 0.
QString qrcode(const QString &content, int type, int step = 1)
{
    return u"<Qrcode><content>%1</content><contentType>%2</contentType><degreeOffset>%3</degreeOffset></Qrcode>"_s
        .arg(content)
        .arg(type)
        .arg(step);
}

// A label bound to the data file (none when empty) with the elements, written and opened as the editor does.
std::unique_ptr<KsLabel> openLabel(const QString &dataFile, const QString &elements)
{
    const QString binding
        = dataFile.isEmpty() ? QString() : u"<dataFile>%1</dataFile><dataSheet>1</dataSheet>"_s.arg(dataFile);
    const QString file = u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><labelName>L</labelName>"_s + binding
        + u"<Page>"_s + elements + u"</Page></Ovrin>"_s;
    // EXPECT is used because ASSERT can only return from a void function. A failure therefore
    // carries on, which is why the label is tested again before use.
    EXPECT_TRUE(Qx::writeToFilePath(file, labelPath));
    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(labelPath);
    EXPECT_TRUE(label);
    if (label) {
        // Data is loaded before the pages are counted, since a bound label has one page for each
        // data row.
        label->loadExcel();
        label->checkMaxPage();
    }
    return label;
}

// The index counts created elements in file order. The element must be a content object, because
// the cast is not checked.
QString contentAt(const KsLabel &label, int index)
{
    return qobject_cast<KsContentObject *>(label.createdElements().at(index))->content();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(Qx::fullDocumentPath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stock list: a title row and ten rows, "item1".."item10" in the first column.
void writeStock(const QString &name = u"stock.csv"_s)
{
    // The code is 1000 plus the row, so row 5 is "item5,1005". The title row is no page: eleven
    // lines make ten pages.
    QString csv = u"name,code\r\n"_s;
    for (int row = 1; row <= 10; ++row)
        csv += u"item%1,%2\r\n"_s.arg(row).arg(1000 + row);
    ASSERT_TRUE(Qx::writeToFilePath(csv, u"Data/"_s + name));
}

class Pages : public ::testing::Test
{
protected:
    // The undo history is static and outlives a test, so steps left by an earlier case are dropped
    // first.
    void SetUp() override { QxUndo::clean(); }
    // Undoes the language choice of the full disk case, so that later tests do not inherit it.
    void TearDown() override { QxLanguage::setPreferredLanguages({}); }
};

// A screen that draws later: the completions wait for its next drawing pass.
class LaterHost : public KsLabelHost
{
public:
    LabelEditMode editMode() const override { return LabelEditMode::Edit; }
    bool isMultiple() const override { return false; }
    // Only queues the completion, so a test can see that nothing has run until it calls draw().
    void reloadDraw(std::function<void()> completion) override { pending.push_back(std::move(completion)); }
    void draw()
    {
        // The list is emptied before any completion runs. One that asks for another redraw is thus
        // queued for the next pass instead of growing the list being walked. Empty completions are
        // skipped, since calling one would throw.
        for (auto &completion : std::exchange(pending, {}))
            if (completion)
                completion();
    }
    std::vector<std::function<void()>> pending;
};

} // namespace

TEST_F(Pages, EachDataRowIsOnePageAndMovesAreClamped)
{
    writeStock();
    // Page 4 lies three rows past page 1, so the serial with step 1 goes from A-009 to A-012 while
    // the column shows row 4.
    auto label = openLabel(u"stock.csv"_s, text(u"x"_s, 2, 0, 0, 1) + text(u"A-009"_s, 1, 1, 3));
    EXPECT_EQ(label->maxPageNumber(), 10);

    label->jumpToPage(4, {});
    EXPECT_EQ(contentAt(*label, 0), u"item4"_s);
    EXPECT_EQ(contentAt(*label, 1), u"A-012"_s);
    // The file remembers the page and its contents.
    auto reopened = KsLabel::initWithPath(labelPath);
    // No save was called in this test: the page move itself wrote the file.
    EXPECT_EQ(reopened->currentPageNumber(), 4);
    EXPECT_EQ(contentAt(*reopened, 1), u"A-012"_s);

    label->jumpToPage(99, {});
    EXPECT_EQ(label->currentPageNumber(), 10);
    EXPECT_EQ(contentAt(*label, 0), u"item10"_s);
    EXPECT_FALSE(label->canNextPage());
    // On the last page nextPage stays where it is instead of wrapping round to page 1.
    label->nextPage();
    EXPECT_EQ(label->currentPageNumber(), 10);

    label->jumpToPage(0, {});
    EXPECT_EQ(label->currentPageNumber(), 1);
    EXPECT_EQ(contentAt(*label, 0), u"item1"_s);
}

// The saves after a page move and after a new data file are the user's too: on a full disk the user is told,
// the file keeps what it held, and the binding reports that it was not saved.
TEST_F(Pages, AFullDiskAfterAMoveOrABindingIsToldAndKeepsTheFile)
{
    // The language is fixed because the message text is compared word for word below.
    QxLanguage::setPreferredLanguages({ u"en-GB"_s });
    writeStock();
    writeStock(u"other.csv"_s);
    auto label = openLabel(u"stock.csv"_s, text(u"x"_s, 2, 0, 0, 1));
    const QByteArray before = fileBytes(labelPath);
    const KsTest::ProgressRecorder progress;
    std::optional<bool> saved;
    // The result is cleared first, so that an answer from an earlier binding cannot end the wait.
    // The wait runs the event loop until the completion reports, and returns false if it times
    // out.
    const auto bind = [&label, &saved](const QString &file) {
        saved.reset();
        label->bindDataFile(file, [&saved](bool written) { saved = written; });
        return QTest::qWaitFor([&saved] { return saved.has_value(); });
    };
    {
        // Smaller than any label file.
        const KsTest::FileSizeLimit full(64);
        label->jumpToPage(3, {});
        // The move itself succeeds in memory although its save fails, so the label shows page 3
        // while the file still holds the old state.
        EXPECT_EQ(contentAt(*label, 0), u"item3"_s);
        EXPECT_EQ(progress.shown, QStringList { u"error: The label could not be saved!"_s });
        EXPECT_EQ(fileBytes(labelPath), before);

        ASSERT_TRUE(bind(u"other.csv"_s));
        // False speaks of the file only: the new binding is already in force in the label.
        EXPECT_FALSE(*saved);
        EXPECT_EQ(label->dataFile(), u"other.csv"_s);
    }
    // One message for the page move and one for the binding; neither failure is swallowed or told
    // twice.
    EXPECT_EQ(progress.shown.count(u"error: The label could not be saved!"_s), 2);
    EXPECT_EQ(fileBytes(labelPath), before);

    // With room again the same binding is written.
    ASSERT_TRUE(bind(u"other.csv"_s));
    EXPECT_TRUE(*saved);
    EXPECT_EQ(KsLabel::initWithPath(labelPath)->dataFile(), u"other.csv"_s);
}

TEST_F(Pages, UnsavedEditsKeepTheFileAsItWas)
{
    writeStock();
    auto label = openLabel(u"stock.csv"_s, text(u"x"_s, 2, 0, 0, 1));
    const QByteArray before = fileBytes(labelPath);
    // A page move saves when nothing is pending. With this flag set it must not, or edits the user
    // has not saved would reach the disk with it.
    label->setNeedSave(true);
    label->jumpToPage(3, {});
    EXPECT_EQ(contentAt(*label, 0), u"item3"_s);
    EXPECT_EQ(fileBytes(labelPath), before);
}

TEST_F(Pages, AnUnreadableBindingGivesOneBlankPage)
{
    // The second name would climb out of Data into a file that is there.
    ASSERT_TRUE(Qx::writeToFilePath(u"name\r\nsecret\r\nsecret\r\n"_s, u"Local/secret.csv"_s));
    // Has a title but no data rows, so it can be read yet gives nothing to page through.
    ASSERT_TRUE(Qx::writeToFilePath(u"name\r\n"_s, u"Data/titles.csv"_s));
    for (const QString &file : { u"titles.csv"_s, u"../Local/secret.csv"_s, u"missing.csv"_s }) {
        SCOPED_TRACE(file.toStdString());
        auto label = openLabel(file, text(u"kept"_s, 2, 0, 0, 1));
        EXPECT_EQ(label->maxPageNumber(), 1);
        label->jumpToPage(1, {});
        // The text stored in the label is not used as a fallback: a column without a row to read
        // is blank.
        EXPECT_EQ(contentAt(*label, 0), QString());
    }
}

TEST_F(Pages, SerialPagesStepEverySerialByWholeStepsOfThePagingOne)
{
    struct Case
    {
        int pagingStep;
        QString other;
    };
    // A move of 3 is three steps of 1; it is no whole number of steps of 2, so then only the paging one moves.
    for (const Case &c : { Case { 1, u"S-16"_s }, Case { 2, u"S-10"_s } }) {
        SCOPED_TRACE(c.pagingStep);
        auto label = openLabel({}, text(u"No.0099"_s, 1, c.pagingStep, 4) + text(u"S-10"_s, 1, 2, 2));
        // Without a data file the end is a fixed limit, not a row count.
        EXPECT_EQ(label->maxPageNumber(), KsDatabaseLabel::maxSerialPage);
        EXPECT_EQ(label->currentPageNumber(), 99);
        EXPECT_EQ(label->pageNumberIndex(), 4);
        // From 99 to 102 is a move of 3. With a paging step of 1 that is three steps, so the other
        // serial goes to 10 + 3 * 2 = 16. With a paging step of 2 it does not divide evenly, and
        // the other stays at 10.
        label->jumpToPage(102, {});
        EXPECT_EQ(contentAt(*label, 0), u"No.0102"_s);
        EXPECT_EQ(contentAt(*label, 1), c.other);
        EXPECT_EQ(label->currentPageNumber(), 102);
    }
}

TEST_F(Pages, AnOpenedLabelWithOneSerialPagesByIt)
{
    // Opened as the main screen does, without a recount of its own: reading counts the pages.
    const QString file = u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><currPageNo>7</currPageNo><Page>"_s
        + text(u"No.007"_s, 1, 1, 3) + u"</Page></Ovrin>"_s;
    ASSERT_TRUE(Qx::writeToFilePath(file, labelPath));
    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(labelPath);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->maxPageNumber(), KsDatabaseLabel::maxSerialPage);
    // value(0) gives null for an empty list where at(0) would be out of range, so a label read
    // without contents fails the comparison instead of stopping the run.
    EXPECT_EQ(label->pageObject(), label->contentChildren().value(0));
    EXPECT_TRUE(label->canNextPage());
    label->nextPage();
    EXPECT_EQ(contentAt(*label, 0), u"No.008"_s);

    // A serial cell of a table pages the same way.
    const QString table = u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><Page><Table><rows>1</rows><cols>1</cols>"
                          "<rowHeight>5.000</rowHeight><colWidth>8.000</colWidth><Cells>"_s
        + text(u"No.007"_s, 1, 1, 3) + u"</Cells></Table></Page></Ovrin>"_s;
    ASSERT_TRUE(Qx::writeToFilePath(table, labelPath));
    // The assignment destroys the previous label, and its elements with it.
    label = KsLabel::initWithPath(labelPath);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->maxPageNumber(), KsDatabaseLabel::maxSerialPage);
    EXPECT_TRUE(label->pageObject());

    // With a binding, the opener's load counts the rows instead; a name it cannot read gives one page.
    const QString bound = u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><dataFile>../x.csv</dataFile><Page>"_s
        + text(u"No.007"_s, 1, 1, 3) + u"</Page></Ovrin>"_s;
    ASSERT_TRUE(Qx::writeToFilePath(bound, labelPath));
    label = KsLabel::initWithPath(labelPath);
    ASSERT_TRUE(label);
    bool loaded = false;
    label->loadExcel([&loaded] { loaded = true; });
    // Checked without a wait: for a name that is refused, the completion has to run before
    // loadExcel returns.
    EXPECT_TRUE(loaded);
    // The binding decides even when it cannot be read; the label does not fall back to paging by
    // its serial.
    EXPECT_EQ(label->maxPageNumber(), 1);
    EXPECT_FALSE(label->canNextPage());
}

TEST_F(Pages, ASerialFromZeroPrintsZeroFirst)
{
    auto label = openLabel({}, text(u"000"_s, 1, 1, 3));
    QStringList printed;
    // Starts at the page the label opens on, which must be 0 for three values to come out. Data
    // pages clamp 0 to 1; doing so here would lose the 000.
    for (int page = label->currentPageNumber(); page < 3; ++page) {
        label->jumpToPage(page, {});
        printed << contentAt(*label, 0);
    }
    EXPECT_EQ(printed, (QStringList { u"000"_s, u"001"_s, u"002"_s }));
    EXPECT_TRUE(label->canPrevPage());
}

TEST_F(Pages, DataPagesStepSerialsIn64BitsAndNeverBelowZero)
{
    writeStock();
    auto label = openLabel(u"stock.csv"_s, text(u"5"_s, 1, 2000000000, 1) + text(u"3"_s, 1, -5, 1));
    label->jumpToPage(4, {});
    // Page 4 is three steps on: 5 + 3 * 2000000000 = 6000000005, too large for 32 bits. The other
    // serial would reach 3 - 15 = -12, so it keeps its 3.
    EXPECT_EQ(contentAt(*label, 0), u"6000000005"_s);
    EXPECT_EQ(contentAt(*label, 1), u"3"_s);
}

TEST_F(Pages, AQRCodePagesBeforeAnEarlierText)
{
    auto label = openLabel({}, text(u"T-5"_s, 1, 1, 1) + qrcode(u"Q-7"_s, 1));
    // The QR code comes second in the file but does the paging, so the label opens on its 7 and
    // not on the 5 of the text.
    EXPECT_EQ(label->pageObject(), label->createdElements().at(1));
    EXPECT_EQ(label->currentPageNumber(), 7);
}

TEST_F(Pages, EveryPageMoveRunsItsCompletionOnce)
{
    int runs = 0;
    auto count = [&runs] { ++runs; };

    auto single = openLabel({}, text(u"plain"_s, 0));
    // This label has neither data nor a serial, so there is no page 3 to go to, but a caller
    // waiting for the completion must still be answered.
    single->jumpToPage(3, count);
    EXPECT_EQ(runs, 1);

    // Shown: after the screen has drawn again; not shown while printing.
    writeStock();
    auto bound = openLabel(u"stock.csv"_s, text(u"x"_s, 2, 0, 0, 1));
    LaterHost host;
    bound->setLabelHost(&host);
    bound->jumpToPage(2, count);
    // Still 1, because the completion sits in the host until it draws.
    EXPECT_EQ(runs, 1);
    host.draw();
    EXPECT_EQ(runs, 2);
    // With showing switched off the completion no longer waits for the host: the count rises
    // without another draw().
    bound->setNeedShowJumping(false);
    bound->jumpToPage(3, count);
    EXPECT_EQ(runs, 3);
}

TEST_F(Pages, BindingByUndoFillsTheColumnsAndUndoingRestoresThem)
{
    writeStock();
    auto label = openLabel({}, text(u"typed"_s, 2, 0, 0, 2));
    bool done = false;
    label->bindDataFileByUndo(u"stock.csv"_s, [&done] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }));
    EXPECT_EQ(label->dataFile(), u"stock.csv"_s);
    EXPECT_EQ(label->dataSheet(), 1);
    EXPECT_EQ(label->maxPageNumber(), 10);
    EXPECT_EQ(contentAt(*label, 0), u"1001"_s);

    label->jumpToPage(5, {});
    // Ends the turn of the event loop, and with it the undo unit of the first binding. Otherwise
    // the undo below could take back both bindings at once.
    QCoreApplication::processEvents();
    done = false;
    // An empty name removes the binding. No file has to be read, so the completion is expected
    // before the call returns.
    label->bindDataFileByUndo({}, [&done] { done = true; });
    EXPECT_TRUE(done);
    auto *column = qobject_cast<KsContentObject *>(label->createdElements().at(0));
    EXPECT_EQ(column->contentType(), KsContentObject::contentFixed);
    // The column turns into fixed text holding what page 5 showed, 1005, not the word typed at
    // first.
    EXPECT_EQ(column->content(), u"1005"_s);
    EXPECT_EQ(label->maxPageNumber(), 1);

    // One undo brings back file, sheet and content kind together. The pointer taken before it
    // stays in use, so the element must be changed in place and not replaced.
    QxUndo::undo();
    EXPECT_EQ(label->dataFile(), u"stock.csv"_s);
    EXPECT_EQ(label->dataSheet(), 1);
    EXPECT_EQ(column->contentType(), KsContentObject::contentColumn);
}
