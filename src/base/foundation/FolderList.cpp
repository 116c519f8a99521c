/*
 * Lists one folder with a directory iterator in its error_code form, so a failure becomes a log
 * line and an empty optional instead of an exception.
 */
#include "base/foundation/FolderList.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/FileSystemPath.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <filesystem>

Q_LOGGING_CATEGORY(lcFolderList, "kesto.file")

namespace fs = std::filesystem;

namespace {

// Folder settings files that some desktops leave in every folder they show; they come along in copies.
bool isFolderSettingsFile(const QString &name)
{
    return name.startsWith(u".DS_Store") || name.endsWith(u".DS_Store");
}

void logFailure(const QString &folder, const std::error_code &error)
{
    qCWarning(lcFolderList).noquote().nospace()
        << u"读取文件夹失败，原因：" << folder << u": " << QString::fromLocal8Bit(error.message());
}

} // namespace

namespace Qx {

std::optional<QStringList> arrayWithDirePath(const QString &path)
{
    const std::optional<QString> folder = documentItemPath(path);
    // No such folder is an ordinary, empty answer and is not logged; only a failed read gives
    // nothing.
    if (!folder || !QFileInfo(*folder).isDir())
        return QStringList();
    std::error_code error;
    fs::directory_iterator entry(fileSystemPath(*folder), error);
    QStringList names;
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const QString name = QFile::decodeName(entry->path().filename().c_str());
        if (!isFolderSettingsFile(name))
            names << name;
    }
    // A failed increment() also ends the loop, so reaching the end does not prove the list
    // complete. The names gathered so far are dropped rather than passed off as the whole folder.
    if (error) {
        logFailure(*folder, error);
        return std::nullopt;
    }
    return names;
}

} // namespace Qx
