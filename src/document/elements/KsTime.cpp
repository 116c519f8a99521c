/*
 * Builds the text of a date and time element from the clock and keeps it current. Each setter
 * stores its value and reports a key; observeValueForKey answers a pattern or offset key with
 * refreshTime, which puts timeValue into the content. Reading from a file ends with one more
 * refresh, because the form has no content row.
 */
#include "document/elements/KsTime.h"

#include "base/foundation/DateFormat.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "document/file/KsElementRows.h"
#include "printer/drawing/QxFont.h"

using namespace Qt::StringLiterals;

namespace {

// The "none" entry of both pattern lists, in the language in force.
QString noPattern()
{
    return QxLanguage::stringForKey(u"无"_s, u"KsCommon"_s);
}

bool isPattern(const QString &pattern)
{
    return !pattern.isEmpty() && pattern != noPattern();
}

} // namespace

KsTime::KsTime()
{
    setNeedChangeLabel(false);
    setHorAlignment(1);
    setIsAutoReturn(false);
    const QString dateKey = QxLanguage::isChineseLanguage() ? u"yyyy年MM月dd日"_s : u"yyyy-MM-dd"_s;
    m_dateFormat = QxLanguage::stringForKey(dateKey, u"KsCommon"_s);
    refreshTime();
}

QString KsTime::timeValue() const
{
    if (m_dateFormat.isEmpty() && m_timeFormat.isEmpty())
        return u" "_s;
    QString pattern;
    if (isPattern(m_dateFormat))
        pattern = isPattern(m_timeFormat) ? m_dateFormat + u' ' + m_timeFormat : m_dateFormat;
    else if (isPattern(m_timeFormat))
        pattern = m_timeFormat;
    // Widened before the multiplication: the file's limit of 1000000 days is 86400000000 seconds,
    // past 32 bits.
    const QDateTime date = QxClock::now().addSecs(qint64(m_dateOffset) * 86400);
    return Qx::stringValueWithFormatText(date, pattern);
}

double KsTime::minWidth() const
{
    // The font table must not be empty, and its first entry must be the smallest size.
    return QxFont::fontArray().first().fontValue();
}

double KsTime::minHeight() const
{
    return minWidth();
}

void KsTime::refreshTime()
{
    if (m_canRefreshTime)
        setContent(timeValue());
}

void KsTime::observeValueForKey(const QString &key)
{
    const bool isPatternKey = key == u"dateFormat"_s || key == u"timeFormat"_s || key == u"dateOffset"_s;
    // A refresh from the clock redraws the label but is no edit.
    setNeedChangeLabel(key != u"content"_s);
    KsText::observeValueForKey(key);
    // A content key stops here, so the content that a refresh sets cannot start another refresh.
    if (isPatternKey)
        refreshTime();
}

KsTime::~KsTime() = default;

void KsTime::setDateFormat(const QString &format)
{
    // Stored before the key is reported, so that the refresh it brings reads the new pattern.
    m_dateFormat = format;
    changed(u"dateFormat"_s);
}

void KsTime::setTimeFormat(const QString &format)
{
    m_timeFormat = format;
    changed(u"timeFormat"_s);
}

void KsTime::setDateOffset(int offset)
{
    m_dateOffset = offset;
    changed(u"dateOffset"_s);
}

const KsForm<KsTime> &KsTime::form()
{
    using namespace KsElementRows;
    using T = KsTime;
    // The frame is read after the font, so an absent size follows the font height: 3.175 gives
    // 25.4 by 3.675 mm. An absent pattern reads as empty and replaces the constructor's date
    // pattern, and an offset past 1000000 days either way refuses the element.
    static const KsForm<KsTime> form(u"Time"_s,
        {
            head<T>([](const T &time) { return QSizeF(8 * time.fontHeight(), time.fontHeight() + 0.5); }),
            fontGroup<T>({}, defaultFontHeight),
            {
                KsRows::integer<T>(u"verAlignment"_s, &T::verAlignment, &T::setVerAlignment, 0),
                KsRows::integer<T>(u"horAlignment"_s, &T::horAlignment, &T::setHorAlignment, 1),
                KsRows::text<T>(u"dateFormat"_s, &T::dateFormat, &T::setDateFormat),
                KsRows::text<T>(u"timeFormat"_s, &T::timeFormat, &T::setTimeFormat),
                KsRows::integer<T>(u"dateOffset"_s, &T::dateOffset, &T::setDateOffset, 0, { -1000000, 1000000 }),
            },
        });
    return form;
}

std::unique_ptr<KsTime> KsTime::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    std::unique_ptr<KsTime> time = readWithForm(form(), element, context);
    if (time)
        time->refreshTime();
    return time;
}

KsRecord KsTime::info() const
{
    return form().write(*this);
}

void KsTime::registerClassType()
{
    KsText::registerClassType();
    addClassType(KsClassType::Time);
}
