#pragma once

#include "document/elements/KsPrintedObject.h"
#include "document/file/KsForm.h"

#include <memory>

// The element kinds of the label file by their element names: which class reads a child of the page.
namespace KsElementKinds {

struct Read
{
    // Whether the name is an element kind at all; an unknown child is kept as it is.
    bool isKnown = false;
    // Null for a known kind whose values no element can take.
    std::unique_ptr<KsPrintedObject> element;
};

[[nodiscard]] Read elementWithElement(QxXMLElement &element, const KsFormContext &context);

} // namespace KsElementKinds
