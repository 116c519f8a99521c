/*
 * Places the resize handles around a frame.
 */
#include "document/elements/KsRect.h"

namespace {

double handleSide = 32;

} // namespace

double KsRect::dragButtonWidth()
{
    return handleSide;
}

void KsRect::setDragButtonWidth(double side)
{
    handleSide = side;
}

KsRect KsRect::rightButtonRect() const
{
    // For { 10, 10, 40, 20 } and side 32 this gives { 34, 4, 32, 32 }.
    return { x + width - handleSide / 2, y + height / 2 - handleSide / 2, handleSide, handleSide };
}

KsRect KsRect::bottomButtonRect() const
{
    return { x + width / 2 - handleSide / 2, y + height - handleSide / 2, handleSide, handleSide };
}
