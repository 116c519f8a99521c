#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// Writing bytes and dictionaries to absolute paths. The path must be absolute and lie inside Documents
// (FilePath.h); anything else is refused with a log line. The folder is made first, and the file is replaced
// only once the whole of it is written.
namespace Qx {

[[nodiscard]] bool writeToFilePath(const QByteArray &data, const QString &absolutePath);
// Writes the dictionary as an XML property list (PropertyList.h); fails also when a value has no form there.
[[nodiscard]] bool writeToFilePath(const QVariantMap &dictionary, const QString &absolutePath);

} // namespace Qx
