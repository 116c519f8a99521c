#include "base/foundation/FontFormat.h"
#include "printer/drawing/PtBitmapHelper.h"
#include "printer/drawing/PtTextInkCache.h"
#include "printer/drawing/PtTextLayout.h"
#include "printer/drawing/QxFont.h"

#include <QDataStream>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;
using Qx::FontStyle;
using Qx::HorAlignment;
using Qx::VerAlignment;

namespace {

// The thickening of glyphs, in parts of the font size.
constexpr double pageStroke = 0.016;
constexpr double pageBoldStroke = 0.036;
constexpr double screenBoldStroke = 0.02;
// The slant of italic text: 15 degrees.
constexpr double obliqueness = 0.2617993877991494;
constexpr double sinOf15Degrees = 0.258819043636322;
// Antialiased text becomes one-bit where its ink covers this much of a pixel. At the printer's own threshold
// of one half, stems thinner than a dot that straddle two pixels vanish; at two fifths small Chinese and
// Latin text keeps every stroke without running together.
constexpr int inkAlpha = 102;
constexpr int warnMarkSize = 20;

Qt::Alignment alignmentOf(HorAlignment alignment)
{
    switch (alignment) {
    case HorAlignment::Centre:
    case HorAlignment::Stretch:
        return Qt::AlignHCenter;
    case HorAlignment::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Space after each of the first n - 1 characters of every line, so that each line spans the box.
void stretchLines(PtStyledText &styled, double boxWidth, double boxHeight, double measuringWidth)
{
    const PtTextLayout layout(styled, measuringWidth);
    const QStringList lines = layout.lineTexts();
    const QList<int> starts = layout.lineStarts();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int count = int(lines[i].size());
        if (count < 2)
            continue;
        PtStyledText plain;
        plain.text = lines[i];
        plain.font = styled.font;
        plain.fontSize = styled.fontSize;
        const double lineWidth = std::min(PtTextLayout(plain, boxWidth).size(boxHeight).width(), boxWidth);
        if (lineWidth > 0 && lineWidth < boxWidth)
            styled.spacings.append({ starts[i], count - 1, (boxWidth - lineWidth - 1) / (count - 1) });
    }
}

// Where two or more lines fit the box, lines break at characters and are spaced.
void setLineSpacing(PtStyledText &styled, double boxWidth, double boxHeight, VerAlignment alignment, double lineSpace)
{
    const PtTextLayout layout(styled, boxWidth);
    const int lines = layout.lineCount(boxHeight);
    if (lines < 2)
        return;
    const double spacing
        = alignment == VerAlignment::Spread ? (boxHeight - layout.size().height()) / (lines - 1) : lineSpace;
    styled.lineSpacing = std::max(spacing, 0.0);
    styled.wrapMode = QTextOption::WrapAnywhere;
}

// Paints into a transparent layer over the area and makes the layer one-bit; gives it with where it lies on the
// page, or a null layer when the area is off the page.
PtTextInkCache::Ink oneBitInk(const QPainter &page, const QRectF &area, const std::function<void(QPainter &)> &paint)
{
    const QTransform transform = page.worldTransform();
    const QRect device
        = transform.mapRect(area).toAlignedRect() & QRect(0, 0, page.device()->width(), page.device()->height());
    if (device.isEmpty())
        return {};
    QImage layer(device.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setTransform(transform * QTransform::fromTranslate(-device.x(), -device.y()));
        paint(layerPainter);
    }
    const int width = layer.width();
    for (int y = 0; y < layer.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < width; ++x)
            pixel[x] = qAlpha(pixel[x]) >= inkAlpha ? qRgb(0, 0, 0) : 0;
    }
    return { device.topLeft(), layer };
}

void layInk(QPainter &page, const PtTextInkCache::Ink &ink)
{
    if (ink.layer.isNull())
        return;
    page.save();
    page.resetTransform();
    page.drawImage(ink.topLeft, ink.layer);
    page.restore();
}

template<class... Values> QByteArray streamed(const Values &...values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

// A red warning triangle, on screens only, where a text's font is missing.
void drawWarnMark(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath triangle;
    triangle.moveTo(box.center().x(), box.top() + 1);
    triangle.lineTo(box.right() - 1, box.bottom() - 2);
    triangle.lineTo(box.left() + 1, box.bottom() - 2);
    triangle.closeSubpath();
    painter.fillPath(triangle, QColor(0xE5, 0x39, 0x35));
    painter.setPen(QPen(Qt::white, box.width() / 10, Qt::SolidLine, Qt::RoundCap));
    const double middle = box.center().x();
    painter.drawLine(
        QPointF(middle, box.top() + box.height() * 0.38), QPointF(middle, box.top() + box.height() * 0.62));
    painter.drawPoint(QPointF(middle, box.top() + box.height() * 0.76));
    painter.restore();
}

} // namespace

PtStyledText PtBitmapHelper::stringWithString(const QString &text, const QString &fontName,
    const QString &fontExtension, const QString &fontDire, double fontHeight, Qx::FontStyles fontStyle, double boxWidth,
    double boxHeight, HorAlignment horAlignment, VerAlignment verAlignment, double charSpace, double lineSpace,
    bool isAutoReturn, bool *exit) const
{
    PtStyledText styled;
    styled.text = text;
    styled.font = Qx::initWithFontFileName(fontName, fontExtension, fontDire, fontHeight, exit);
    styled.fontSize = fontHeight;
    const bool bold = fontStyle.testFlag(FontStyle::Bold);
    if (creatingImage)
        styled.strokeWidth = fontHeight * (bold ? pageBoldStroke : pageStroke);
    else if (bold)
        styled.strokeWidth = fontHeight * screenBoldStroke;
    if (fontStyle.testFlag(FontStyle::Italic))
        styled.obliqueness = obliqueness;
    styled.underline = fontStyle.testFlag(FontStyle::Underline);
    styled.strikethrough = fontStyle.testFlag(FontStyle::Strikethrough);
    styled.alignment = alignmentOf(horAlignment);
    if (horAlignment == HorAlignment::Stretch)
        stretchLines(styled, boxWidth, boxHeight, isAutoReturn ? boxWidth : PtTextLayout::unlimited);
    else if (text.size() > 1)
        styled.spacings.append({ 0, int(text.size()) - 1, charSpace });
    setLineSpacing(styled, boxWidth, boxHeight, verAlignment, lineSpace);
    return styled;
}

void PtBitmapHelper::drawText(const QString &text, const QString &fontName, const QString &fontExtension,
    const QString &fontDire, double fontHeight, Qx::FontStyles fontStyle, double x, double y, double boxWidth,
    double boxHeight, HorAlignment horAlignment, VerAlignment verAlignment, double charSpace, double lineSpace,
    bool isAutoReturn, bool canScale)
{
    drawText(text, fontName, fontExtension, fontDire, fontHeight, fontStyle, Qt::black, x, y, boxWidth, boxHeight,
        horAlignment, verAlignment, charSpace, lineSpace, isAutoReturn, canScale);
}

void PtBitmapHelper::drawText(const QString &text, const QString &fontName, const QString &fontExtension,
    const QString &fontDire, double fontHeight, Qx::FontStyles fontStyle, const QColor &fontColor, double x, double y,
    double boxWidth, double boxHeight, HorAlignment horAlignment, VerAlignment verAlignment, double charSpace,
    double lineSpace, bool isAutoReturn, bool)
{
    if (!painter)
        return;
    // Everything that decides the dots of the text on this page.
    const auto inkKey = [&] {
        return streamed(text, fontName, fontExtension, fontDire, fontHeight, fontStyle.toInt(), x, y, boxWidth,
            boxHeight, unsigned(horAlignment), unsigned(verAlignment), charSpace, lineSpace, isAutoReturn, scale,
            oldFont, painter->worldTransform(), painter->device()->width(), painter->device()->height(),
            Qx::fontRegistrations());
    };
    const QByteArray key = creatingImage ? inkKey() : QByteArray();
    if (const PtTextInkCache::Ink kept = textInks.ink(key); !kept.layer.isNull()) {
        layInk(*painter, kept);
        return;
    }
    const QString shown = text.isEmpty() ? u" "_s : text;
    const double measuringWidth = isAutoReturn ? boxWidth : PtTextLayout::unlimited;
    const double limit = oldFont ? boxHeight : boxHeight + 1;
    bool found = true;
    double size = fontHeight;
    PtStyledText styled = stringWithString(shown, fontName, fontExtension, fontDire, size, fontStyle, boxWidth,
        boxHeight, horAlignment, verAlignment, charSpace, lineSpace, isAutoReturn, &found);
    const QColor color = creatingImage ? QColor(Qt::black) : found ? fontColor : QColor(Qt::red);
    // The layout that measured the size that fits is the one drawn: laying a text out is a good part of
    // drawing it.
    auto layout = std::make_unique<PtTextLayout>(styled, measuringWidth, color);
    for (qsizetype entry = QxFont::indexWithRealHeight(size / scale); entry > 0 && layout->size().height() > limit;
         entry = QxFont::indexWithRealHeight(size / scale)) {
        size = QxFont::fontArray()[entry - 1].fontValue() * scale;
        styled = stringWithString(shown, fontName, fontExtension, fontDire, size, fontStyle, boxWidth, boxHeight,
            horAlignment, verAlignment, charSpace, lineSpace, isAutoReturn, nullptr);
        layout = std::make_unique<PtTextLayout>(styled, measuringWidth, color);
    }
    const bool slantsLeft = fontStyle.testFlag(FontStyle::Italic) && horAlignment == HorAlignment::Right;
    const double left = slantsLeft ? x - size * sinOf15Degrees * 0.5 : x;
    const PtTextInkCache::Ink drawn
        = drawTextBox(*layout, styled.fontSize, found, left, y, boxWidth, boxHeight, verAlignment, isAutoReturn);
    // A text whose font is missing may find it in a file later, and a font registered meanwhile may change it.
    // A canvas that draws one page (a thumbnail, a print history entry) keeps nothing.
    if (creatingImage && pagesStarted > 1 && found && !drawn.layer.isNull() && inkKey() == key)
        textInks.keep(key, drawn);
}

// The text is placed as measured, vertically within the box, and squeezed to the box when it stays on its lines
// and is wider.
PtTextInkCache::Ink PtBitmapHelper::drawTextBox(const PtTextLayout &layout, double fontSize, bool fontFound, double x,
    double y, double boxWidth, double boxHeight, VerAlignment verAlignment, bool isAutoReturn)
{
    const QSizeF measured = layout.size();
    double top = y;
    if (measured.height() < boxHeight || !isAutoReturn) {
        if (verAlignment == VerAlignment::Bottom)
            top = y + (boxHeight - measured.height());
        else if (verAlignment == VerAlignment::Centre)
            top = y + (boxHeight - measured.height()) / 2;
    }
    const double drawnWidth = isAutoReturn ? boxWidth : measured.width();
    const double squeeze = !isAutoReturn && drawnWidth > boxWidth ? boxWidth / drawnWidth : 1;
    const QRectF box = squeeze < 1 ? QRectF(x / squeeze, top, drawnWidth + 1, boxHeight + 1)
                                   : QRectF(x, top, boxWidth, boxHeight + 1);
    painter->save();
    painter->scale(squeeze, 1);
    PtTextInkCache::Ink drawn;
    const auto paint = [&](QPainter &target) { layout.draw(target, box, creatingImage); };
    if (creatingImage) {
        const double margin = fontSize;
        const QRectF ink(box.x() - margin, box.y() - margin, std::max(box.width(), measured.width()) + 2 * margin,
            std::max(box.height(), measured.height()) + 2 * margin);
        drawn = oneBitInk(*painter, ink, paint);
        layInk(*painter, drawn);
    } else {
        paint(*painter);
        if (!fontFound)
            drawWarnMark(*painter, QRectF(int(box.x() - 10), int(top - 10), warnMarkSize, warnMarkSize));
    }
    painter->restore();
    return drawn;
}
