#pragma once

#include "document/elements/KsContentObject.h"
#include "document/label/KsChildrenLabel.h"
#include "document/label/KsPrintDataHistory.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QxExcel;

// The spreadsheet bound to the label (a file in Documents/Data and a 1-based sheet), the pages it makes, the
// current page, the print history of each data row, and whether settings changed since the last save.
//
// A label prints as one page, as one page per data row of the bound sheet (page p is sheet row p + 1, the
// first row holding the titles), or as a run of serial numbers, where the page is the value of the paging
// serial element. A page move rewrites the bound contents of the content elements for that page.
class KsDatabaseLabel : public KsChildrenLabel
{
    Q_OBJECT
    Q_PROPERTY(QString dataFile READ dataFile WRITE setDataFile)
    Q_PROPERTY(int dataSheet READ dataSheet WRITE setDataSheet)
    Q_PROPERTY(bool isRepeatRemind READ isRepeatRemind WRITE setIsRepeatRemind)
    // Not observed; a property so that choosing a data file can restore it on undo.
    Q_PROPERTY(int currentPageNumber READ currentPageNumber WRITE setCurrentPageNumber)

public:
    using Histories = std::map<int, std::unique_ptr<KsPrintDataHistory>>;
    using Completion = std::function<void()>;
    // Runs with false when the label file could not be written; the user has been told then.
    using SaveCompletion = std::function<void(bool saved)>;

    // The highest serial value, and so the page count of a serial label.
    static constexpr int maxSerialPage = 999999999;

    KsDatabaseLabel();
    ~KsDatabaseLabel() override;

    const QString &dataFile() const { return m_dataFile; }
    void setDataFile(const QString &file);
    // 0 none, else the 1-based sheet.
    int dataSheet() const { return m_dataSheet; }
    void setDataSheet(int sheet);
    bool isRepeatRemind() const { return m_isRepeatRemind; }
    void setIsRepeatRemind(bool remind);

    int currentPageNumber() const { return m_currentPageNumber; }
    void setCurrentPageNumber(int page) { m_currentPageNumber = page; }
    int maxPageNumber() const { return m_maxPageNumber; }
    void setMaxPageNumber(int count) { m_maxPageNumber = count; }
    // The digit count of the paging serial number, to which the editor pads the page number.
    int pageNumberIndex() const { return m_pageNumberIndex; }
    // The serial element that pages a label without a data file; null for none.
    // cppcheck-suppress CastIntegerToAddressAtReturn ; a QPointer, not an integer
    KsContentObject *pageObject() const { return m_pageObject; }
    // The loaded workbook of the data file; null before the first load.
    QxExcel *excel() const { return m_excel.get(); }

    // Whether a page move draws the label again; a print job turns it off while it prints.
    bool needShowJumping() const { return m_needShowJumping; }
    void setNeedShowJumping(bool show) { m_needShowJumping = show; }
    // True while a page move rewrites contents, so that the content handlers do not recount the pages.
    bool isJumpingPage() const { return m_isJumpingPage; }

    // Either may be empty; both replace the ones before.
    void didChangedMaxPageHandler(Completion maxPageChanged, Completion currentPageChanged);

    // Counts the pages again: of the bound sheet, else of the paging serial element, else one.
    void checkMaxPage();
    void checkMaxPageWithSheet(int sheet);

    bool canPrevPage() const;
    bool canNextPage() const;
    void prevPage();
    void nextPage();
    // Moves to the page (clamped to the label's pages) and rewrites the bound contents for it. The
    // completion runs once: after the label has been drawn again when it is shown and needShowJumping is
    // set, otherwise at once, also when the label has no pages to move between.
    void jumpToPage(int page, Completion completion);

    // Loads the workbook at the absolute path, in the background with the completion on this thread, or
    // at once. Labels that load the same file name share one read of it.
    void loadExcelFromPath(const QString &path, Completion completion);
    void loadExcelFromPath(const QString &path);
    // Loads the bound file of an opened label, then counts its pages; the contents keep the values of the
    // file until the next page move. The completion runs once on this thread, at once without a binding.
    void loadExcel(Completion completion);
    // The same at once: the label's answer to a new data file.
    void loadExcel();
    // Documents/<fileDire>/<fileName>.data, absolute: where a label keeps its own data file.
    QString customDataFilePath() const;
    // The absolute path of a data file name in Documents/Data; nothing for a name that is no plain file name.
    static std::optional<QString> dataFilePath(const QString &name);

    // Binds a file of Documents/Data (sheet 1, contents of the current page) and saves, or unbinds with
    // the empty text (data columns become typed texts); no undo step. The completion runs on this thread.
    void bindDataFile(const QString &file, SaveCompletion completion);
    // The editor's choice of data file, as one undo step; forgets the print histories.
    void bindDataFileByUndo(const QString &file, Completion completion);
    // The editor's choice of sheet, as one undo step that also refills the data columns.
    void bindDataSheetByUndo(int sheet);

    // By data row, so that every save writes them in the same order.
    const Histories &printDataHistories() const { return m_printDataHistories; }
    void setPrintDataHistories(Histories histories) { m_printDataHistories = std::move(histories); }
    // One more print of the data row, at that time.
    void recordPrint(int row, const QDateTime &printed);

    bool needSave() const { return m_needSave; }
    void setNeedSave(bool need) { m_needSave = need; }

    // A save that worked clears needSave; one that failed keeps it.
    [[nodiscard]] bool saveInfoByCreatingFile() override;
    [[nodiscard]] bool saveInfoByExistingFile() override;

Q_SIGNALS:
    // After every count of the pages, for any number of observers; the handler above has room for one.
    void maxPageCounted();

protected:
    void registerClassType() override;

private:
    bool isSerialMode() const;
    KsContentObject *choosePageObject() const;
    KsContentObject *firstNumberedSerial() const;
    void rewriteDataPage(int target, qint64 move);
    void rewriteSerialPage(int target, qint64 move);
    // The text of the element's data column in the sheet at the page's row; null for an empty cell.
    QString cellText(const KsContentObject &element, int sheet, int page) const;
    void fillDataColumns(int sheet, int page);
    void fillDataColumnsByUndo(int sheet, int page);
    void runMaxPageHandler();
    void finishPageMove(Completion completion);
    QxExcel &madeExcel();
    std::optional<QString> boundFilePath() const;

    QString m_dataFile;
    int m_dataSheet = 0;
    bool m_isRepeatRemind = false;
    int m_currentPageNumber = 0;
    int m_maxPageNumber = 0;
    Histories m_printDataHistories;
    bool m_needSave = false;
    int m_pageNumberIndex = 0;
    QPointer<KsContentObject> m_pageObject;
    std::unique_ptr<QxExcel> m_excel;
    bool m_needShowJumping = true;
    bool m_isJumpingPage = false;
    Completion m_didChangedMaxPageBlock;
    Completion m_didChangedCurrentPageBlock;
};
