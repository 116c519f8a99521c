/*
 * Lays a styled text out once, in the constructor, and answers later questions from the lines
 * found there. The text is split at "\n" and each paragraph gets its own QTextLayout at 256
 * pixels, while the tops, heights, widths and ascents kept in the lines are already scaled to the
 * caller's units. size() and draw() both take their lines from lineCount(), so measured and drawn
 * text agree. draw() goes back to the QTextLayout for the glyphs and scales the painter instead.
 */
#include "printer/drawing/PtTextLayout.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Qt rounds font sizes to whole pixels. Laid out at this size and scaled, a text keeps its fractional size; a
// size in pixels does not depend on the monitor's resolution.
constexpr int layoutPixelSize = 256;
// QTextLine keeps widths in 26.6 fixed point.
constexpr qreal maxLayoutWidth = 16e6;
// The smallest size a text is laid out at, so that no scale is zero.
constexpr qreal minFontSize = 0.01;

QFont layoutFont(QFont font)
{
    font.setPixelSize(layoutPixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QTextCharFormat wholeTextFormat(const PtStyledText &text, qreal scale, const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    format.setFontUnderline(text.underline);
    format.setFontStrikeOut(text.strikethrough);
    // draw() scales the pen along with the glyphs, so it is divided by scale first: at size 32 the
    // scale is 0.125, and a stroke of 2 is set as 16 here.
    if (text.strokeWidth > 0)
        format.setTextOutline(QPen(color, text.strokeWidth / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return format;
}

// The formats of the paragraph [start, start + length), moved to begin at 0.
QList<QTextLayout::FormatRange> paragraphFormats(
    const PtStyledText &text, int start, int length, qreal scale, const QColor &color)
{
    QList<QTextLayout::FormatRange> formats { { 0, length, wholeTextFormat(text, scale, color) } };
    for (const PtStyledText::Spacing &spacing : text.spacings) {
        // Clips a range counted in the whole text to this paragraph: in "abc\ndef" the second
        // paragraph starts at 4, and a range of 4 characters from 2 becomes 2 characters from 0.
        const int from = std::max(spacing.start, start);
        const int to = std::min(spacing.start + spacing.length, start + length);
        if (from >= to)
            continue;
        QTextCharFormat format;
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(spacing.spacing / scale);
        formats.append({ from - start, to - from, format });
    }
    return formats;
}

// A line that starts on a whole pixel sets the same dots wherever it is placed.
QPointF onWholePixel(const QPainter &painter, const QPointF &point)
{
    const QTransform &transform = painter.worldTransform();
    const QPointF device = transform.map(point);
    return transform.inverted().map(QPointF(std::round(device.x()), std::round(device.y())));
}

} // namespace

PtTextLayout::PtTextLayout(const PtStyledText &styled, qreal width, const QColor &textColor)
    : scale(std::max(styled.fontSize, minFontSize) / layoutPixelSize)
    , alignment(styled.alignment)
    , obliqueness(styled.obliqueness)
    , lineSpacing(styled.lineSpacing)
    , color(textColor)
    , text(styled.text)
{
    int start = 0;
    for (const QString &paragraph : text.split(u'\n')) {
        layOutParagraph(styled, start, int(paragraph.size()), width);
        // The 1 stands for the "\n" that split() took out: "ab\n\nc" has paragraphs at 0, 3 and 4.
        start += int(paragraph.size()) + 1;
    }
    qreal top = 0;
    for (Line &line : lines) {
        line.top = top;
        top += line.height + lineSpacing;
    }
}

PtTextLayout::~PtTextLayout() = default;

void PtTextLayout::layOutParagraph(const PtStyledText &styled, int start, int length, qreal width)
{
    auto layout = std::make_unique<QTextLayout>(text.mid(start, length), layoutFont(styled.font));
    layout->setFormats(paragraphFormats(styled, start, length, scale, color));
    QTextOption option;
    option.setWrapMode(styled.wrapMode);
    option.setUseDesignMetrics(true);
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // A negative width becomes 0, and the division can pass the limit: 1e7 at size 32 gives
        // 8e7, cut to 16e6.
        line.setLineWidth(std::clamp(width / scale, 0.0, maxLayoutWidth));
        line.setPosition({ 0, 0 });
        const qreal height = line.ascent() + line.descent() + std::max<qreal>(0, line.leading());
        // The layout joins paragraphs after the loop, so the present size is the index it will
        // get.
        lines.push_back({ int(paragraphs.size()), line.lineNumber(), start + line.textStart(), 0, height * scale,
            line.naturalTextWidth() * scale, line.ascent() * scale });
    }
    layout->endLayout();
    paragraphs.push_back(std::move(layout));
}

int PtTextLayout::lineCount(qreal maxHeight) const
{
    int count = 0;
    for (const Line &line : lines) {
        if (count > 0 && line.top + line.height > maxHeight)
            break;
        ++count;
    }
    return count;
}

QSizeF PtTextLayout::size(qreal maxHeight) const
{
    const int count = lineCount(maxHeight);
    // An empty text still has one line of the font's height, but measures as nothing.
    if (count == 0 || text.isEmpty())
        return { 0, 0 };
    qreal width = 0;
    for (int i = 0; i < count; ++i)
        width = std::max(width, lines[i].width);
    return { width, lines[count - 1].top + lines[count - 1].height };
}

QStringList PtTextLayout::lineTexts() const
{
    QStringList texts;
    for (const Line &line : lines) {
        const QTextLine textLine = paragraphs[line.paragraph]->lineAt(line.index);
        texts.append(text.mid(line.start, textLine.textLength()));
    }
    return texts;
}

QList<int> PtTextLayout::lineStarts() const
{
    QList<int> starts;
    for (const Line &line : lines)
        starts.append(line.start);
    return starts;
}

void PtTextLayout::draw(QPainter &painter, const QRectF &box, bool wholePixels) const
{
    const int count = lineCount(box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(color);
    for (int i = 0; i < count; ++i) {
        const Line &line = lines[i];
        qreal x = 0;
        if (alignment & Qt::AlignHCenter)
            x = (box.width() - line.width) / 2;
        else if (alignment & Qt::AlignRight)
            x = box.width() - line.width;
        const QPointF origin(box.x() + x, box.y() + line.top + line.ascent);
        painter.save();
        // Moving to the baseline first makes it the fixed line of the slant; y grows downwards, so
        // with an obliqueness of 0.25 a point 10 above it moves 2.5 right.
        painter.translate(wholePixels ? onWholePixel(painter, origin) : origin);
        painter.shear(-obliqueness, 0);
        painter.scale(scale, scale);
        const QTextLine textLine = paragraphs[line.paragraph]->lineAt(line.index);
        // The painter is already scaled, so this is the unscaled ascent; it brings the baseline to
        // y 0.
        textLine.draw(&painter, { 0, -textLine.ascent() });
        painter.restore();
    }
    painter.restore();
}
