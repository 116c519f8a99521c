#pragma once

#include "document/elements/KsRect.h"

#include <QList>

#include <functional>
#include <optional>

class KsRectObject;

// The moves of position-and-size mode that the label has no operation for: each is one undo step of the
// frames of the selected elements.
namespace KsSelectionMove {

// Every element gets the frame that the function makes of its own; an element for which it answers
// nothing is left out.
void moveEach(const QList<KsRectObject *> &elements,
    const std::function<std::optional<KsRect>(const KsRectObject &element)> &frame);

// The elements' frames moved by dx, dy.
void moveBy(const QList<KsRectObject *> &elements, double dx, double dy);
// The elements' widths (heights) changed by d; an element that would go below its minimum is left out.
void resizeWidthBy(const QList<KsRectObject *> &elements, double d);
void resizeHeightBy(const QList<KsRectObject *> &elements, double d);

} // namespace KsSelectionMove
