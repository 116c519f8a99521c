#pragma once

#include "base/foundation/QxXMLElement.h"
#include "document/elements/KsPrintedObject.h"
#include "document/label/KsPropertyLabel.h"

#include <memory>
#include <vector>

// One entry of the element list: an element, or a parsed child of the page that no reader knew, kept at its
// place and written back there.
struct KsLabelChild
{
    std::unique_ptr<KsPrintedObject> element;
    std::unique_ptr<QxXMLElement> unknown;
};

// The element list of the label, in drawing and file order. The label owns every entry; a deleted element
// stays in the list (not created) so that undo can bring it back. Table cells belong to their table.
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
    // The selected created elements.
    QList<KsPrintedObject *> selectedElements() const;

    void appendUnknownChild(std::unique_ptr<QxXMLElement> child);

protected:
    // At the end of the list, drawn on top, or at the front, drawn beneath all others.
    KsPrintedObject *appendElement(std::unique_ptr<KsPrintedObject> element, bool isFirstChild);

private:
    std::vector<KsLabelChild> m_children;
};
