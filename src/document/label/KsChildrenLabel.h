#pragma once

#include "base/foundation/QxXMLElement.h"
#include "document/elements/KsPrintedObject.h"
#include "document/elements/KsRect.h"
#include "document/label/KsPropertyLabel.h"

#include <QPointer>

#include <memory>
#include <vector>

class KsContentObject;
class KsRectObject;

// One entry of the element list: an element, or a parsed child of the page that no reader knew, kept at its
// place and written back there.
struct KsLabelChild
{
    std::unique_ptr<KsPrintedObject> element;
    std::unique_ptr<QxXMLElement> unknown;
};

// The element list of the label, in drawing and file order, the selection in the order it was made, and the
// edits that the editor applies to the whole selection, each one undo step. The label owns every entry; a
// deleted element stays in the list (not created) so that undo can bring it back. Table cells belong to their
// table but can be selected.
class KsChildrenLabel : public KsPropertyLabel
{
    Q_OBJECT

public:
    KsChildrenLabel();
    ~KsChildrenLabel() override;

    const std::vector<KsLabelChild> &children() const { return m_children; }
    // The elements of the list, deleted ones included, without the kept unknown entries.
    QList<KsPrintedObject *> elements() const;
    // The elements that are part of the label.
    QList<KsPrintedObject *> createdElements() const;
    // The selection in the order it was made.
    QList<KsRectObject *> selectedChildren() const;
    // The created content elements in drawing order, with every cell of a created table at its place.
    QList<KsContentObject *> contentChildren() const;

    void appendUnknownChild(std::unique_ptr<QxXMLElement> child);

    void editSelectedChildrenWithValue(const QVariant &value, const QString &key);
    // Turns every selected element that is not at the degrees yet.
    void editObjectOrientation(int degrees);
    // A typed coordinate or size: refused as a whole below 0, not a number, or past the paper; a size below
    // an element's minimum becomes that minimum.
    void editObjectRectX(double x);
    void editObjectRectY(double y);
    void editObjectRectWidth(double width);
    void editObjectRectHeight(double height);
    // One style bit set or cleared on every selected text-bearing element.
    void editFontStyle(uint style, bool isUsing);

    // Aligning and distributing move only x or only y; the print area bounds left, right, top and bottom.
    void aligneObjectHorAlignmentLabelCenter();
    void aligneObjectVerAlignmentLabelCenter();
    void aligneObjectHorAlignmentLeft();
    void aligneObjectHorAlignmentRight();
    void aligneObjectVerAlignmentTop();
    void aligneObjectVerAlignmentBottom();
    void aligneObjectHorAlignmentCenter();
    void aligneObjectVerAlignmentCenter();
    void aligneObjectHorAlignmentGapAver();
    void aligneObjectVerAlignmentGapAver();

protected:
    // At the end of the list, drawn on top, or at the front, drawn beneath all others.
    KsPrintedObject *appendElement(std::unique_ptr<KsPrintedObject> element, bool isFirstChild);
    // The selection list alone; the flags on the elements are the caller's.
    void appendSelected(KsRectObject *element);
    void removeSelected(KsRectObject *element);
    void clearSelected() { m_selectedChildren.clear(); }

private:
    enum class Field { X, Y, Width, Height };
    void editObjectRect(Field field, double value);
    // One undo step of the frames that place() gives every selected element.
    void moveSelected(const std::function<KsRect(const KsRect &)> &place);
    void alignEdge(bool horizontal, bool farEdge);
    void distribute(bool horizontal);

    std::vector<KsLabelChild> m_children;
    QList<QPointer<KsRectObject>> m_selectedChildren;
};
