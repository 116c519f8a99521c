#include "document/elements/KsText.h"

#include "base/foundation/QxLanguage.h"
#include "document/elements/KsTable.h"
#include "document/file/FileValues.h"
#include "document/file/KsElementRows.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A text without a frame in the file is eight characters wide and one line high.
QSizeF textSize(const KsFontObject &text)
{
    return { 8 * text.fontHeight(), text.fontHeight() + 0.5 };
}

} // namespace

KsText::KsText()
    : m_lineSpace(u"1_0"_s)
{
    setFontName(KsElementRows::defaultFontName());
    setFontHeight(KsElementRows::defaultFontHeight);
}

KsText::~KsText() = default;

void KsText::setCharSpace(double space)
{
    m_charSpace = space;
    changed(u"charSpace"_s);
}

void KsText::setLineSpace(const QString &space)
{
    m_lineSpace = space;
    changed(u"lineSpace"_s);
}

void KsText::setIsAutoReturn(bool autoReturn)
{
    m_isAutoReturn = autoReturn;
    changed(u"isAutoReturn"_s);
}

void KsText::setIsAutoHeight(bool autoHeight)
{
    m_isAutoHeight = autoHeight;
    changed(u"isAutoHeight"_s);
}

KsTable *KsText::parentTable() const
{
    return static_cast<KsTable *>(m_parentTable.data());
}

void KsText::setParentTable(KsTable *table)
{
    m_parentTable = table;
}

const KsForm<KsText> &KsText::form()
{
    using namespace KsElementRows;
    using T = KsText;
    static const KsForm<KsText> form(u"Text"_s,
        {
            head<T>([](const T &text) { return textSize(text); }),
            contentGroup<T>(),
            fontGroup<T>({}, defaultFontHeight),
            {
                KsRows::integer<T>(u"verAlignment"_s, &T::verAlignment, &T::setVerAlignment, 0),
                KsRows::integer<T>(u"horAlignment"_s, &T::horAlignment, &T::setHorAlignment, 0),
                KsRows::millimetres<T>(u"charSpace"_s, &T::charSpace, &T::setCharSpace, 0),
                KsRows::text<T>(u"lineSpace"_s, &T::lineSpace, &T::setLineSpace, u"1_0"_s),
                KsRows::flagOrAbsent<T>(u"autoReturn"_s, &T::isAutoReturn, &T::setIsAutoReturn, true),
                KsRows::flagOrAbsent<T>(u"autoHeight"_s, &T::isAutoHeight, &T::setIsAutoHeight, true),
            },
        });
    return form;
}

std::unique_ptr<KsText> KsText::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    return readWithForm(form(), element, context);
}

KsRecord KsText::info() const
{
    return form().write(*this);
}

void KsText::resetRect()
{
    const QSizeF size = textSize(*this);
    placeWithSize(size.width(), size.height());
}

QString KsText::drawContent() const
{
    if (!content().isEmpty())
        return content();
    if (contentType() == 2)
        return u" "_s;
    return QxLanguage::stringForKey(u"请输入文本内容"_s, u"KsCommon"_s);
}

double KsText::lineSpaceValue() const
{
    if (m_lineSpace == u"1_0"_s)
        return 0;
    if (m_lineSpace == u"1_2"_s)
        return double(0.2f) * fontHeight();
    if (m_lineSpace == u"1_5"_s)
        return 0.5 * fontHeight();
    if (m_lineSpace == u"2_0"_s)
        return fontHeight();
    const double value = Ks::realValue(m_lineSpace);
    return std::isfinite(value) ? value : 0;
}

void KsText::observeValueForKey(const QString &key)
{
    KsFontObject::observeValueForKey(key);
}

void KsText::registerClassType()
{
    KsFontObject::registerClassType();
    addClassType(KsClassType::Text);
}
