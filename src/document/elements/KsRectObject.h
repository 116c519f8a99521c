#pragma once

#include "document/elements/KsPrintedObject.h"
#include "document/elements/KsRect.h"

#include <QPointF>

#include <optional>

// An element with a place on the label: the committed frame `rect`, the frame as shown `tranRect` (apart only
// while a drag or resize runs), the rotation, the placement of new elements and the hit tests of the canvas.
class KsRectObject : public KsPrintedObject
{
    Q_OBJECT
    Q_PROPERTY(KsRect rect READ rect WRITE setRect)
    Q_PROPERTY(KsRect tranRect READ tranRect WRITE setTranRect)
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation)

public:
    KsRectObject();
    ~KsRectObject() override;

    const KsRect &rect() const { return m_rect; }
    // Replacing the frame moves the shown frame with it.
    void setRect(const KsRect &rect);
    const KsRect &tranRect() const { return m_tranRect; }
    void setTranRect(const KsRect &rect);
    // Whether a frame was ever given; an element added without one is placed by resetRect().
    bool hasRect() const { return m_hasRect; }

    int orientation() const { return m_orientation; }
    // A quarter turn turns the frame about its centre.
    void setOrientation(int orientation);
    int oldOrientation() const { return m_oldOrientation; }
    // Not observed: a turn of the selection sets it before the undoable turn itself.
    void setOldOrientation(int orientation) { m_oldOrientation = orientation; }
    int rectOffset() const { return m_rectOffset; }
    void setRectOffset(int offset) { m_rectOffset = offset; }

    // The next placement offset in mm: 1, 2, ..., 10, then 1.5, 2.5, ..., 9.5 and again 1.5 on.
    static double createRectOffset();
    // Gives a new element its first frame.
    virtual void resetRect() { }
    virtual double minWidth() const { return 1; }
    virtual double minHeight() const { return 1; }

    // Points in mm on the label, tested against the committed frame.
    bool selectedByPoint(QPointF point) const;
    // A hit on a handle of a selected element; isTapRight tells the right handle (width) from the bottom one.
    virtual bool extendedByPoint(QPointF point, bool *isTapRight) const;
    // Whether a resize may follow the point.
    bool enableDrag(QPointF point, bool dragRight) const;

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;
    // The placement rule of resetRect(): the next two offsets inside the print area, with the class's size.
    void placeWithSize(double width, double height);
    // The committed frame without a notification; the shown one follows by the frame's own reaction.
    void setRectInPlace(const KsRect &rect) { m_rect = rect; }
    // The shown frame without a further notification, for a reaction to its own change.
    void setShownRectInPlace(const KsRect &rect) { m_tranRect = rect; }
    // Both frames at once without a notification, for a size that the element gives itself.
    void setFramesInPlace(const KsRect &rect)
    {
        m_rect = rect;
        m_tranRect = rect;
    }
    // The same for a size that the element gives itself in answer to a change of one of its keys. Undoing
    // that change gives back the frame it replaced rather than a new measure: the change's own inverse runs
    // after the one registered here, and its reaction, which calls this again, takes the frame back.
    void fitFramesWithUndo(const std::optional<KsRect> &fit);

private:
    KsRect m_rect;
    KsRect m_tranRect;
    bool m_hasRect = false;
    int m_orientation = 0;
    int m_oldOrientation = 0;
    int m_rectOffset = 0;
    std::optional<KsRect> m_restoredFrames;
};
