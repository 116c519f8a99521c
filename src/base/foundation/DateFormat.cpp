#include "base/foundation/DateFormat.h"

#include "base/foundation/IcuText.h"
#include "base/foundation/QxClock.h"

#include <QTimeZone>

#include <array>
#include <memory>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const std::array patterns = {
    u"yyyy"_s,
    u"yyyy-MM"_s,
    u"yyyy-MM-dd"_s,
    u"yyyy-MM-dd HH:mm"_s,
    u"yyyy-MM-dd HH:mm:ss"_s,
    u"yyyy-MM-dd HH:mm:ss.SSS"_s,
};

const QString &defaultPattern()
{
    return patterns.back();
}

// The zone Qt's local time uses, so that a date read here shows the same wall-clock time in a QDateTime.
icu::TimeZone *localZone()
{
    const QByteArray id = QTimeZone::systemTimeZoneId();
    icu::TimeZone *zone = icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.toStdString()));
    if (*zone == icu::TimeZone::getUnknown()) {
        delete zone;
        zone = icu::TimeZone::detectHostTimeZone();
    }
    return zone;
}

// The formatter of the pattern in the current zone. Making one costs far more than using it, and a label's
// print records format a date each, so each thread keeps the few it made last; a change of zone makes new ones.
icu::SimpleDateFormat *formatter(const QString &pattern)
{
    struct Kept
    {
        QString pattern;
        QByteArray zone;
        std::unique_ptr<icu::SimpleDateFormat> format;
    };
    constexpr size_t keptFormatters = 8;
    thread_local std::vector<Kept> kept;
    const QString &wanted = pattern.isEmpty() ? defaultPattern() : pattern;
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    for (const Kept &entry : kept) {
        if (entry.pattern == wanted && entry.zone == zone)
            return entry.format.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(Qx::toIcu(wanted), icu::Locale("en_US_POSIX"), status);
    if (U_FAILURE(status))
        return nullptr;
    format->adoptTimeZone(localZone());
    format->setLenient(false);
    if (kept.size() >= keptFormatters)
        kept.erase(kept.begin());
    kept.push_back({ wanted, zone, std::move(format) });
    return kept.back().format.get();
}

} // namespace

namespace Qx {

QString stringWithFormat(DateFormatIndex index)
{
    const auto at = size_t(index);
    return at < patterns.size() ? patterns[at] : QString();
}

QString stringValueWithFormat(const QDateTime &date, DateFormatIndex index)
{
    const QString pattern = stringWithFormat(index);
    if (pattern.isNull())
        return date.isValid() ? u""_s : QString();
    return stringValueWithFormatText(date, pattern);
}

QString stringValueWithFormatText(const QDateTime &date, const QString &pattern)
{
    if (!date.isValid())
        return {};
    icu::SimpleDateFormat *format = formatter(pattern);
    if (!format)
        return {};
    icu::UnicodeString text;
    format->format(UDate(date.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QDateTime dateWithFormat(const QString &text, DateFormatIndex index)
{
    return dateWithFormatText(text, stringWithFormat(index));
}

QDateTime dateWithFormatText(const QString &text, const QString &pattern)
{
    if (text.isEmpty())
        return QxClock::now();
    const auto format = formatter(pattern);
    if (!format)
        return {};
    const icu::UnicodeString source = toIcu(text);
    icu::ParsePosition position(0);
    const UDate when = format->parse(source, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != source.length())
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(when));
}

} // namespace Qx
