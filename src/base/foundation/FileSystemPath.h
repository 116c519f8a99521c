#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

namespace Qx {

// The std::filesystem form of a path, in the file system's own encoding of names.
inline std::filesystem::path fileSystemPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace Qx
