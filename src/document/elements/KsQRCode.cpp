#include "document/elements/KsQRCode.h"

#include "document/file/KsElementRows.h"

using namespace Qt::StringLiterals;

KsQRCode::KsQRCode() = default;
KsQRCode::~KsQRCode() = default;

void KsQRCode::setZoneSize(int size)
{
    m_zoneSize = size;
    changed(u"zoneSize"_s);
}

void KsQRCode::setEccLevel(uint level)
{
    m_eccLevel = level;
    changed(u"eccLevel"_s);
}

const KsForm<KsQRCode> &KsQRCode::form()
{
    using namespace KsElementRows;
    using T = KsQRCode;
    static const KsForm<KsQRCode> form(u"Qrcode"_s,
        {
            head<T>(fixedSize<T>(10, 10)),
            contentGroup<T>(),
            {
                // A quiet zone is a few modules; far more only makes drawing allocate without end.
                KsRows::integer<T>(u"zoneSize"_s, &T::zoneSize, &T::setZoneSize, 0, { -1000, 1000 }),
                KsRows::integer<T>(u"eccLevel"_s, &T::eccLevel, &T::setEccLevel, 0),
            },
        });
    return form;
}

std::unique_ptr<KsQRCode> KsQRCode::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    std::unique_ptr<KsQRCode> code = readWithForm(form(), element, context);
    if (code) {
        code->setInitializeWidth(code->rect().width);
        code->setInitializeHeight(code->rect().height);
    }
    return code;
}

KsRecord KsQRCode::info() const
{
    return form().write(*this);
}

void KsQRCode::resetRect()
{
    placeWithSize(10, 10);
    m_initializeWidth = 10;
    m_initializeHeight = 10;
}

void KsQRCode::registerClassType()
{
    KsContentObject::registerClassType();
    addClassType(KsClassType::QRCode);
}
