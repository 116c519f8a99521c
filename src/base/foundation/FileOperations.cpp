/*
 * Changes files and folders under Documents. Paths are first resolved and checked by
 * changeablePath, then the public function looks at what lies at the source and target, and only
 * then is the disk changed. The copy and move helpers hand back a failure text or nothing, which
 * succeeded logs and turns into the bool result. Copies are built beside the target and renamed
 * into place, so the target's folder has to be there before they start; moves try a plain rename
 * and use the same copies only between file systems.
 */
#include "base/foundation/FileOperations.h"

#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FileSystemPath.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryDir>

#include <filesystem>

Q_LOGGING_CATEGORY(lcFileOperations, "kesto.file")

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

namespace {

namespace Failure {
// The texts end in a colon because the path and the reason are appended directly after them.
constexpr QStringView createFolder = u"创建文件夹失败，原因：";
constexpr QStringView copyFile = u"复制文件失败，原因：";
constexpr QStringView moveFile = u"移动文件失败，原因：";
constexpr QStringView copyFolder = u"复制文件夹失败，原因：";
constexpr QStringView moveFolder = u"移动文件夹失败，原因：";
constexpr QStringView removeFile = u"删除文件失败，原因：";
constexpr QStringView removeFolder = u"删除文件夹失败，原因：";
constexpr QStringView writeFile = u"写入文件失败，原因：";
} // namespace Failure

void logFailure(QStringView failure, const QString &path, const QString &reason)
{
    qCWarning(lcFileOperations).noquote().nospace() << failure << path << u": " << reason;
}

void logFailure(QStringView failure, const QString &path, const std::error_code &error)
{
    logFailure(failure, path, QString::fromLocal8Bit(error.message()));
}

// The absolute path that an operation may change; nothing, with the failure logged, when it lies outside.
std::optional<QString> changeablePath(const QString &path, QStringView failure)
{
    std::optional<QString> resolved = Qx::documentItemPath(path);
    // The log shows the resolved path, so "../x" appears as the place beside Documents that it
    // would reach.
    if (!resolved)
        logFailure(failure, Qx::fullDocumentPath(path), u"outside the Documents folder"_s);
    return resolved;
}

QString folderOf(const QString &absolutePath)
{
    return QFileInfo(absolutePath).path();
}

bool isSameItem(const QString &one, const QString &other)
{
    std::error_code error;
    // Equal texts are settled without the disk. Otherwise equivalent() compares the items
    // themselves, so a link to the same file counts as the same. When the target does not exist
    // yet the answer is false, and the error is dropped on purpose.
    return one == other || fs::equivalent(Qx::fileSystemPath(one), Qx::fileSystemPath(other), error);
}

bool isWithin(const QString &path, const QString &folder)
{
    // The added slash keeps siblings apart: "/d/ab" begins with "/d/a" but is not inside it. Both
    // paths must be normalised, as changeablePath gives them.
    return path == folder || path.startsWith(folder + u'/');
}

// Copies the bytes through a QSaveFile, so the target is replaced only once the whole file is there. The
// failure's description, or nothing.
std::optional<QString> copyContents(const QString &source, const QString &target)
{
    constexpr qint64 chunkSize = qint64(256) * 1024;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return source + u": " + in.errorString();
    // A return before commit() discards the temporary file and leaves the old target untouched.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return target + u": " + out.errorString();
    // Set before commit(), so the file already has the source's permissions when it appears under
    // its final name.
    out.setPermissions(in.permissions());
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(chunkSize);
        // An empty chunk can mean the end of the file or a failed read; only error() tells them
        // apart. Without this check a failed read could pass for a complete copy.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return source + u": " + in.errorString();
        if (out.write(chunk) != chunk.size())
            return target + u": " + out.errorString();
    }
    // commit() renames a file whose buffered tail could not be written, so the flush is checked first.
    if (!out.flush() || !out.commit())
        return target + u": " + out.errorString();
    return std::nullopt;
}

// Copies the folder into a hidden staging folder beside the target and renames it into place, so the target
// appears whole or not at all. Symbolic links are copied as links, never followed.
std::optional<QString> copyFolder(const QString &source, const QString &target)
{
    // The staging folder is beside the target because a rename works only within one file system.
    // Its destructor deletes it on every return, together with a half-made copy.
    QTemporaryDir staging(folderOf(target) + u"/.kesto-copy-XXXXXX");
    if (!staging.isValid())
        return folderOf(target) + u": " + staging.errorString();
    // The copy goes into a new child, since the staging folder itself is private to the user and
    // would hand those permissions on to the target.
    const fs::path staged = Qx::fileSystemPath(staging.path()) / "folder";
    std::error_code error;
    fs::copy(Qx::fileSystemPath(source), staged, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    // Renaming is the last step and runs only after a complete copy, so an error in either step
    // ends in the same report.
    if (!error)
        fs::rename(staged, Qx::fileSystemPath(target), error);
    if (error)
        return source + u": " + QString::fromLocal8Bit(error.message());
    return std::nullopt;
}

using Copier = std::optional<QString> (*)(const QString &, const QString &);

// rename() replaces an existing target file in one step. Across two file systems the item is copied, appearing
// whole or not at all, and then the source goes. The failure's description, or nothing.
std::optional<QString> relocate(const QString &from, const QString &to, Copier copy)
{
    std::error_code error;
    fs::rename(Qx::fileSystemPath(from), Qx::fileSystemPath(to), error);
    // Only this error leads to a copy. Others, such as a missing permission, are reported as they
    // are.
    if (error == std::errc::cross_device_link) {
        if (std::optional<QString> failure = copy(from, to))
            return failure;
        // The source goes only after the copy has succeeded, so a failed copy loses nothing.
        // Success here also clears the cross-device error that would otherwise be reported below;
        // if the removal fails, the move counts as failed although the target is complete.
        fs::remove_all(Qx::fileSystemPath(from), error);
    }
    if (error)
        return from + u": " + QString::fromLocal8Bit(error.message());
    return std::nullopt;
}

// True when there was no failure; otherwise the failure is logged.
bool succeeded(const std::optional<QString> &failure, QStringView what)
{
    if (failure)
        qCWarning(lcFileOperations).noquote().nospace() << what << *failure;
    return !failure;
}

// Whether the copy or move may go ahead: the target lies inside Documents and its folder is there.
std::optional<QString> targetWithFolder(const QString &target, QStringView failure)
{
    std::optional<QString> to = changeablePath(target, failure);
    // createDire logs its own failure, so nothing more is logged here.
    if (!to || !Qx::createDire(folderOf(*to)))
        return std::nullopt;
    return to;
}

} // namespace

namespace Qx {

bool isExistFile(const QString &path)
{
    const std::optional<QString> resolved = documentItemPath(path);
    return !path.isEmpty() && resolved && QFileInfo(*resolved).isFile();
}

bool isExistDire(const QString &path)
{
    const std::optional<QString> resolved = documentItemPath(path);
    return resolved && QFileInfo(*resolved).isDir();
}

bool createDire(const QString &path)
{
    const std::optional<QString> folder = changeablePath(path, Failure::createFolder);
    if (!folder)
        return false;
    std::error_code error;
    fs::create_directories(fileSystemPath(*folder), error);
    // The error decides, not the return value of create_directories(), which is false when the
    // folder already exists.
    if (error) {
        logFailure(Failure::createFolder, *folder, error);
        return false;
    }
    return true;
}

QString fullDocumentDirePath(const QString &path)
{
    QString full = fullDocumentPath(path);
    // A path outside Documents is refused and logged by createDire, yet its absolute form is still
    // returned.
    if (!QFileInfo(full).isDir())
        (void)createDire(full);
    return full;
}

bool copyFileToPath(const QString &source, const QString &target, bool needCover)
{
    const std::optional<QString> from = changeablePath(source, Failure::copyFile);
    // Checked before targetWithFolder, so a missing source does not leave a new, empty target
    // folder behind.
    if (!from || !QFileInfo(*from).isFile())
        return false;
    const std::optional<QString> to = targetWithFolder(target, Failure::copyFile);
    if (!to)
        return false;
    // Without needCover an existing target file counts as success and keeps its contents; the
    // caller cannot tell this from a real copy.
    if (isSameItem(*from, *to) || (QFileInfo(*to).isFile() && !needCover))
        return true;
    return succeeded(copyContents(*from, *to), Failure::copyFile);
}

bool moveFileToPath(const QString &source, const QString &target)
{
    const std::optional<QString> from = changeablePath(source, Failure::moveFile);
    if (!from || !QFileInfo(*from).isFile())
        return false;
    const std::optional<QString> to = targetWithFolder(target, Failure::moveFile);
    if (!to)
        return false;
    if (isSameItem(*from, *to))
        return true;
    // copyContents runs only when the rename meets a file system boundary.
    return succeeded(relocate(*from, *to, copyContents), Failure::moveFile);
}

bool copyDireToPath(const QString &source, const QString &target)
{
    const std::optional<QString> from = changeablePath(source, Failure::copyFolder);
    if (!from || !QFileInfo(*from).isDir())
        return false;
    const std::optional<QString> to = targetWithFolder(target, Failure::copyFolder);
    if (!to)
        return false;
    // Copying "a" to "a/b" would put the staging folder inside the source, and the copy would walk
    // into its own output.
    if (isWithin(*to, *from)) {
        logFailure(Failure::copyFolder, *to, u"a folder cannot be copied into itself"_s);
        return false;
    }
    // exists() follows links and is false for a broken one, so the link itself is asked for as
    // well.
    if (QFileInfo(*to).exists() || QFileInfo(*to).isSymLink()) {
        logFailure(Failure::copyFolder, *to, u"the target already exists"_s);
        return false;
    }
    return succeeded(copyFolder(*from, *to), Failure::copyFolder);
}

bool moveDireToPath(const QString &source, const QString &target)
{
    const std::optional<QString> from = changeablePath(source, Failure::moveFolder);
    if (!from || !QFileInfo(*from).isDir())
        return false;
    // Comparing with the resolved path catches every spelling of Documents, such as "", "." and
    // the absolute form.
    if (*from == documentPath()) {
        logFailure(Failure::moveFolder, *from, u"the Documents folder stays where it is"_s);
        return false;
    }
    const std::optional<QString> to = targetWithFolder(target, Failure::moveFolder);
    if (!to)
        return false;
    // This has to come before isWithin, which is also true for equal paths and would turn a move
    // onto itself into a failure.
    if (isSameItem(*from, *to))
        return true;
    if (isWithin(*to, *from)) {
        logFailure(Failure::moveFolder, *to, u"a folder cannot be moved into itself"_s);
        return false;
    }
    // rename() would silently replace an empty folder.
    if (QFileInfo(*to).exists() || QFileInfo(*to).isSymLink()) {
        logFailure(Failure::moveFolder, *to, u"the target already exists"_s);
        return false;
    }
    return succeeded(relocate(*from, *to, copyFolder), Failure::moveFolder);
}

bool removeFile(const QString &path)
{
    const std::optional<QString> file = changeablePath(path, Failure::removeFile);
    if (!file)
        return false;
    if (!QFileInfo(*file).isFile())
        return true;
    // A QFile object is used because it keeps the error text for the log. For a link to a file,
    // remove() deletes the link and not the file.
    QFile doomed(*file);
    if (!doomed.remove()) {
        logFailure(Failure::removeFile, *file, doomed.errorString());
        return false;
    }
    return true;
}

bool removeDire(const QString &path)
{
    const std::optional<QString> folder = changeablePath(path, Failure::removeFolder);
    if (!folder)
        return false;
    if (*folder == documentPath()) {
        logFailure(Failure::removeFolder, *folder, u"the Documents folder itself is never deleted"_s);
        return false;
    }
    if (!QFileInfo(*folder).isDir())
        return true;
    // remove_all() deletes a symbolic link itself and never follows links below it.
    std::error_code error;
    fs::remove_all(fileSystemPath(*folder), error);
    // A failure can come halfway, so the folder may still exist with part of its contents gone.
    if (error) {
        logFailure(Failure::removeFolder, *folder, error);
        return false;
    }
    return true;
}

bool writeToFilePath(const QString &text, const QString &path)
{
    const std::optional<QString> file = targetWithFolder(path, Failure::writeFile);
    // Nothing is written when the path is refused or its folder cannot be made.
    return file && writeFileAtomically(*file, text.toUtf8());
}

} // namespace Qx
