#pragma once

#include <QMetaType>

// A rectangle in millimetres on the label, origin at the top left, y downwards, with the two resize handles
// that the canvas shows. A value; the handle side is one setting for all, kept by the canvas at a constant
// size on screen.
struct KsRect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static KsRect rectWithX(double x, double y, double width, double height) { return { x, y, width, height }; }

    static double dragButtonWidth();
    static void setDragButtonWidth(double side);

    // Squares of the handle side centred on the middle of the right and of the bottom edge.
    KsRect rightButtonRect() const;
    KsRect bottomButtonRect() const;
    // Bounds included.
    bool contains(double px, double py, double margin = 0) const
    {
        return px >= x - margin && px <= x + width + margin && py >= y - margin && py <= y + height + margin;
    }

    friend bool operator==(const KsRect &, const KsRect &) = default;
};
Q_DECLARE_METATYPE(KsRect)
