#pragma once

#include <QString>

// Files and folders named by Documents paths in either form (FilePath.h). Every operation refuses a path that
// climbs out of Documents: reads find nothing there, changes fail with a log line. Replacing a file is atomic,
// so a failure leaves the old one whole. Callable from any thread; the file system orders concurrent calls.
namespace Qx {

// The path names an existing file (not a folder).
bool isExistFile(const QString &path);
// The path names an existing folder.
bool isExistDire(const QString &path);

// The folder exists or was made with its missing parents.
[[nodiscard]] bool createDire(const QString &path);
// The absolute form of the path, after making that folder when it is missing. Whether that worked shows in
// isExistDire.
QString fullDocumentDirePath(const QString &path);

// Copies a file, making the target's folder. An existing target is kept without cover and replaced with it.
// Copying a file onto itself changes nothing and succeeds. A missing source fails without a log line.
[[nodiscard]] bool copyFileToPath(const QString &source, const QString &target, bool needCover);
// Copies a folder with its contents to a target that does not exist yet; nothing of it appears on failure.
[[nodiscard]] bool copyDireToPath(const QString &source, const QString &target);
// Moves a file, replacing an existing target file. Moving a file onto itself changes nothing and succeeds.
[[nodiscard]] bool moveFileToPath(const QString &source, const QString &target);
// Moves a folder to a target that does not exist yet.
[[nodiscard]] bool moveDireToPath(const QString &source, const QString &target);

// Deletes the file; true also when there was no file (a folder is left alone).
[[nodiscard]] bool removeFile(const QString &path);
// Deletes the folder with its contents; true also when there was none. Documents itself is refused, and a
// symbolic link is removed without touching what it points to.
[[nodiscard]] bool removeDire(const QString &path);

// Writes the text as UTF-8 in place of the file, making its folder.
[[nodiscard]] bool writeToFilePath(const QString &text, const QString &path);

} // namespace Qx
