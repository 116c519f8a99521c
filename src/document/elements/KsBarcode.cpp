#include "document/elements/KsBarcode.h"

#include "document/file/KsElementRows.h"

using namespace Qt::StringLiterals;

namespace {

constexpr uint hideStartAndStopBit = 4;

} // namespace

KsBarcode::KsBarcode()
{
    setFontName(u"条形码"_s);
    setFontHeight(KsElementRows::barcodeFontHeight);
    setHorAlignment(1);
    setVerAlignment(1);
}

KsBarcode::~KsBarcode() = default;

void KsBarcode::setEncodeMode(Qx::EncodeMode mode)
{
    m_encodeMode = mode;
    changed(u"encodeMode"_s);
}

void KsBarcode::setEncodeModeValue(uint value)
{
    setEncodeMode(encodeModeFromFile(value));
}

void KsBarcode::setTextFlag(uint flag)
{
    m_textFlag = flag;
    changed(u"textFlag"_s);
}

void KsBarcode::setIsHideStartAndStop(bool hide)
{
    m_isHideStartAndStop = hide;
    changed(u"isHideStartAndStop"_s);
}

Qx::EncodeMode KsBarcode::encodeModeFromFile(qint64 type)
{
    if (type == 4 || type == 24 || type == 69)
        return Qx::EncodeMode::Code39;
    if (type == 5 || type == 25 || type == 70)
        return Qx::EncodeMode::ITF25;
    const bool isOwn = type >= 20 && type <= 34;
    return isOwn ? Qx::EncodeMode(type) : Qx::EncodeMode::Code128;
}

const KsForm<KsBarcode> &KsBarcode::form()
{
    using namespace KsElementRows;
    using T = KsBarcode;
    KsFormRow<T> flags;
    flags.tags = { u"flags"_s };
    flags.read = [](T &barcode, const KsFound &found) {
        const qint64 value = found.has(u"flags"_s) ? Ks::longValue(found.text(u"flags"_s)) : 2;
        barcode.setTextFlag(uint(value) & ~hideStartAndStopBit);
        barcode.setIsHideStartAndStop(value & hideStartAndStopBit);
        return true;
    };
    flags.write = [](const T &barcode, KsRecord &record) {
        const uint hidden = barcode.isHideStartAndStop() ? hideStartAndStopBit : 0;
        record.addText(u"flags"_s, QString::number(barcode.textFlag() + hidden));
    };
    KsFormRow<T> type = KsRows::integer<T>(u"type"_s, &T::encodeModeValue, &T::setEncodeModeValue, 28);
    static const KsForm<KsBarcode> form(u"Barcode"_s,
        {
            head<T>(fixedSize<T>(30, 10)),
            contentGroup<T>(),
            fontGroup<T>(u"条形码"_s, barcodeFontHeight),
            {
                type,
                KsRows::integer<T>(u"textAlignment"_s, &T::horAlignment, &T::setHorAlignment, 1),
                flags,
            },
        });
    return form;
}

std::unique_ptr<KsBarcode> KsBarcode::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    std::unique_ptr<KsBarcode> barcode = readWithForm(form(), element, context);
    if (barcode) {
        barcode->setVerAlignment(1);
        barcode->setInitializeWidth(barcode->rect().width);
        barcode->setInitializeHeight(barcode->rect().height);
    }
    return barcode;
}

KsRecord KsBarcode::info() const
{
    return form().write(*this);
}

void KsBarcode::resetRect()
{
    placeWithSize(30, 10);
    m_initializeWidth = 30;
    m_initializeHeight = 10;
}

void KsBarcode::registerClassType()
{
    KsFontObject::registerClassType();
    addClassType(KsClassType::Barcode);
}
