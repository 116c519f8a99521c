/*
 * Answers what formatting applies at a position or inside a range by scanning the lists from front
 * to back, which is what lets later entries win.
 */
#include "base/foundation/QxAttributedText.h"

QTextCharFormat QxAttributedText::formatAt(int position) const
{
    QTextCharFormat merged;
    for (const QTextLayout::FormatRange &range : formats) {
        // The end is exclusive: a range at 2 with length 3 covers positions 2 to 4.
        if (position >= range.start && position < range.start + range.length)
            merged.merge(range.format);
    }
    return merged;
}

QxAttributedText::ParagraphStyle QxAttributedText::paragraphStyleAt(int position) const
{
    ParagraphStyle style;
    for (const Paragraph &paragraph : paragraphs) {
        if (position >= paragraph.start && position < paragraph.start + paragraph.length)
            style = paragraph.style;
    }
    return style;
}

QList<QTextLayout::FormatRange> QxAttributedText::formatsIn(int start, int length) const
{
    QList<QTextLayout::FormatRange> inside;
    for (const QTextLayout::FormatRange &range : formats) {
        // Asked for start 4 and length 6, a format at 2 with length 5 becomes start 0, length 3.
        const int from = std::max(range.start, start);
        const int to = std::min(range.start + range.length, start + length);
        if (from < to)
            inside.append({ from - start, to - from, range.format });
    }
    return inside;
}

QxAttributedText QxAttributedText::mid(int start, int length) const
{
    return { text.mid(start, length), font, formatsIn(start, length), {} };
}
