#pragma once

#include "document/elements/KsRect.h"

#include <QString>

#include <optional>

class KsPrintedObject;

// The sizing rule that barcodes and QR codes share: a code never shrinks below one printer dot a module, and
// otherwise keeps the size that the user gave it. Each code element keeps one of these and asks it for every
// step of the rule.
class KsCodeSize
{
public:
    // One module in mm at the resolution, in single precision as the printer computes it.
    static double moduleWidth(int dpi);
    // One module at the resolution of the element's label, else of the last printer.
    static double moduleWidth(const KsPrintedObject &element);

    double minCodeWidth() const { return m_minCodeWidth; }
    double minCodeHeight() const { return m_minCodeHeight; }
    void setMinCodeSize(double width, double height);
    double initializeWidth() const { return m_initializeWidth; }
    void setInitializeWidth(double width) { m_initializeWidth = width; }
    double initializeHeight() const { return m_initializeHeight; }
    void setInitializeHeight(double height) { m_initializeHeight = height; }
    // The frame as the user set it becomes the size to return to.
    void remember(const KsRect &frame);

    // The minimum size of the frame at the turn: the code's own at 0 and 180, swapped at 90 and 270, else 1 mm.
    double minWidth(int orientation) const;
    double minHeight(int orientation) const;

    // The frame fitted to the minimum code size (the symbol runs along the height when turned by a quarter);
    // nothing for a turn that is not a multiple of 90 degrees.
    std::optional<KsRect> fittedFrame(const KsRect &frame, int orientation) const;

    // The user's size follows a new frame ("rect") and turns with a quarter turn ("orientation"), so that a
    // turned code does not snap back to its old sides at the next fit.
    void followFrame(const QString &key, const KsRect &frame, int oldOrientation, int orientation);

private:
    double m_minCodeWidth = 0;
    double m_minCodeHeight = 0;
    double m_initializeWidth = 0;
    double m_initializeHeight = 0;
};
