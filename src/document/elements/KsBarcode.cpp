/*
 * Keeps a barcode's frame large enough for its symbol. When the content, font, symbology or text
 * flag changes, observeValueForKey recomputes the minimum size from the encoded modules and refits
 * the frame; a new rect or a turn instead updates the user's size held in m_size. Reading and
 * writing share one form, which packs the text flag and the hidden start and stop characters into
 * a single number.
 */
#include "document/elements/KsBarcode.h"

#include "document/elements/KsCodeSize.h"
#include "document/file/KsElementRows.h"
#include "document/label/KsLabel.h"
#include "printer/barcode/BarcodeText.h"
#include "printer/barcode/QxCodeCache.h"

#include <algorithm>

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
    // These aliases are tested before the range below because 24 and 25 also lie within 20 to 34.
    // So 69 becomes Code39 and 28 is cast as it stands, while 3 or 35 falls back to Code128.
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
        // The hide bit is taken out of the text flag so that write can add it back: 6 reads as
        // text flag 2 with the characters hidden, and is written as 2 + 4 = 6. A record without
        // flags reads as 2.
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
        // Must come before the fit, which returns a frame larger than the code to the remembered
        // size; with a smaller size still remembered, the frame from the file would shrink.
        barcode->m_size.remember(barcode->rect());
        // A frame of the file smaller than the code at this resolution grows to it; the user's size stays.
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
    m_size.remember(rect());
}

void KsBarcode::registerClassType()
{
    KsFontObject::registerClassType();
    addClassType(KsClassType::Barcode);
    m_size.remember(rect());
    // Only the minimum is computed here; the frame is not fitted to it.
    changeMinWidthAndHeight();
}

QString KsBarcode::drawContent() const
{
    return Qx::barcodeTextWithString(content(), m_encodeMode);
}

// The width is the module count of the encoded text times the module width, plus room for the text
// when it is shown. With 100 modules at 203 dpi a module is about 0.125 mm and the bars 12.5 mm; a
// UPCA code with a 3 mm font adds 2 * 3 and needs 18.5 mm.
void KsBarcode::changeMinWidthAndHeight()
{
    const QString text = drawContent();
    const qsizetype modules = QxCodeCache::moduleArray(m_encodeMode, Qx::barcodeEncodedText(text, m_encodeMode)).size();
    const double m = KsCodeSize::moduleWidth(*this);
    const double bars = double(modules) * m;
    const double font = 7 * m > fontHeight() ? 7 * m : fontHeight();
    const bool hasText = m_textFlag != 0;
    // The height includes the font height whatever the text flag says; the flag affects only the
    // width.
    double height = fontHeight() + 3;
    double textAllowance = 0;
    switch (m_encodeMode) {
    case Qx::EncodeMode::UPCA:
    case Qx::EncodeMode::UPCE:
        textAllowance = 2 * font;
        break;
    case Qx::EncodeMode::EAN13:
        textAllowance = font + 7 * m;
        break;
    case Qx::EncodeMode::EAN8:
        textAllowance = 14 * m;
        break;
    case Qx::EncodeMode::ISBN:
        textAllowance = font + 7 * m;
        height = 2 * fontHeight() + 3;
        break;
    default:
        break;
    }
    m_size.setMinCodeSize(hasText ? bars + textAllowance : bars, height);
}

void KsBarcode::autoCodeWidth()
{
    // fittedFrame reads the minimum stored by this call, so the order matters.
    changeMinWidthAndHeight();
    fitFramesWithUndo(m_size.fittedFrame(rect(), orientation()));
}

std::array<double, 2> KsBarcode::calcBarDots(
    double dots, int bars, double scWidth, double mcWidth, int mcBars, double margin, int mgBars)
{
    // The search settles within a few rounds for any sensible widths; the bound keeps odd ones (a zero
    // width, a negative count, not a number) from turning it into an endless loop.
    constexpr int maxRounds = 1000;
    double h = dots / (bars + mgBars);
    double l = h;
    double q = 0;
    for (int round = 0; round < maxRounds; ++round) {
        // For 120 dots, 10 bars, scWidth 40, mcWidth 20, mcBars 1, margin 10 and mgBars 2, h
        // starts at 10, so q is 0.5 and l is (120 - 30) / 10 = 9. The next round gives q 0.45 and
        // l 9.2, which no longer shrinks, so the search ends; 92 dots of bars and 28 beside them
        // fill the 120.
        q = std::min(h * mcBars / mcWidth, 1.0);
        l = (dots - std::max(q * scWidth + margin, h * mgBars)) / bars;
        if (l + 0.0000001 >= h)
            break;
        h = l;
    }
    return { l, q };
}

void KsBarcode::observeValueForKey(const QString &key)
{
    static const QStringList sizeKeys
        = { u"content"_s, u"fontName"_s, u"fontHeight"_s, u"encodeMode"_s, u"textFlag"_s };
    // The fit comes before the base class call, which runs the label's content handler.
    if (sizeKeys.contains(key))
        autoCodeWidth();
    else
        m_size.followFrame(key, rect(), oldOrientation(), orientation());
    KsFontObject::observeValueForKey(key);
}
