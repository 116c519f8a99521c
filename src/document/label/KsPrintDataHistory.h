#pragma once

#include "document/elements/KsObject.h"
#include "document/file/KsForm.h"

#include <QDateTime>

#include <optional>

// How often one data row of the bound spreadsheet was printed, and when last. Owned by its label.
class KsPrintDataHistory : public KsObject
{
    Q_OBJECT

public:
    KsPrintDataHistory();
    ~KsPrintDataHistory() override;

    // The 1-based data row.
    int printRow() const { return m_printRow; }
    void setPrintRow(int row) { m_printRow = row; }
    int printCount() const { return m_printCount; }
    void setPrintCount(int count) { m_printCount = count; }
    // Invalid when not known.
    const QDateTime &lastPrintDate() const { return m_lastPrintDate; }
    void setLastPrintDate(const QDateTime &date)
    {
        m_lastPrintDate = date;
        m_lastPrintDateText.reset();
    }
    // The date as the file writes it. Formatting it is most of writing a record, and a label writes every
    // record at each save (once a second during a job), so each date is formatted once.
    const QString &lastPrintDateText() const;

    static const KsForm<KsPrintDataHistory> &form();
    [[nodiscard]] static std::unique_ptr<KsPrintDataHistory> initWithElement(QxXMLElement &element);
    KsRecord info() const;

    // The form's reader marks what it reads as created; a history has no such state.
    void setIsCreated(bool) { }

private:
    int m_printRow = 0;
    int m_printCount = 0;
    QDateTime m_lastPrintDate;
    mutable std::optional<QString> m_lastPrintDateText;
};
