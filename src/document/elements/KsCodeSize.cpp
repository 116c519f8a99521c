/*
 * Works out a code's frame from two stored sizes: the minimum that the symbol needs and the size
 * that the user gave. The minimum is kept along the symbol's own axes and swapped when read, while
 * the user's size is kept along the frame's sides and has to be swapped at a quarter turn. Callers
 * set the minimum before they ask for a fitted frame.
 */
#include "document/elements/KsCodeSize.h"

#include "document/label/KsLabel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// With a user size of 30, a minimum of 40 grows a side of 30 to 40; when the minimum drops to 20,
// the side returns to 30. A side below the minimum grows just to the minimum, even if the user's
// size is larger.
double fitted(double minimum, double current, double initial)
{
    return minimum > current ? minimum : std::max(minimum, initial);
}

bool isUpright(int orientation)
{
    return orientation == 0 || orientation == 180;
}

bool isAcross(int orientation)
{
    return orientation == 90 || orientation == 270;
}

// Whether a change of the turn swaps the frame's sides.
bool isQuarterTurn(int from, int to)
{
    // Turning from 270 to 0 differs by 270 and swaps the sides; from 90 to 270 differs by 180 and
    // does not.
    const int turn = std::abs(to - from);
    return turn != 0 && turn != 180;
}

} // namespace

double KsCodeSize::moduleWidth(int dpi)
{
    return double(25.4f / float(dpi));
}

double KsCodeSize::moduleWidth(const KsPrintedObject &element)
{
    return moduleWidth(element.label() ? element.label()->DPI() : KsBaseLabel::lastPrinterDPI());
}

void KsCodeSize::setMinCodeSize(double width, double height)
{
    m_minCodeWidth = width;
    m_minCodeHeight = height;
}

void KsCodeSize::remember(const KsRect &frame)
{
    m_initializeWidth = frame.width;
    m_initializeHeight = frame.height;
}

double KsCodeSize::minWidth(int orientation) const
{
    return isUpright(orientation) ? m_minCodeWidth : isAcross(orientation) ? m_minCodeHeight : 1;
}

double KsCodeSize::minHeight(int orientation) const
{
    return isUpright(orientation) ? m_minCodeHeight : isAcross(orientation) ? m_minCodeWidth : 1;
}

std::optional<KsRect> KsCodeSize::fittedFrame(const KsRect &frame, int orientation) const
{
    KsRect fit = frame;
    if (isUpright(orientation)) {
        fit.width = fitted(m_minCodeWidth, frame.width, m_initializeWidth);
        fit.height = fitted(m_minCodeHeight, frame.height, m_initializeHeight);
    } else if (isAcross(orientation)) {
        fit.height = fitted(m_minCodeWidth, frame.height, m_initializeHeight);
        fit.width = fitted(m_minCodeHeight, frame.width, m_initializeWidth);
    } else {
        return std::nullopt;
    }
    return fit;
}

void KsCodeSize::followFrame(const QString &key, const KsRect &frame, int oldOrientation, int orientation)
{
    if (key == u"rect"_s)
        remember(frame);
    else if (key == u"orientation"_s && isQuarterTurn(oldOrientation, orientation))
        std::swap(m_initializeWidth, m_initializeHeight);
}
