#pragma once

#include <QString>
#include <QXmlStreamReader>

#include <functional>

// One XML part of an unpacked xlsx, streamed child by child under its root. Stateless; used by the xlsx
// reader, its picture step and the relationship parts.
class XlsxPart
{
public:
    // Calls the function for each child of the part's root, the reader standing on the child's start.
    // A missing part has no children; false when the part is there but its XML is damaged.
    [[nodiscard]] static bool forEachRootChild(
        const QString &path, const std::function<void(QXmlStreamReader &)> &function);
};
