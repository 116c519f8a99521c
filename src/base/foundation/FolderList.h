#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Qx {

// The names in a folder named by a Documents path (FilePath.h), files and folders, not recursive, in the
// order the file system gives, without any name that begins or ends with ".DS_Store". An empty list when the
// path names no folder inside Documents; nothing when the folder cannot be read.
std::optional<QStringList> arrayWithDirePath(const QString &path);

} // namespace Qx
