/*
 * Pages a label in one of two ways: by the rows of a bound data sheet or, without a data file, by
 * the number in one serial element. Binding or loading fills the reader, checkMaxPage() then
 * settles the page count and the current page, and jumpToPage() rewrites contents for the target
 * page, saves when no user edit is pending and redraws. Whether m_dataFile is empty decides the
 * way, so it has to be set before pages are counted. The ByUndo variants gather their property
 * changes in one undo step and do not save here.
 */
#include "document/label/KsDatabaseLabel.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxUndo.h"
#include "base/spreadsheet/QxExcel.h"
#include "document/elements/KsContentObject.h"
#include "document/elements/KsTable.h"
#include "document/file/LabelFiles.h"

#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPages, "kesto.pages")

// A serial label may start at 0, so that a run from 000 prints 000 first; a data label's first row is 1.
constexpr int lowestSerialPage = 0;
constexpr int lowestDataPage = 1;

// A save the user did not ask for, after a page move or a new data file: a failure (a full disk, say) is
// told, and the file on disk keeps what it held.
bool saveForUser(KsDatabaseLabel &label, const QString &after)
{
    if (label.saveInfoByExistingFile())
        return true;
    qCWarning(lcPages).noquote() << u"%1后标签无法保存：%2"_s.arg(after, label.labelPath());
    QxProgress::showError(QxLanguage::stringForKey(u"标签保存失败！"_s, u"KsCommon"_s));
    return false;
}

bool isSerial(const KsContentObject &element)
{
    return element.contentType() == KsContentObject::contentSerial;
}

bool isColumn(const KsContentObject &element)
{
    return element.contentType() == KsContentObject::contentColumn;
}

// The serial number of the content, or nothing when it holds no ASCII digit.
std::optional<qint64> serialValue(const KsContentObject &element)
{
    const QString number = element.numberStrValue(nullptr, nullptr);
    if (number.isNull())
        return std::nullopt;
    return number.toLongLong();
}

// The content with its serial number replaced by the value, padded with "0" to the width.
QString withSerialValue(const KsContentObject &element, qint64 value, int width)
{
    QString head;
    QString footer;
    (void)element.numberStrValue(&head, &footer);
    // 7 at width 3 gives 007, and 1000 at width 3 stays 1000, as padding never cuts.
    return head + QString::number(value).rightJustified(width, u'0') + footer;
}

int serialDigits(const KsContentObject &element)
{
    return int(element.numberStrValue(nullptr, nullptr).size());
}

// The value moved by steps of the element's own step, unless that would make it negative.
qint64 steppedValue(const KsContentObject &element, qint64 value, qint64 steps)
{
    const qint64 moved = value + qint64(element.degreeOffset()) * steps;
    // Value 3 with a step of 5 moved by -1 would be -2, so it stays 3.
    return moved >= 0 ? moved : value;
}

int clampedPage(qint64 page)
{
    return int(std::clamp<qint64>(page, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool canPageSerial(const KsContentObject &element)
{
    return isSerial(element) && element.canAutoDegree();
}

} // namespace

KsDatabaseLabel::KsDatabaseLabel() = default;
KsDatabaseLabel::~KsDatabaseLabel() = default;

void KsDatabaseLabel::setDataFile(const QString &file)
{
    m_dataFile = file;
    changed(u"dataFile"_s);
}

void KsDatabaseLabel::setDataSheet(int sheet)
{
    m_dataSheet = sheet;
    changed(u"dataSheet"_s);
}

void KsDatabaseLabel::setIsRepeatRemind(bool remind)
{
    m_isRepeatRemind = remind;
    changed(u"isRepeatRemind"_s);
}

bool KsDatabaseLabel::saveInfoByCreatingFile()
{
    const bool saved = KsChildrenLabel::saveInfoByCreatingFile();
    if (saved)
        m_needSave = false;
    return saved;
}

void KsDatabaseLabel::recordPrint(int row, const QDateTime &printed)
{
    std::unique_ptr<KsPrintDataHistory> &history = m_printDataHistories[row];
    if (!history) {
        history = std::make_unique<KsPrintDataHistory>();
        history->setPrintRow(row);
    }
    history->setPrintCount(history->printCount() + 1);
    history->setLastPrintDate(printed);
}

bool KsDatabaseLabel::saveInfoByExistingFile()
{
    const bool saved = KsChildrenLabel::saveInfoByExistingFile();
    if (saved)
        m_needSave = false;
    return saved;
}

void KsDatabaseLabel::registerClassType()
{
    KsChildrenLabel::registerClassType();
    m_maxPageNumber = std::max(1, m_maxPageNumber);
    m_currentPageNumber = std::max(1, m_currentPageNumber);
    m_needShowJumping = true;
}

void KsDatabaseLabel::didChangedMaxPageHandler(Completion maxPageChanged, Completion currentPageChanged)
{
    m_didChangedMaxPageBlock = std::move(maxPageChanged);
    m_didChangedCurrentPageBlock = std::move(currentPageChanged);
}

void KsDatabaseLabel::runMaxPageHandler()
{
    // The handler is called through a copy, so one that installs new handlers while it runs does
    // not destroy itself. The signal goes out with or without a handler.
    if (const Completion handler = m_didChangedMaxPageBlock)
        handler();
    Q_EMIT maxPageCounted();
}

bool KsDatabaseLabel::isSerialMode() const
{
    return m_dataFile.isEmpty() && m_pageObject;
}

// A QR code pages before a barcode, and both before any text, wherever they stand in the list.
KsContentObject *KsDatabaseLabel::choosePageObject() const
{
    // QR codes and barcodes are sought among the label's own elements, while text is sought among
    // contentChildren(), which includes table cells.
    const QList<KsPrintedObject *> all = createdElements();
    for (const KsClassType kind : { KsClassType::QRCode, KsClassType::Barcode }) {
        for (KsPrintedObject *element : all) {
            auto *content = qobject_cast<KsContentObject *>(element);
            if (content && content->hasClassType(kind) && canPageSerial(*content))
                return content;
        }
    }
    for (KsContentObject *content : contentChildren()) {
        if (content->hasClassType(KsClassType::Text) && canPageSerial(*content))
            return content;
    }
    return nullptr;
}

KsContentObject *KsDatabaseLabel::firstNumberedSerial() const
{
    // Takes list order, without the preference by kind or the canAutoDegree() test of
    // choosePageObject(), so it can be another element than m_pageObject.
    for (KsContentObject *content : contentChildren()) {
        if (isSerial(*content) && serialValue(*content))
            return content;
    }
    return nullptr;
}

void KsDatabaseLabel::checkMaxPage()
{
    if (!m_dataFile.isEmpty()) {
        checkMaxPageWithSheet(m_dataSheet);
        return;
    }
    m_pageObject = choosePageObject();
    if (!m_pageObject) {
        m_maxPageNumber = 1;
        runMaxPageHandler();
        return;
    }
    const std::optional<qint64> value = serialValue(*m_pageObject);
    // Without a number the page count and the current page stay as they were and no handler runs.
    if (!value)
        return;
    m_pageNumberIndex = serialDigits(*m_pageObject);
    m_maxPageNumber = maxSerialPage;
    // A serial's page number is its value itself: a serial that reads 25 puts the label on page
    // 25.
    m_currentPageNumber = clampedPage(*value);
    runMaxPageHandler();
}

void KsDatabaseLabel::checkMaxPageWithSheet(int sheet)
{
    const int rows = m_excel ? m_excel->rowCountWithSheetIndex(sheet) : 0;
    // One row of the sheet is not a page: 11 rows make 10 pages, and no reader or an empty sheet
    // still makes 1.
    m_maxPageNumber = std::max(1, rows - 1);
    m_currentPageNumber = std::clamp(m_currentPageNumber, lowestDataPage, m_maxPageNumber);
    runMaxPageHandler();
}

bool KsDatabaseLabel::canPrevPage() const
{
    if (!m_dataFile.isEmpty())
        return m_currentPageNumber > lowestDataPage;
    const KsContentObject *serial = firstNumberedSerial();
    if (!serial)
        return false;
    const qint64 value = *serialValue(*serial);
    // A serial that counts down goes back by rising: at value 0 with step -1 there is a previous
    // page and no next one.
    return serial->degreeOffset() > 0 ? value > lowestSerialPage : value < maxSerialPage;
}

bool KsDatabaseLabel::canNextPage() const
{
    if (!m_dataFile.isEmpty())
        return m_currentPageNumber < m_maxPageNumber;
    const KsContentObject *serial = firstNumberedSerial();
    if (!serial)
        return false;
    const qint64 value = *serialValue(*serial);
    return serial->degreeOffset() > 0 ? value < maxSerialPage : value > lowestSerialPage;
}

void KsDatabaseLabel::prevPage()
{
    if (!canPrevPage())
        return;
    // For a serial the page is the value, so a step of 5 leads from 10 back to 5 and a step of -5
    // to 15.
    if (!m_dataFile.isEmpty())
        jumpToPage(m_currentPageNumber - 1, {});
    else if (m_pageObject)
        jumpToPage(clampedPage(serialValue(*m_pageObject).value_or(0) - m_pageObject->degreeOffset()), {});
}

void KsDatabaseLabel::nextPage()
{
    if (!canNextPage())
        return;
    if (!m_dataFile.isEmpty())
        jumpToPage(m_currentPageNumber + 1, {});
    else if (m_pageObject)
        jumpToPage(clampedPage(serialValue(*m_pageObject).value_or(0) + m_pageObject->degreeOffset()), {});
}

void KsDatabaseLabel::jumpToPage(int page, Completion completion)
{
    if (m_maxPageNumber <= 1 && m_dataFile.isEmpty()) {
        // The print job's closing step comes as this completion, and runs also when there is no page to
        // move to.
        if (completion)
            completion();
        return;
    }
    const int lowest = isSerialMode() ? lowestSerialPage : lowestDataPage;
    // The upper bound is raised to the lower one where needed, since std::clamp needs its bounds
    // in order.
    const int target = std::clamp(page, lowest, std::max(lowest, m_maxPageNumber));
    // Staying on the same page only redraws, except on page 1, whose contents are written again.
    if (target == m_currentPageNumber && target != 1) {
        finishPageMove(std::move(completion));
        return;
    }
    const qint64 move = qint64(target) - m_currentPageNumber;
    // The contents of a page are no edit of the user's.
    const bool hadEdits = m_needSave;
    // Raised only while contents are rewritten, and lowered before the handler, the save and the
    // redraw.
    m_isJumpingPage = true;
    if (!m_dataFile.isEmpty())
        rewriteDataPage(target, move);
    else if (m_pageObject)
        rewriteSerialPage(target, move);
    m_currentPageNumber = target;
    m_isJumpingPage = false;
    // Any edit mark that the rewriting left is replaced by the one from before the move.
    m_needSave = hadEdits;
    if (const Completion handler = m_didChangedCurrentPageBlock)
        handler();
    // With edits pending nothing is saved, since the save would write them without the user
    // asking.
    if (!m_needSave)
        static_cast<void>(saveForUser(*this, u"翻页"_s));
    finishPageMove(std::move(completion));
}

void KsDatabaseLabel::finishPageMove(Completion completion)
{
    // Without a screen nothing draws, so nothing would run the completion.
    if (m_needShowJumping && labelHost())
        reloadDraw(std::move(completion));
    else if (completion)
        completion();
}

void KsDatabaseLabel::rewriteDataPage(int target, qint64 move)
{
    for (KsContentObject *content : contentChildren()) {
        if (isColumn(*content)) {
            content->setContent(cellText(*content, m_dataSheet, target));
        } else if (const std::optional<qint64> value = isSerial(*content) ? serialValue(*content) : std::nullopt) {
            // From page 3 to 5 a serial at 10 with step 2 goes to 14, padded to the digit count it
            // had.
            content->setContent(
                withSerialValue(*content, steppedValue(*content, *value, move), serialDigits(*content)));
        }
    }
}

// A move by whole steps of the paging element steps every serial by as many of its own steps; any other
// move only sets the paging element to the page.
void KsDatabaseLabel::rewriteSerialPage(int target, qint64 move)
{
    const qint64 step = m_pageObject->degreeOffset();
    // The zero test comes first because % by 0 is undefined. With step 5, a move from 10 to 20 is
    // two steps and takes another serial of step 1 from 3 to 5; a move from 10 to 12 is no whole
    // step and sets the paging element alone.
    if (step == 0 ? move != 0 : move % step != 0) {
        m_pageObject->setContent(withSerialValue(*m_pageObject, target, serialDigits(*m_pageObject)));
        return;
    }
    const qint64 steps = step == 0 ? 0 : move / step;
    for (KsContentObject *content : contentChildren()) {
        if (const std::optional<qint64> value = isSerial(*content) ? serialValue(*content) : std::nullopt)
            content->setContent(
                withSerialValue(*content, steppedValue(*content, *value, steps), content->degreeLength()));
    }
}

QString KsDatabaseLabel::cellText(const KsContentObject &element, int sheet, int page) const
{
    if (!m_excel)
        return {};
    // Page 1 reads row 2, in line with the count, which leaves out one row.
    return m_excel->stringWithSheetIndex(sheet, element.dataColumn(), page + 1);
}

void KsDatabaseLabel::fillDataColumns(int sheet, int page)
{
    for (KsContentObject *content : contentChildren()) {
        if (isColumn(*content))
            content->setContent(cellText(*content, sheet, page));
    }
}

void KsDatabaseLabel::fillDataColumnsByUndo(int sheet, int page)
{
    for (KsContentObject *content : contentChildren()) {
        // The caller holds the undo step open; the entries land in it together with the file and
        // sheet.
        if (isColumn(*content))
            QxUndo::addUndoObject(content, cellText(*content, sheet, page), u"content"_s);
    }
}

std::optional<QString> KsDatabaseLabel::dataFilePath(const QString &name)
{
    const std::optional<QString> path = Ks::usingFilePath(Ks::dataFolder, name);
    if (!path) {
        qCWarning(lcPages).noquote() << u"数据文件名不可用：%1"_s.arg(name);
        return std::nullopt;
    }
    return Qx::fullDocumentPath(*path);
}

QxExcel &KsDatabaseLabel::madeExcel()
{
    if (!m_excel) {
        m_excel = std::make_unique<QxExcel>();
        m_excel->setImageBasePath(fileDire());
    }
    return *m_excel;
}

namespace {

// Labels that bind the same file name share one read of it.
QString excelKey(const QString &path)
{
    // The name alone is enough for bound files, as dataFilePath() puts them all in one folder.
    return u"EXCEL"_s + Qx::fileNameWithExtension(path);
}

} // namespace

void KsDatabaseLabel::loadExcelFromPath(const QString &path, Completion completion)
{
    // The success flag is dropped: the completion does not learn of a failed load, and a page
    // count made in it follows from what the reader holds.
    madeExcel().loadExcelFromPath(path, excelKey(path), [completion = std::move(completion)](bool) {
        if (completion)
            completion();
    });
}

void KsDatabaseLabel::loadExcelFromPath(const QString &path)
{
    if (!madeExcel().loadExcelFromPath(path, excelKey(path)))
        qCWarning(lcPages).noquote() << u"数据文件无法读取：%1"_s.arg(path);
}

std::optional<QString> KsDatabaseLabel::boundFilePath() const
{
    // A sheet number of 0 or less stands for no sheet, so nothing is loaded even when a file name
    // is set.
    if (m_dataFile.isEmpty() || m_dataSheet <= 0)
        return std::nullopt;
    return dataFilePath(m_dataFile);
}

void KsDatabaseLabel::loadExcel(Completion completion)
{
    const std::optional<QString> path = boundFilePath();
    if (!path) {
        // A binding whose name cannot be read is one page, whatever a serial element counted while reading.
        if (!m_dataFile.isEmpty())
            checkMaxPage();
        if (completion)
            completion();
        return;
    }
    loadExcelFromPath(*path, [this, completion = std::move(completion)] {
        // Counted first, so that the completion sees the new page numbers.
        checkMaxPage();
        if (completion)
            completion();
    });
}

void KsDatabaseLabel::loadExcel()
{
    // Unlike the form with a completion, this one does not recount when there is no path to load.
    if (const std::optional<QString> path = boundFilePath()) {
        loadExcelFromPath(*path);
        checkMaxPage();
    }
}

QString KsDatabaseLabel::customDataFilePath() const
{
    return Qx::fullDocumentPath(Qx::pathAddComponent(fileDire(), fileName() + u".data"_s));
}

void KsDatabaseLabel::bindDataFile(const QString &file, SaveCompletion completion)
{
    // The old reader goes before the new name is set, so no cell of the old file can be read for
    // the new one.
    m_excel.reset();
    setDataFile(file);
    if (file.isEmpty()) {
        setDataSheet(0);
        checkMaxPage();
        for (KsContentObject *content : contentChildren()) {
            if (isColumn(*content))
                content->setContentType(KsContentObject::contentFixed);
        }
        // Unbinding does not save here and reports true.
        if (completion)
            completion(true);
        return;
    }
    auto bound = [this, completion = std::move(completion)] {
        // The order matters: the count reads the sheet number and brings the current page into
        // range, and the fill then reads that page.
        setDataSheet(1);
        checkMaxPage();
        fillDataColumns(m_dataSheet, m_currentPageNumber);
        const bool saved = saveForUser(*this, u"绑定数据文件"_s);
        if (completion)
            completion(saved);
    };
    // A refused name still binds: with no reader the label has one page and empty columns, and
    // goes on to the save.
    if (const std::optional<QString> path = dataFilePath(file))
        loadExcelFromPath(*path, std::move(bound));
    else
        bound();
}

void KsDatabaseLabel::bindDataFileByUndo(const QString &file, Completion completion)
{
    // Cleared directly, outside the undo step.
    m_printDataHistories.clear();
    if (file.isEmpty()) {
        QxUndo::begin();
        QxUndo::addUndoObject(this, file, u"dataFile"_s);
        QxUndo::addUndoObject(this, 0, u"dataSheet"_s);
        for (KsContentObject *content : contentChildren()) {
            if (isColumn(*content))
                QxUndo::addUndoObject(content, KsContentObject::contentFixed, u"contentType"_s);
        }
        QxUndo::end();
        if (completion)
            completion();
        return;
    }
    // The name is captured by value, because the reference may be gone when the load ends. The
    // step opens and closes inside the callback, so none stays open while the file is read.
    auto bound = [this, file, completion = std::move(completion)] {
        QxUndo::begin();
        QxUndo::addUndoObject(this, file, u"dataFile"_s);
        QxUndo::addUndoObject(this, 1, u"dataSheet"_s);
        QxUndo::addUndoObject(this, 1, u"currentPageNumber"_s);
        // Sheet and page are passed as numbers, so the texts do not depend on when the entries
        // above take effect.
        fillDataColumnsByUndo(1, 1);
        QxUndo::end();
        if (completion)
            completion();
    };
    // A new file gets a new reader, so that no load of the old one is still to come.
    m_excel.reset();
    if (const std::optional<QString> path = dataFilePath(file))
        loadExcelFromPath(*path, std::move(bound));
    else
        bound();
}

void KsDatabaseLabel::bindDataSheetByUndo(int sheet)
{
    QxUndo::begin();
    QxUndo::addUndoObject(this, sheet, u"dataSheet"_s);
    // Counted before the fill, since it clamps the page that the fill reads: page 8 on a sheet of
    // 4 rows becomes page 3.
    checkMaxPageWithSheet(sheet);
    fillDataColumnsByUndo(sheet, m_currentPageNumber);
    QxUndo::end();
}
