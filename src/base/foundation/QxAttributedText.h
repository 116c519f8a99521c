#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>

// A text with character formats over ranges of it and a style for each of its paragraphs: what the text
// helpers colour and indent, ready for QTextLayout. A plain value, owned by whoever builds it.
struct QxAttributedText
{
    struct ParagraphStyle
    {
        // The indent of every line of the paragraph but its first.
        qreal headIndent = 0;
        QTextOption::WrapMode wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    };

    struct Paragraph
    {
        int start = 0;
        int length = 0;
        ParagraphStyle style;
    };

    QString text;
    // The font of every character that no format gives another one.
    QFont font;
    // Where ranges overlap, the later format is merged over the earlier.
    QList<QTextLayout::FormatRange> formats;
    // The style of the paragraph that starts inside a range; the later range wins.
    QList<Paragraph> paragraphs;

    // The merged format of the character at the position.
    QTextCharFormat formatAt(int position) const;
    ParagraphStyle paragraphStyleAt(int position) const;
    // The formats that fall inside the range, moved to start at 0.
    QList<QTextLayout::FormatRange> formatsIn(int start, int length) const;
    // The part of the text in the range with its formats; paragraph styles are left behind.
    QxAttributedText mid(int start, int length) const;
};
