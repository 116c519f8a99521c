#pragma once

#include <QDateTime>
#include <QString>

// Dates as text by a fixed table of Unicode (ICU) date patterns. Formatting and parsing use the local time zone
// and the Gregorian calendar with ASCII digits whatever the locale, because these texts name files and go into
// them. "Now" is QxClock::now().
namespace Qx {

// The patterns by index; the names say what the pattern ends with.
enum class DateFormatIndex {
    Year, // "yyyy"
    Month, // "yyyy-MM"
    Day, // "yyyy-MM-dd": print-history day folders, birth dates
    Minute, // "yyyy-MM-dd HH:mm"
    Second, // "yyyy-MM-dd HH:mm:ss": print-history file names, release times
    Millisecond, // "yyyy-MM-dd HH:mm:ss.SSS": the default of every date operation
};

// The pattern of the index; null for an index outside the table.
QString stringWithFormat(DateFormatIndex index);

// The date in the pattern of the index (stringValue: the default index); empty for an index outside the table,
// null for an invalid date.
QString stringValueWithFormat(const QDateTime &date, DateFormatIndex index = DateFormatIndex::Millisecond);
// The date in the given pattern, the millisecond pattern when it is empty; null for an invalid date or pattern.
QString stringValueWithFormatText(const QDateTime &date, const QString &pattern);

// The text read with the pattern of the index (date: the default index; an index outside the table reads with
// the millisecond pattern). See dateWithFormatText.
QDateTime dateWithFormat(const QString &text, DateFormatIndex index = DateFormatIndex::Millisecond);
// Now for an empty text; otherwise the text read strictly with the pattern (the millisecond pattern when it is
// empty): invalid when the text is not wholly a date of that pattern, or the date does not exist.
QDateTime dateWithFormatText(const QString &text, const QString &pattern);

} // namespace Qx
