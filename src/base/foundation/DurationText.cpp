/*
 * Turns lengths of time and gaps between dates into Chinese text, and computes an age.
 * stringWithDuration() splits a length into hours, minutes and seconds; the other texts name a
 * single unit, which inFirstFittingUnit() picks from a table running from the smallest unit up.
 * Invalid dates give a null text or an age of 0.
 */
#include "base/foundation/DurationText.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/StringFloat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double minute = 60;
constexpr double hour = 3600;
constexpr double day = 86400;
constexpr double week = 604800;
// A month counts as 30 days and a year as 365, so these are fixed lengths and not calendar steps.
constexpr double month = 2592000;
constexpr double year = 31536000;

struct Unit
{
    double seconds;
    double below; // this unit serves while the count stays below this
    QString name;
};

// The first unit whose count stays below its limit names the value; the last one has no limit.
QString inFirstFittingUnit(double seconds, std::initializer_list<Unit> units)
{
    for (const Unit &unit : units) {
        // With the table of stringFromInterval(), 7200 seconds give counts of 7200 and 120, both
        // past their limit of 60, and then 2 hours, which is below 24: "2小时". The units must
        // therefore stand in ascending order.
        const double count = seconds / unit.seconds;
        // The last entry is recognised by its address, so its limit of 0 does not shut it out.
        if (count < unit.below || &unit == std::prev(units.end()))
            return Qx::stringWithFixed(count, 0) + unit.name;
    }
    return {};
}

double secondsBetween(const QDateTime &later, const QDateTime &earlier)
{
    return double(later.toMSecsSinceEpoch() - earlier.toMSecsSinceEpoch()) / 1000;
}

} // namespace

namespace Qx {

QString stringWithDuration(double seconds)
{
    const double hours = std::trunc(seconds / hour);
    const double afterHours = seconds - hour * hours;
    const double minutes = std::trunc(afterHours / minute);
    // 3725.2 seconds leave 1 hour, 2 minutes and 5.2 seconds, which the ceiling makes 6:
    // "1小时2分6秒".
    const double rest = std::ceil(afterHours - minute * minutes);
    const auto count = [](double value) { return stringWithFixed(value, 0); };
    if (hours >= 1)
        return count(hours) + u"小时"_s + count(minutes) + u"分"_s + count(rest) + u"秒"_s;
    if (minutes >= 1)
        return count(minutes) + u"分"_s + count(rest) + u"秒"_s;
    if (rest >= 0)
        return count(rest + 0.0) + u"秒"_s; // + 0.0 turns a ceiling of -0.5 into "0", not "-0"
    return u"0秒"_s;
}

QString stringFromInterval(double seconds)
{
    // The sign is dropped, so a date two hours ahead and one two hours back read the same.
    return inFirstFittingUnit(std::fabs(seconds),
        {
            { 1, minute, u"秒"_s },
            { minute, 60, u"分钟"_s },
            { hour, 24, u"小时"_s },
            { day, 7, u"天"_s },
            { week, 5, u"周"_s },
            { month, 12, u"月"_s },
            { year, 0, u"年"_s },
        });
}

QString stringValueWithIntervalSinceNow(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return stringFromInterval(secondsBetween(date, QxClock::now()));
}

QString stringFromIntervalBetweenDateA(const QDateTime &dateA, const QDateTime &dateB)
{
    if (!dateA.isValid() || !dateB.isValid())
        return {};
    return stringFromInterval(secondsBetween(dateA, dateB));
}

quint64 age(const QDateTime &date)
{
    if (!date.isValid())
        return 0;
    const double years = secondsBetween(QxClock::now(), date) / year;
    // The cast drops the fraction, so 729 days are 1 year and 730 days are 2. A date in the future
    // is caught first, because a negative double has no defined quint64 value.
    return years > 0 ? quint64(years) : 0;
}

QString ageStrValue(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return inFirstFittingUnit(secondsBetween(QxClock::now(), date),
        {
            { day, 7, u"天"_s },
            { week, 5, u"周"_s },
            { month, 12, u"个月"_s },
            { year, 0, u"岁"_s },
        });
}

} // namespace Qx
