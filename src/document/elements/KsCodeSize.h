#pragma once

#include "document/elements/KsRect.h"

#include <optional>

// The sizing rule that barcodes and QR codes share: a code never shrinks below one printer dot a module, and
// otherwise keeps the size that the user gave it.
namespace KsCodeSize {

// One module in mm at the resolution, in single precision as the printer computes it.
double moduleWidth(int dpi);

// The frame fitted to the minimum code size (the symbol runs along the height when turned by a quarter);
// nothing for a turn that is not a multiple of 90 degrees.
std::optional<KsRect> fittedFrame(const KsRect &frame, int orientation, double minCodeWidth, double minCodeHeight,
    double initializeWidth, double initializeHeight);

// Whether a change of the turn from the old one to the new one swaps the frame's sides.
bool isQuarterTurn(int from, int to);

} // namespace KsCodeSize
