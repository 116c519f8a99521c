/*
 * Maps one data row's print history to and from a DataRecord element through a form of three rows.
 * The date has its own row, because its text is cached in the history and reused at each write.
 */
#include "document/label/KsPrintDataHistory.h"

#include "base/foundation/DateFormat.h"
#include "document/file/KsFormRows.h"

using namespace Qt::StringLiterals;

KsPrintDataHistory::KsPrintDataHistory() = default;
KsPrintDataHistory::~KsPrintDataHistory() = default;

const KsForm<KsPrintDataHistory> &KsPrintDataHistory::form()
{
    using T = KsPrintDataHistory;
    KsFormRow<T> date;
    date.tags = { u"lastPrintDate"_s };
    date.read = [](T &history, const KsFound &found) {
        // Without the tag the date stays invalid, which stands for not known.
        if (found.has(u"lastPrintDate"_s))
            history.setLastPrintDate(Qx::dateWithFormat(found.text(u"lastPrintDate"_s)));
        return true;
    };
    date.write
        = [](const T &history, KsRecord &record) { record.addText(u"lastPrintDate"_s, history.lastPrintDateText()); };
    static const KsForm<T> form(u"DataRecord"_s,
        { {
            KsRows::integer<T>(u"printRow"_s, &T::printRow, &T::setPrintRow, 0),
            KsRows::integer<T>(u"printCount"_s, &T::printCount, &T::setPrintCount, 0),
            date,
        } });
    return form;
}

std::unique_ptr<KsPrintDataHistory> KsPrintDataHistory::initWithElement(QxXMLElement &element)
{
    // An empty context is enough, since no row here looks at the file name or version.
    return readWithForm(form(), element, KsFormContext {});
}

const QString &KsPrintDataHistory::lastPrintDateText() const
{
    // Formatted at the first request and kept until setLastPrintDate drops it.
    if (!m_lastPrintDateText)
        m_lastPrintDateText = Qx::stringValueWithFormat(m_lastPrintDate);
    return *m_lastPrintDateText;
}

KsRecord KsPrintDataHistory::info() const
{
    return form().write(*this);
}
