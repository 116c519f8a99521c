#pragma once

#include "document/elements/KsRect.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The editor's arithmetic, kept apart from its widgets: the bottom panel's height, the text bar's height,
// turning and resizing steps, the paper-size limits of a new label, its unique default name and the file
// names that Save As copies pictures to.
namespace KsEditorRules {

// The property panel: as high as the keyboard, but panel and tool bar together at most half the screen.
double bottomPanHeight(double keyboardHeight, double screenHeight, double toolBarHeight);

// The text bar follows the text up to 100 high, then stays at 120 and shows the end.
struct TextBar
{
    double height = 0;
    double offset = 0;
};
TextBar textBarFor(double contentHeight, double visibleHeight);

// A quarter turn clockwise within 0 to 270 degrees.
int nextOrientation(int degrees);

// A frame made 0.5 mm smaller or larger, kept at the element's minimum; nothing when both sides would fall
// below their minimums.
std::optional<KsRect> steppedRect(const KsRect &rect, double step, double minWidth, double minHeight);

// A typed paper side: 1 to 300 mm; text that is no number reads as 0. Tells whether the value was clamped.
struct PaperSide
{
    double value = 0;
    bool clamped = false;
};
PaperSide paperSide(const QString &typed);

// The first of name, name_k+1, ... that no label has: the part after the first "_" counts up.
QString uniqueLabelName(const QString &name, const std::function<bool(const QString &)> &exists);

// The name a picture file of a label takes when Save As copies it under the new file name: a name of the
// label's own form (file name, number, extension) keeps its number and extension; any other plain name, or
// one whose target is taken, gets the first number whose name is not taken. A name that is no plain file
// name (a path) is refused.
std::optional<QString> copiedPictureName(
    const QString &name, const QString &newFileName, const std::function<bool(const QString &)> &taken);

// The text that a recognition result reads as: the "words" of each entry of its "words_result", one a line
// (a map's entries as "key: words"), or the whole result when it has no "words_result".
QString recognizedText(const QVariantMap &result);

} // namespace KsEditorRules
