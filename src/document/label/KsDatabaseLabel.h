#pragma once

#include "document/label/KsChildrenLabel.h"
#include "document/label/KsPrintDataHistory.h"

#include <map>
#include <memory>

// The spreadsheet bound to the label (a file in Documents/Data and a 1-based sheet), the pages it makes, the
// current page, the print history of each data row, and whether settings changed since the last save.
class KsDatabaseLabel : public KsChildrenLabel
{
    Q_OBJECT
    Q_PROPERTY(QString dataFile READ dataFile WRITE setDataFile)
    Q_PROPERTY(int dataSheet READ dataSheet WRITE setDataSheet)
    Q_PROPERTY(bool isRepeatRemind READ isRepeatRemind WRITE setIsRepeatRemind)

public:
    using Histories = std::map<int, std::unique_ptr<KsPrintDataHistory>>;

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

    // By data row, so that every save writes them in the same order.
    const Histories &printDataHistories() const { return m_printDataHistories; }
    void setPrintDataHistories(Histories histories) { m_printDataHistories = std::move(histories); }

    bool needSave() const { return m_needSave; }
    void setNeedSave(bool need) { m_needSave = need; }

    // A save that worked clears needSave; one that failed keeps it.
    [[nodiscard]] bool saveInfoByCreatingFile() override;
    [[nodiscard]] bool saveInfoByExistingFile() override;

protected:
    void registerClassType() override;

private:
    QString m_dataFile;
    int m_dataSheet = 0;
    bool m_isRepeatRemind = false;
    int m_currentPageNumber = 0;
    int m_maxPageNumber = 0;
    Histories m_printDataHistories;
    bool m_needSave = false;
};
