/*
 * Measures attributed text by running Qt's line layout over one paragraph at a time and adding up
 * the line heights, and marks such text with colour ranges and hanging indents. The paragraphs of
 * one measurement share a running extent, which tells how much height is used and when to stop. A
 * hanging indent is itself found by measuring the beginning of its line with the same code.
 */
#include "base/foundation/StringFont.h"

#include <limits>

namespace {

// The result so far of one measurement, carried from paragraph to paragraph.
struct Extent
{
    qreal width = 0;
    qreal height = 0;
    bool hasLine = false;
    // Set when a line was left out; the loop over the paragraphs then ends too, so a lower line
    // can't slip in after a gap.
    bool full = false;
};

// Lays out one paragraph below what the earlier ones took, stopping at the first line that would not fit.
void layOutParagraph(const QxAttributedText &text, int start, int length, const QSizeF &maxSize, Extent &extent)
{
    QTextLayout layout(text.text.mid(start, length), text.font);
    layout.setFormats(text.formatsIn(start, length));
    const QxAttributedText::ParagraphStyle style = text.paragraphStyleAt(start);
    QTextOption option;
    option.setWrapMode(style.wrapMode);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const qreal indent = line.lineNumber() == 0 ? 0 : style.headIndent;
        // The hanging indent takes its room from the continuation lines; an indent wider than the
        // maximum leaves them a width of 0, not a negative one.
        line.setLineWidth(std::max<qreal>(0, maxSize.width() - indent));
        // QTextLine::height() is rounded up to whole pixels.
        const qreal height = line.ascent() + line.descent() + std::max<qreal>(0, line.leading());
        if (extent.hasLine && extent.height + height > maxSize.height()) {
            extent.full = true;
            break;
        }
        extent.height += height;
        extent.width = std::max(extent.width, indent + line.naturalTextWidth());
        extent.hasLine = true;
    }
    layout.endLayout();
}

void colourKeyWords(
    QxAttributedText &text, const QStringList &keyWords, const QColor &color, Qt::CaseSensitivity sensitivity)
{
    QTextCharFormat coloured;
    coloured.setForeground(color);
    for (const QString &keyWord : keyWords) {
        // An empty keyword is found at any position and would advance the search by 0, so the loop
        // below would not end.
        if (keyWord.isEmpty())
            continue;
        for (qsizetype at = text.text.indexOf(keyWord, 0, sensitivity); at >= 0;
             at = text.text.indexOf(keyWord, at + keyWord.size(), sensitivity))
            text.formats.append({ int(at), int(keyWord.size()), coloured });
    }
}

// Where the line's first separator starts; -1 when it has none.
qsizetype separatorIn(const QString &line, const QString &keyWord)
{
    if (!keyWord.isEmpty())
        return line.indexOf(keyWord);
    // The full-width colon wins even when a ":" stands before it: "a:b：c" gives 3, not 1.
    const qsizetype fullWidth = line.indexOf(u'：');
    return fullWidth >= 0 ? fullWidth : line.indexOf(u':');
}

} // namespace

namespace Qx {

QSizeF sizeWithFont(const QString &text, const QFont &font, const QSizeF &maxSize)
{
    return sizeWithMaxSize({ text, font, {}, {} }, maxSize);
}

QSizeF sizeWithMaxSize(const QxAttributedText &text, const QSizeF &maxSize)
{
    if (text.text.isEmpty())
        return { 0, 0 };
    Extent extent;
    int start = 0;
    for (const QString &paragraph : text.text.split(u'\n')) {
        layOutParagraph(text, start, int(paragraph.size()), maxSize, extent);
        if (extent.full)
            break;
        // The 1 steps over the "\n" that split() removed, keeping start an index into the whole
        // text, which the formats and paragraph styles refer to.
        start += int(paragraph.size()) + 1;
    }
    // An indent wider than the maximum can push the width past it, hence the cap. The height has
    // none, since the first line counts even when it is too high.
    return { std::min(extent.width, maxSize.width()), extent.height };
}

QxAttributedText attributedStringWithKeyWords(const QString &text, const QStringList &keyWords, const QColor &color)
{
    QxAttributedText attributed { text, QFont(), {}, {} };
    colourKeyWords(attributed, keyWords, color, Qt::CaseSensitive);
    return attributed;
}

// Compares by Unicode case folding, which keeps every length: an upper-cased text may be longer than the text
// ("ß" is "SS"), and ranges found in it would point past the characters they mean.
void bindWithKeyWords(QxAttributedText &text, const QStringList &keyWords, const QColor &color)
{
    colourKeyWords(text, keyWords, color, Qt::CaseInsensitive);
}

void bindHeadIndentWithKeyWord(QxAttributedText &text, const QString &keyWord)
{
    constexpr qreal unlimited = std::numeric_limits<float>::max();
    int start = 0;
    for (const QString &line : text.text.split(u'\n')) {
        if (const qsizetype separator = separatorIn(line, keyWord); separator >= 0) {
            // The 1 takes in the separator itself: in "ab:cd" it stands at 2, so three units are
            // measured.
            const qreal indent = sizeWithMaxSize(text.mid(start, int(separator) + 1), { unlimited, unlimited }).width();
            text.paragraphs.append({ start, int(line.size()), { indent, QTextOption::WrapAnywhere } });
        }
        start += int(line.size()) + 1;
    }
}

} // namespace Qx
