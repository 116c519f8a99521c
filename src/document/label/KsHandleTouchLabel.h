#pragma once

#include "document/label/KsHandleChildLabel.h"

#include <QPointF>
#include <QPointer>

// What the pointer does on the canvas, in mm on the label: a press chooses, a click toggles in a multiple
// selection, a double click opens content entry, and a drag moves the selection or resizes one element by a
// handle. A drag changes only the shown frames and ends in one undo step; a cancelled drag puts the shown
// frames back. The canvas view calls these; edit mode and multiple selection come from the label's host.
class KsHandleTouchLabel : public KsHandleChildLabel
{
    Q_OBJECT

public:
    KsHandleTouchLabel();
    ~KsHandleTouchLabel() override;

    // The element that a touch at the point takes: the smallest frame hit, the topmost among equals, and in
    // the editor a table's cell when the touch is well inside it.
    KsRectObject *selectedChild(QPointF point) const;
    // The selected element whose resize handle is at the point; tells whether it is the right one.
    KsRectObject *extendedChild(QPointF point, bool *isDragRight) const;

    void handleTouchDownWithPoint(QPointF point);
    void handleClickOnceWithPoint(QPointF point);
    void handleClickTwiceWithPoint(QPointF point);
    void handleBeginDragWithPoint(QPointF point);
    void handleDragingWithPoint(QPointF point);
    void handleEndDragWithPoint(QPointF point);
    // The gesture was given up (Escape, the pointer grab lost): the shown frames go back to the committed
    // ones and date and time elements follow the clock again; nothing is recorded.
    void handleCancelDrag();

private:
    bool canDrag() const { return editMode() == LabelEditMode::Edit && !isLocked(); }
    // The selected positioned elements that a move carries, when the drag's anchor is one of them.
    QList<KsRectObject *> movedChildren() const;
    void holdClock(const QList<KsRectObject *> &elements, bool hold);

    QPointer<KsRectObject> m_selectedChild;
    QPointer<KsRectObject> m_extendedChild;
    QPointF m_startPoint;
    bool m_isDragRight = false;
    // A drag between its start and its end or cancel.
    bool m_isDragging = false;
};
