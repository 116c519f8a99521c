#pragma once

#include <QDateTime>
#include <QString>

// Durations, intervals and ages as short Chinese texts. Counts are rounded as printf's "%.f" rounds.
namespace Qx {

// Hours, minutes and seconds, the seconds rounded up: 3600 is "1小时0分0秒", 3599.5 "59分60秒", a negative value
// "0秒".
QString stringWithDuration(double seconds);

// The interval, of either sign, in the largest unit that keeps the count small: seconds below a minute, then
// minutes, hours, days, weeks (below 5), months of 30 days (below 12), years of 365 days.
QString stringFromInterval(double seconds);
// stringFromInterval of (date - now); null for an invalid date.
QString stringValueWithIntervalSinceNow(const QDateTime &date);
// stringFromInterval of (dateA - dateB); null when either date is invalid.
QString stringFromIntervalBetweenDateA(const QDateTime &dateA, const QDateTime &dateB);

// Whole years of 365 days from the date to now; 0 for a date in the future or an invalid one.
quint64 age(const QDateTime &date);
// The age in days (below a week), weeks (below 5), months of 30 days (below 12) or years; a date in the future
// gives a negative count. Null for an invalid date.
QString ageStrValue(const QDateTime &date);

} // namespace Qx
