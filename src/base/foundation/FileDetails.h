#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// What the file system tells about a file. The path forms are those of FilePath.h; a path outside Documents
// names no file here.
namespace Qx {

// When the file was made: its birth time, or where the file system keeps none, the earlier of its status
// change and modification times. Null when the path names no existing file.
QDateTime creationDate(const QString &path);
// When the file was last written; null when the path names no existing file.
QDateTime modificationDate(const QString &path);
// The size in bytes; 0 when the path names no existing file.
qint64 fileSize(const QString &path);
// The size as the lists show it: "512B", "2KB", "1.0MB", "1.00GB", whatever the locale.
QString stringValueWithFileSize(const QString &path);

// "size" (qint64), "creationDate" and "modificationDate" (QDateTime) and "type" ("file", "directory",
// "symbolicLink" or "other") of the item at an absolute path anywhere; nothing when it cannot be read.
std::optional<QVariantMap> fileAttributesWithFilePath(const QString &absolutePath);

} // namespace Qx
