#include "document/elements/KsLogo.h"

#include "document/file/KsElementRows.h"

using namespace Qt::StringLiterals;

KsLogo::KsLogo()
{
    setColorMode(0);
}

KsLogo::~KsLogo() = default;

const KsForm<KsLogo> &KsLogo::form()
{
    using namespace KsElementRows;
    using T = KsLogo;
    // The file of a logo carries the name of the label it was first put in.
    KsFormRow<T> content = contentRow<T>({});
    content.read = [](T &logo, const KsFound &found) {
        if (found.has(u"content"_s))
            logo.setContent(Ks::withLabelPrefix(found.text(u"content"_s), found.context().fileName));
        return true;
    };
    // A logo is always drawn in its own colours; the mode is only carried along.
    KsFormRow<T> colorMode = KsRows::integer<T>(u"colorMode"_s, &T::colorMode, &T::setColorMode, 0);
    colorMode.read = [](T &logo, const KsFound &) {
        logo.setColorMode(0);
        return true;
    };
    static const KsForm<KsLogo> form(u"Logo"_s,
        {
            head<T>(fixedSize<T>(10, 10)),
            {
                content,
                contentTypeRow<T>(),
                dataColumnRow<T>(),
                colorMode,
                KsRows::flag<T>(u"tile"_s, &T::isTile, &T::setIsTile, false),
            },
        });
    return form;
}

std::unique_ptr<KsLogo> KsLogo::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    return readWithForm(form(), element, context);
}

KsRecord KsLogo::info() const
{
    return form().write(*this);
}

void KsLogo::resetRect()
{
    KsImage::resetRect();
    placeWithSize(10, 10);
}

void KsLogo::registerClassType()
{
    KsImage::registerClassType();
    addClassType(KsClassType::Logo);
}
