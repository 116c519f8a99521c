#include "document/elements/KsBarcode.h"

#include "document/elements/KsCodeSize.h"
#include "document/file/KsElementRows.h"
#include "document/label/KsLabel.h"
#include "printer/barcode/BarcodeText.h"
#include "printer/barcode/QxCodeCache.h"

using namespace Qt::StringLiterals;

namespace {

constexpr uint hideStartAndStopBit = 4;

int resolutionOf(const KsPrintedObject &element)
{
    return element.label() ? element.label()->DPI() : KsBaseLabel::lastPrinterDPI();
}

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
        // A frame narrower than the code it holds grows to the code.
        barcode->autoCodeWidth();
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
    m_initializeWidth = rect().width;
    m_initializeHeight = rect().height;
    changeMinWidthAndHeight();
}

QString KsBarcode::drawContent() const
{
    return Qx::barcodeTextWithString(content(), m_encodeMode);
}

void KsBarcode::changeMinWidthAndHeight()
{
    const QString text = drawContent();
    const qsizetype modules = QxCodeCache::moduleArray(m_encodeMode, Qx::barcodeEncodedText(text, m_encodeMode)).size();
    const double m = KsCodeSize::moduleWidth(resolutionOf(*this));
    const double bars = double(modules) * m;
    const double font = 7 * m > fontHeight() ? 7 * m : fontHeight();
    const bool hasText = m_textFlag != 0;
    m_minCodeHeight = fontHeight() + 3;
    m_minCodeWidth = bars;
    switch (m_encodeMode) {
    case Qx::EncodeMode::UPCA:
    case Qx::EncodeMode::UPCE:
        m_minCodeWidth = hasText ? bars + 2 * font : bars;
        break;
    case Qx::EncodeMode::EAN13:
        m_minCodeWidth = hasText ? bars + font + 7 * m : bars;
        break;
    case Qx::EncodeMode::EAN8:
        m_minCodeWidth = hasText ? bars + 14 * m : bars;
        break;
    case Qx::EncodeMode::ISBN:
        m_minCodeWidth = hasText ? bars + font + 7 * m : bars;
        m_minCodeHeight = 2 * fontHeight() + 3;
        break;
    default:
        break;
    }
}

void KsBarcode::autoCodeWidth()
{
    changeMinWidthAndHeight();
    fitFramesWithUndo(KsCodeSize::fittedFrame(
        rect(), orientation(), m_minCodeWidth, m_minCodeHeight, m_initializeWidth, m_initializeHeight));
}

double KsBarcode::minWidth() const
{
    const int turn = orientation();
    return turn == 0 || turn == 180 ? m_minCodeWidth : turn == 90 || turn == 270 ? m_minCodeHeight : 1;
}

double KsBarcode::minHeight() const
{
    const int turn = orientation();
    return turn == 0 || turn == 180 ? m_minCodeHeight : turn == 90 || turn == 270 ? m_minCodeWidth : 1;
}

void KsBarcode::observeValueForKey(const QString &key)
{
    static const QStringList sizeKeys
        = { u"content"_s, u"fontName"_s, u"fontHeight"_s, u"encodeMode"_s, u"textFlag"_s };
    if (sizeKeys.contains(key)) {
        autoCodeWidth();
    } else if (key == u"rect"_s) {
        m_initializeWidth = rect().width;
        m_initializeHeight = rect().height;
    } else if (key == u"orientation"_s && KsCodeSize::isQuarterTurn(oldOrientation(), orientation())) {
        // The frame turns with its sides swapped; the user's size turns with it.
        std::swap(m_initializeWidth, m_initializeHeight);
    }
    KsFontObject::observeValueForKey(key);
}
