/*
 * Manages an element's frame: placing, hit tests, resize limits, turning and fitting. m_rect is
 * the settled frame and m_tranRect the moving one; setting the first brings the second along,
 * through the observer once registered and directly before that.
 */
#include "document/elements/KsRectObject.h"

#include "base/foundation/QxUndo.h"
#include "document/label/KsLabel.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

KsRectObject::KsRectObject() = default;
KsRectObject::~KsRectObject() = default;

void KsRectObject::setRect(const KsRect &rect)
{
    m_rect = rect;
    m_hasRect = true;
    changed(u"rect"_s);
    if (!isObserving())
        m_tranRect = rect;
}

void KsRectObject::setTranRect(const KsRect &rect)
{
    m_tranRect = rect;
    changed(u"tranRect"_s);
}

void KsRectObject::setOrientation(int orientation)
{
    m_orientation = orientation;
    // An element read from a file already has its turned frame, so the old value follows silently
    // and no later change counts this turn.
    if (!isObserving())
        m_oldOrientation = orientation;
    changed(u"orientation"_s);
}

double KsRectObject::createRectOffset()
{
    static double offset = 0;
    offset += 1;
    // One counter serves all elements: 1 to 10 at first, then 1.5 to 9.5 over and over.
    if (offset > 10)
        offset = 1.5;
    return offset;
}

bool KsRectObject::selectedByPoint(QPointF point) const
{
    return isCreated() && m_rect.contains(point.x(), point.y(), 1);
}

bool KsRectObject::extendedByPoint(QPointF point, bool *isTapRight) const
{
    if (!isCreated() || !isSelected())
        return false;
    bool right = false;
    // The right handle wins where the two overlap. isTapRight may be null and is written only on a
    // hit.
    if (m_rect.rightButtonRect().contains(point.x(), point.y(), 1))
        right = true;
    else if (!m_rect.bottomButtonRect().contains(point.x(), point.y(), 1))
        return false;
    if (isTapRight)
        *isTapRight = right;
    return true;
}

bool KsRectObject::enableDrag(QPointF point, bool dragRight) const
{
    const KsLabel *owner = label();
    const double printX = owner ? owner->printX() : 0;
    const double printY = owner ? owner->printY() : 0;
    // Both limits are exclusive: with x = 10, a minimum of 0.25 and a print area from 0 to 50, the
    // point must lie between 10.25 and 49.
    if (dragRight)
        return point.x() > m_tranRect.x + minWidth() && point.x() < printX + (owner ? owner->printWidth() : 0) - 1;
    return point.y() > m_tranRect.y + minHeight() && point.y() < printY + (owner ? owner->printHeight() : 0) - 1;
}

void KsRectObject::registerClassType()
{
    KsPrintedObject::registerClassType();
    addClassType(KsClassType::RectObject);
}

void KsRectObject::placeWithSize(double width, double height)
{
    const KsLabel *owner = label();
    // Each placement takes two steps of the counter, so the first element lands 2 right and 3 down
    // from the print origin.
    const double x = (owner ? owner->printX() : 0) + 1 + createRectOffset();
    const double y = (owner ? owner->printY() : 0) + 1 + createRectOffset();
    setRect({ x, y, width, height });
    setTranRect(m_rect);
}

void KsRectObject::fitFramesWithUndo(const std::optional<KsRect> &fit)
{
    const KsRect before = m_rect;
    // Taken and cleared in one go, so a restored frame serves a single fit. It outranks the
    // computed one, which lets undo bring back the exact earlier frame.
    const std::optional<KsRect> restored = std::exchange(m_restoredFrames, std::nullopt);
    const std::optional<KsRect> frame = restored ? restored : fit;
    if (!frame || *frame == before)
        return;
    setFramesInPlace(*frame);
    if (QxUndo::isSettingWithUndo())
        QxUndo::prepareRestoreWithTarget(
            this, [this, before] { m_restoredFrames = before; }, [this] { m_restoredFrames.reset(); });
}

void KsRectObject::observeValueForKey(const QString &key)
{
    if (key == u"tranRect"_s) {
        runMoved();
        return;
    }
    if (key == u"rect"_s) {
        if (!(m_tranRect == m_rect))
            setTranRect(m_rect);
    } else if (key == u"orientation"_s) {
        const int turn = std::abs(m_orientation - m_oldOrientation);
        // A quarter turn swaps the sides about the centre: { 10, 10, 20, 4 } becomes { 18, 2, 4,
        // 20 }, centre (20, 12) both times. From 90 to 270 the frame stays.
        if (turn != 0 && turn != 180) {
            const KsRect r = m_rect;
            const KsRect turned { r.x + r.width / 2 - r.height / 2, r.y + r.height / 2 - r.width / 2, r.height,
                r.width };
            // Written directly, as the setters would send further notices; the base call below
            // reports the turn once.
            m_rect = turned;
            m_tranRect = turned;
        }
        m_oldOrientation = m_orientation;
    }
    KsPrintedObject::observeValueForKey(key);
}
