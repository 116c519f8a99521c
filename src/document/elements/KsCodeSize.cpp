#include "document/elements/KsCodeSize.h"

#include <algorithm>
#include <cstdlib>

namespace {

double fitted(double minimum, double current, double initial)
{
    return minimum > current ? minimum : std::max(minimum, initial);
}

} // namespace

double KsCodeSize::moduleWidth(int dpi)
{
    return double(25.4f / float(dpi));
}

std::optional<KsRect> KsCodeSize::fittedFrame(const KsRect &frame, int orientation, double minCodeWidth,
    double minCodeHeight, double initializeWidth, double initializeHeight)
{
    KsRect fit = frame;
    if (orientation == 0 || orientation == 180) {
        fit.width = fitted(minCodeWidth, frame.width, initializeWidth);
        fit.height = fitted(minCodeHeight, frame.height, initializeHeight);
    } else if (orientation == 90 || orientation == 270) {
        fit.height = fitted(minCodeWidth, frame.height, initializeHeight);
        fit.width = fitted(minCodeHeight, frame.width, initializeWidth);
    } else {
        return std::nullopt;
    }
    return fit;
}

bool KsCodeSize::isQuarterTurn(int from, int to)
{
    const int turn = std::abs(to - from);
    return turn != 0 && turn != 180;
}
