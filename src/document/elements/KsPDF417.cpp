/*
 * Loads and saves the code through one shared form and drops the cached symbol when its content
 * changes.
 */
#include "document/elements/KsPDF417.h"

#include "document/file/KsElementRows.h"

using namespace Qt::StringLiterals;

KsPDF417::KsPDF417() = default;
KsPDF417::~KsPDF417() = default;

const KsForm<KsPDF417> &KsPDF417::form()
{
    using namespace KsElementRows;
    using T = KsPDF417;
    static const KsForm<KsPDF417> form(u"Pdf417"_s, { head<T>(fixedSize<T>(0, 0)), contentGroup<T>() });
    return form;
}

std::unique_ptr<KsPDF417> KsPDF417::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    return readWithForm(form(), element, context);
}

KsRecord KsPDF417::info() const
{
    return form().write(*this);
}

void KsPDF417::registerClassType()
{
    KsContentObject::registerClassType();
    addClassType(KsClassType::PDF417);
}

void KsPDF417::observeValueForKey(const QString &key)
{
    // Emptied before the base runs, so a handler called from there finds a null image and not the
    // symbol of the previous content.
    if (key == u"content"_s)
        m_image = QImage();
    KsContentObject::observeValueForKey(key);
}
