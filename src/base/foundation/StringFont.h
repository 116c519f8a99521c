#pragma once

#include "base/foundation/QxAttributedText.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Measuring texts as they will be laid out, and emphasising keywords in them.
namespace Qx {

// The size of the text laid out in the font within the maximum size: lines break at word boundaries (a word
// longer than a line breaks anywhere) and at "\n"; each line is as high as the font's line spacing, leading
// included; lines that do not fit in the height are left out, but the first line always counts. Not rounded.
QSizeF sizeWithFont(const QString &text, const QFont &font, const QSizeF &maxSize);
// The same with the text's own formats and paragraph styles.
QSizeF sizeWithMaxSize(const QxAttributedText &text, const QSizeF &maxSize);

// The text with every occurrence of every non-empty keyword in the colour; the search for a keyword goes on after
// the end of each occurrence it finds. Case-sensitive.
QxAttributedText attributedStringWithKeyWords(const QString &text, const QStringList &keyWords, const QColor &color);
// The same in place, without regard to case.
void bindWithKeyWords(QxAttributedText &text, const QStringList &keyWords, const QColor &color);

// Gives each line that holds the keyword a hanging indent as wide as the line up to and including the keyword's
// first unit, and lets it break anywhere, so that continuation lines start under what follows. Without a keyword
// (bindHeadIndent) the separator is the full-width colon "：", else ":".
void bindHeadIndentWithKeyWord(QxAttributedText &text, const QString &keyWord = {});

} // namespace Qx
