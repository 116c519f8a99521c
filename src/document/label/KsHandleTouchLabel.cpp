/*
 * Turns touches, clicks and drags into selection, moving and resizing of elements. A drag starts
 * in handleBeginDragWithPoint, which fixes the start point and decides between resizing one
 * element and moving the selection; the later drag handlers act only while m_isDragging is set.
 * During the drag only tranRect changes, while rect keeps the old frame. Ending writes tranRect
 * into rect through undo, and cancelling puts tranRect back from rect.
 */
#include "document/label/KsHandleTouchLabel.h"

#include "base/foundation/QxUndo.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsTime.h"

using namespace Qt::StringLiterals;

namespace {

// A text inside a table counts as a cell; a free text has no parent table. Null gives false.
bool isCell(const KsRectObject *element)
{
    const auto *text = qobject_cast<const KsText *>(element);
    return text && text->parentTable();
}

} // namespace

KsHandleTouchLabel::KsHandleTouchLabel() = default;
KsHandleTouchLabel::~KsHandleTouchLabel() = default;

// The smallest element under the point wins, so a small one can be reached even beneath a large
// one. The walk goes from the top down and replaces only on a strictly larger area: for 400, 100
// and 100 the upper 100 is taken. In edit mode a hit on a table goes on to the cell under the
// point, if there is one.
KsRectObject *KsHandleTouchLabel::selectedChild(QPointF point) const
{
    KsRectObject *taken = nullptr;
    double takenArea = 0;
    const QList<KsPrintedObject *> list = elements();
    for (auto element = list.crbegin(); element != list.crend(); ++element) {
        auto *placed = qobject_cast<KsRectObject *>(*element);
        if (!placed || !placed->selectedByPoint(point))
            continue;
        const double area = placed->rect().width * placed->rect().height;
        if (!taken || takenArea == 0 || takenArea > area) {
            taken = placed;
            takenArea = area;
        }
    }
    if (auto *table = qobject_cast<KsTable *>(taken); table && editMode() == LabelEditMode::Edit) {
        if (KsText *cell = table->cellWithPoint(point))
            return cell;
    }
    return taken;
}

// The topmost element whose extending area holds the point. The flag pointer may be null when the
// caller needs only the hit, as on touch down.
KsRectObject *KsHandleTouchLabel::extendedChild(QPointF point, bool *isDragRight) const
{
    const QList<KsPrintedObject *> list = elements();
    for (auto element = list.crbegin(); element != list.crend(); ++element) {
        auto *placed = qobject_cast<KsRectObject *>(*element);
        if (placed && placed->extendedByPoint(point, isDragRight))
            return placed;
    }
    return nullptr;
}

void KsHandleTouchLabel::handleTouchDownWithPoint(QPointF point)
{
    if (editMode() == LabelEditMode::TapPreview) {
        runBeginEditing();
        return;
    }
    // A touch on an extending area leaves the selection alone, since a resize may follow. With
    // multiple selection on, the choice is left to the click.
    if (editMode() != LabelEditMode::Edit || isMultiple() || extendedChild(point, nullptr))
        return;
    KsRectObject *element = selectedChild(point);
    if (element && !element->isSelected()) {
        deselectAllChildren();
        selectChild(element);
        m_selectedChild = element;
    } else if (!element && !selectedChildren().isEmpty()) {
        deselectAllChildrenAndRedraw();
    }
}

void KsHandleTouchLabel::handleClickOnceWithPoint(QPointF point)
{
    if (editMode() != LabelEditMode::Edit || !isMultiple())
        return;
    KsRectObject *element = selectedChild(point);
    if (!element) {
        deselectAllChildrenAndRedraw();
        return;
    }
    // Cells and free elements, plain texts included, are not chosen together: a move or a group edit would
    // otherwise tear cells out of their grid.
    for (KsRectObject *selected : selectedChildren()) {
        if (isCell(selected) != isCell(element))
            deselectChild(selected);
    }
    // A second click on a selected element takes it out of the selection.
    if (element->isSelected())
        deselectChild(element);
    else
        selectChild(element);
}

void KsHandleTouchLabel::handleClickTwiceWithPoint(QPointF point)
{
    if (editMode() != LabelEditMode::Edit)
        return;
    // Clearing first leaves the clicked element as the only one selected; the true passed below
    // asks for content entry.
    deselectAllChildren();
    if (KsRectObject *element = selectedChild(point))
        selectChild(element, true);
}

void KsHandleTouchLabel::handleBeginDragWithPoint(QPointF point)
{
    if (!canDrag())
        return;
    m_startPoint = point;
    // Set on each begin, null included, because the later handlers tell a resize from a move by
    // it.
    m_extendedChild = extendedChild(point, &m_isDragRight);
    m_isDragging = true;
    if (m_extendedChild)
        return;
    m_selectedChild = selectedChild(point);
    if (!m_selectedChild) {
        m_isDragging = false;
        return;
    }
    if (isCell(m_selectedChild)) {
        // A cell keeps its place in the grid: a drag that starts in it moves its table, and the table does
        // not share a selection with cells.
        m_selectedChild = static_cast<KsText *>(m_selectedChild.data())->parentTable();
        for (KsRectObject *selected : selectedChildren())
            if (isCell(selected))
                deselectChild(selected);
    }
    // With multiple selection on, the others stay selected and move along with the grabbed
    // element.
    if (!isMultiple())
        deselectAllChildren();
    selectChild(m_selectedChild);
}

// The whole selection moves, but only while it still holds the grabbed element; if that was
// deleted or deselected, nothing moves.
QList<KsRectObject *> KsHandleTouchLabel::movedChildren() const
{
    if (!m_selectedChild || !m_selectedChild->hasClassType(KsClassType::RectObject))
        return {};
    const QList<KsRectObject *> selected = selectedChildren();
    return selected.contains(m_selectedChild.data()) ? selected : QList<KsRectObject *> {};
}

// Time elements stop refreshing during a drag. A hold must be matched by a release when the drag
// ends or is cancelled, or their time stays still.
void KsHandleTouchLabel::holdClock(const QList<KsRectObject *> &elements, bool hold)
{
    for (KsRectObject *element : elements) {
        if (auto *time = qobject_cast<KsTime *>(element))
            time->setCanRefreshTime(!hold);
    }
}

void KsHandleTouchLabel::handleDragingWithPoint(QPointF point)
{
    if (!canDrag() || !m_isDragging)
        return;
    if (KsRectObject *element = m_extendedChild) {
        holdClock({ element }, true);
        if (!element->enableDrag(point, m_isDragRight))
            return;
        // Only the far edge follows the finger: with x at 10 and the point at 35, the width
        // becomes 25.
        KsRect rect = element->tranRect();
        (m_isDragRight ? rect.width : rect.height) = m_isDragRight ? point.x() - rect.x : point.y() - rect.y;
        element->setTranRect(rect);
        return;
    }
    // Points within 1 of the print area's edge or outside it are ignored, so the elements stay at
    // their last position. For an area from 0 to 50, x must lie between 1 and 49.
    const bool inside = point.x() > printX() + 1 && point.x() < printX() + printWidth() - 1 && point.y() > printY() + 1
        && point.y() < printY() + printHeight() - 1;
    if (!inside)
        return;
    const QPointF travel = point - m_startPoint;
    const QList<KsRectObject *> moved = movedChildren();
    holdClock(moved, true);
    for (KsRectObject *element : moved) {
        // Starts from rect, not tranRect, because travel is measured from the start point and
        // would otherwise add up. With x at 5 and a start at 10, points 13 and 15 give 8 and then
        // 10.
        KsRect rect = element->rect();
        rect.x += travel.x();
        rect.y += travel.y();
        element->setTranRect(rect);
    }
}

void KsHandleTouchLabel::handleEndDragWithPoint(QPointF point)
{
    Q_UNUSED(point);
    if (!canDrag() || !m_isDragging)
        return;
    m_isDragging = false;
    if (KsRectObject *element = m_extendedChild) {
        holdClock({ element }, false);
        QxUndo::begin();
        QxUndo::addUndoObject(element, QVariant::fromValue(element->tranRect()), u"rect"_s);
        QxUndo::end();
        selectChild(element);
        return;
    }
    const QList<KsRectObject *> moved = movedChildren();
    holdClock(moved, false);
    // All moved elements share one undo step, so a single undo returns the whole group.
    QxUndo::begin();
    for (KsRectObject *element : moved)
        QxUndo::addUndoObject(element, QVariant::fromValue(element->tranRect()), u"rect"_s);
    QxUndo::end();
}

// Does not ask canDrag, so a drag can still be undone after dragging has been disallowed. No undo
// step is made, since rect never changed.
void KsHandleTouchLabel::handleCancelDrag()
{
    if (!m_isDragging)
        return;
    m_isDragging = false;
    const QList<KsRectObject *> dragged
        = m_extendedChild ? QList<KsRectObject *> { m_extendedChild.data() } : movedChildren();
    holdClock(dragged, false);
    for (KsRectObject *element : dragged) {
        if (!(element->tranRect() == element->rect()))
            element->setTranRect(element->rect());
    }
}
