/*
 * Writes bytes or a dictionary to a file inside Documents. The dictionary is turned into bytes and
 * handed to the other overload, which checks the path, makes the folder and replaces the file; the
 * first step that fails ends the chain with false.
 */
#include "base/foundation/DataFile.h"

#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/PropertyList.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDataFile, "kesto.file")

using namespace Qt::StringLiterals;

namespace {

void logFailure(const QString &path, const QString &reason)
{
    qCWarning(lcDataFile).noquote().nospace() << u"写入文件失败，原因：" << path << u": " << reason;
}

// Relative paths are refused rather than taken against the working folder, which means nothing to the app.
std::optional<QString> targetPath(const QString &absolutePath)
{
    // The ".." parts are folded before the containment test, so that Documents/a/../../x is judged
    // as x beside Documents and not by how it begins.
    const QString clean = QDir::cleanPath(absolutePath);
    if (!QDir::isAbsolutePath(absolutePath) || !Qx::isInsideDocuments(clean)) {
        logFailure(absolutePath, u"not an absolute path inside the Documents folder"_s);
        return std::nullopt;
    }
    return clean;
}

} // namespace

namespace Qx {

bool writeToFilePath(
    const QByteArray &data, const QString &absolutePath, std::optional<QFileDevice::Permissions> permissions)
{
    const std::optional<QString> path = targetPath(absolutePath);
    // The order matters: a refused path must not leave a new folder behind, and the atomic write
    // needs the folder to exist.
    return path && createDire(QFileInfo(*path).path()) && writeFileAtomically(*path, data, permissions);
}

bool writeToFilePath(
    const QVariantMap &dictionary, const QString &absolutePath, std::optional<QFileDevice::Permissions> permissions)
{
    // Converted before the path is looked at, so a dictionary with an unsupported value touches
    // neither folder nor file.
    const std::optional<QByteArray> bytes = propertyListData(dictionary);
    if (!bytes) {
        logFailure(absolutePath, u"a value has no property-list form"_s);
        return false;
    }
    return writeToFilePath(*bytes, absolutePath, permissions);
}

} // namespace Qx
