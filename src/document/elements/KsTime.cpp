#include "document/elements/KsTime.h"

#include "document/file/KsElementRows.h"

using namespace Qt::StringLiterals;

KsTime::KsTime()
{
    setNeedChangeLabel(false);
    setHorAlignment(1);
    setIsAutoReturn(false);
}

KsTime::~KsTime() = default;

void KsTime::setDateFormat(const QString &format)
{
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

void KsTime::refreshTime()
{
    // The clock text by the patterns comes with the date and time rules; until then the content stands.
    if (!m_canRefreshTime)
        return;
}

const KsForm<KsTime> &KsTime::form()
{
    using namespace KsElementRows;
    using T = KsTime;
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
    return readWithForm(form(), element, context);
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
