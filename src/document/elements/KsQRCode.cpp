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
        code->setInitializeWidth(code->rect().width);
        code->setInitializeHeight(code->rect().height);
        // A frame narrower than the code it holds grows to the code.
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
    m_initializeWidth = 10;
    m_initializeHeight = 10;
}

void KsQRCode::registerClassType()
{
    KsContentObject::registerClassType();
    addClassType(KsClassType::QRCode);
    m_initializeWidth = rect().width;
    m_initializeHeight = rect().height;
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
    const int dpi = label() ? label()->DPI() : KsBaseLabel::lastPrinterDPI();
    const double m = KsCodeSize::moduleWidth(dpi);
    m_minCodeWidth = image.isNull() ? 0 : image.width() * m;
    m_minCodeHeight = image.isNull() ? 0 : image.height() * m;
}

void KsQRCode::autoCodeWidth()
{
    changeMinWidthAndHeight();
    fitFramesWithUndo(KsCodeSize::fittedFrame(
        rect(), orientation(), m_minCodeWidth, m_minCodeHeight, m_initializeWidth, m_initializeHeight));
}

double KsQRCode::minWidth() const
{
    const int turn = orientation();
    return turn == 0 || turn == 180 ? m_minCodeWidth : turn == 90 || turn == 270 ? m_minCodeHeight : 1;
}

double KsQRCode::minHeight() const
{
    const int turn = orientation();
    return turn == 0 || turn == 180 ? m_minCodeHeight : turn == 90 || turn == 270 ? m_minCodeWidth : 1;
}

void KsQRCode::observeValueForKey(const QString &key)
{
    if (key == u"content"_s || key == u"zoneSize"_s || key == u"eccLevel"_s) {
        autoCodeWidth();
    } else if (key == u"rect"_s) {
        m_initializeWidth = rect().width;
        m_initializeHeight = rect().height;
    } else if (key == u"orientation"_s && KsCodeSize::isQuarterTurn(oldOrientation(), orientation())) {
        // The frame turns with its sides swapped; the user's size turns with it.
        std::swap(m_initializeWidth, m_initializeHeight);
    }
    KsContentObject::observeValueForKey(key);
}
