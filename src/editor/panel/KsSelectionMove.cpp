/*
 * Turns a change of position or size into new frames and hands them to QxUndo as values of the
 * property rect. The move and the two resizes differ only in the function they pass to moveEach,
 * which holds the shared loop and the undo bracket around it.
 */
#include "editor/panel/KsSelectionMove.h"

#include "base/foundation/QxUndo.h"
#include "document/elements/KsRectObject.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace KsSelectionMove {

void moveEach(const QList<KsRectObject *> &elements,
    const std::function<std::optional<KsRect>(const KsRectObject &element)> &frame)
{
    QxUndo::begin();
    for (KsRectObject *element : elements) {
        if (const std::optional<KsRect> rect = frame(*element))
            QxUndo::addUndoObject(element, QVariant::fromValue(*rect), u"rect"_s);
    }
    QxUndo::end();
}

void moveBy(const QList<KsRectObject *> &elements, double dx, double dy)
{
    moveEach(elements, [dx, dy](const KsRectObject &element) -> std::optional<KsRect> {
        KsRect rect = element.rect();
        rect.x += dx;
        rect.y += dy;
        return rect;
    });
}

void resizeWidthBy(const QList<KsRectObject *> &elements, double d)
{
    moveEach(elements, [d](const KsRectObject &element) -> std::optional<KsRect> {
        KsRect rect = element.rect();
        rect.width += d;
        // A change of -3 on a width of 12 with a minimum of 10 gives 9, so the element is left
        // out; -2 gives exactly 10 and is kept. The position in the frame is not touched.
        if (rect.width < element.minWidth())
            return std::nullopt;
        return rect;
    });
}

void resizeHeightBy(const QList<KsRectObject *> &elements, double d)
{
    moveEach(elements, [d](const KsRectObject &element) -> std::optional<KsRect> {
        KsRect rect = element.rect();
        rect.height += d;
        if (rect.height < element.minHeight())
            return std::nullopt;
        return rect;
    });
}

} // namespace KsSelectionMove
