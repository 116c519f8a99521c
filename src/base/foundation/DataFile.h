#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QVariantMap>

#include <optional>

// Writing bytes and dictionaries to absolute paths. The path must be absolute and lie inside Documents
// (FilePath.h); anything else is refused with a log line. The folder is made first, and the file is replaced
// only once the whole of it is written. Permissions, when given, are those of the new file (AtomicWrite.h).
namespace Qx {

[[nodiscard]] bool writeToFilePath(const QByteArray &data, const QString &absolutePath,
    std::optional<QFileDevice::Permissions> permissions = std::nullopt);
// Writes the dictionary as an XML property list (PropertyList.h); fails also when a value has no form there.
[[nodiscard]] bool writeToFilePath(const QVariantMap &dictionary, const QString &absolutePath,
    std::optional<QFileDevice::Permissions> permissions = std::nullopt);

} // namespace Qx
