#pragma once

#include "printer/drawing/PtStyledText.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

// The one layout of a styled text that the canvas both measures and draws, so that a text drawn is exactly
// as large as it was measured. Sizes are fractional and glyphs unhinted: the text is laid out at a fixed
// large size in pixels and scaled to its size in dots, whatever the monitor. Paragraphs end at "\n";
// each line is as high as the font's ascent, descent and leading. Made, used and dropped by one caller.
class PtTextLayout
{
public:
    // The width of a line that never breaks.
    static constexpr qreal unlimited = 1e7;

    // Lines at most `width` dots wide.
    PtTextLayout(const PtStyledText &styled, qreal width, const QColor &textColor = Qt::black);
    ~PtTextLayout();
    PtTextLayout(const PtTextLayout &) = delete;
    PtTextLayout &operator=(const PtTextLayout &) = delete;

    // The lines that fit in the height; the first always counts.
    int lineCount(qreal maxHeight = unlimited) const;
    // The width of the widest of those lines and their height, line spacing included.
    QSizeF size(qreal maxHeight = unlimited) const;
    // The characters of each line, and where each starts in the text.
    QStringList lineTexts() const;
    QList<int> lineStarts() const;

    // Draws the lines that fit in the box's height from its top, each aligned in the box's width, antialiased,
    // in the colour; glyphs may reach out of the box. With wholePixels each line starts on a whole pixel of the
    // painter's device.
    void draw(QPainter &painter, const QRectF &box, bool wholePixels = false) const;

private:
    struct Line
    {
        int paragraph = 0;
        int index = 0;
        int start = 0;
        qreal top = 0;
        qreal height = 0;
        qreal width = 0;
        qreal ascent = 0;
    };

    void layOutParagraph(const PtStyledText &styled, int start, int length, qreal width);

    qreal scale;
    Qt::Alignment alignment;
    qreal obliqueness;
    qreal lineSpacing;
    QColor color;
    QString text;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<Line> lines;
};
