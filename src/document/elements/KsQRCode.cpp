/*
 * Keeps a QR code's frame in step with the size its symbol needs. A new content, zone size or
 * level recomputes the minimum and refits the frame, while other changes let the remembered size
 * follow the frame. The symbol is built from drawContent, so an empty code still has a size.
 */
#include "document/elements/KsQRCode.h"

#include "base/foundation/QxSettings.h"
#include "document/elements/KsCodeSize.h"
#include "document/file/KsElementRows.h"
#include "document/label/KsLabel.h"
#include "printer/barcode/QxCodeCache.h"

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
        // The frame from the file must be remembered before the fit, which may change it. The fit
        // is called by hand because setters do not notify while a file is read.
        code->m_size.remember(code->rect());
        // A frame of the file smaller than the code at this resolution grows to it; the user's size stays.
        code->autoCodeWidth();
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
    m_size.remember(rect());
}

void KsQRCode::registerClassType()
{
    KsContentObject::registerClassType();
    addClassType(KsClassType::QRCode);
    // Changes made before registration were not observed, so the size and minimum are brought up
    // to date here; the frame itself stays.
    m_size.remember(rect());
    changeMinWidthAndHeight();
}

QString KsQRCode::drawContent() const
{
    if (!content().isEmpty())
        return content();
    if (contentType() == 2)
        return u" "_s;
    return (u"https://"_s + QxSettings::string(QxSettings::Key::AppQrDefaultHost) + u"/KSTB"_s).toUpper();
}

void KsQRCode::changeMinWidthAndHeight()
{
    const QImage image = QxCodeCache::qrCode(m_eccLevel, m_zoneSize, drawContent());
    const double m = KsCodeSize::moduleWidth(*this);
    // An image 25 pixels wide at 0.25 per module needs 6.25. Without an image the minimum is 0.
    m_size.setMinCodeSize(image.isNull() ? 0 : image.width() * m, image.isNull() ? 0 : image.height() * m);
}

void KsQRCode::autoCodeWidth()
{
    changeMinWidthAndHeight();
    fitFramesWithUndo(m_size.fittedFrame(rect(), orientation()));
}

void KsQRCode::observeValueForKey(const QString &key)
{
    if (key == u"content"_s || key == u"zoneSize"_s || key == u"eccLevel"_s)
        autoCodeWidth();
    else
        m_size.followFrame(key, rect(), oldOrientation(), orientation());
    KsContentObject::observeValueForKey(key);
}
