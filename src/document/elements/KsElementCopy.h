#pragma once

#include "document/elements/KsRectObject.h"

#include <memory>

// Copies of elements by one table of the properties that each kind carries over. A copy is a new element of
// the same kind with its defaults, not created and unlocked, with the source's printing flag, rotation, kept
// file children and the kind's own fields; a copy of a table cell is a free text, and a table's copy has
// copies of its cells. The caller owns the copy; it belongs to no label until one adds it.
namespace KsElementCopy {

// The copy at the source's own frame; the source does not change, so drawing can use it.
[[nodiscard]] std::unique_ptr<KsRectObject> duplicate(const KsRectObject &source);

// The copy that the editor makes: moved right by the source's copy counter n and down by n + 1 mm; the
// counter grows by 2 with every copy.
[[nodiscard]] std::unique_ptr<KsRectObject> copy(KsRectObject &source);

} // namespace KsElementCopy
