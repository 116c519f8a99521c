/*
 * Reads dates, sizes and kinds from a QFileInfo made anew for each call. The functions that take
 * Documents paths go through existingFile, which gives nothing for a path that climbs out, a
 * missing item or a folder; each caller turns that into its own null date or 0.
 * fileAttributesWithFilePath skips that step and describes folders and links too.
 */
#include "base/foundation/FileDetails.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/StringFloat.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

std::optional<QFileInfo> existingFile(const QString &path)
{
    const std::optional<QString> resolved = Qx::documentItemPath(path);
    if (!resolved)
        return std::nullopt;
    QFileInfo info(*resolved);
    if (!info.isFile())
        return std::nullopt;
    return info;
}

QDateTime creationOf(const QFileInfo &info)
{
    QDateTime birth = info.birthTime();
    if (birth.isValid())
        return birth;
    // A chmod moves only the status change and an edit moves both times, so the earlier of the two
    // lies nearer to the making.
    return std::min(info.metadataChangeTime(), info.lastModified());
}

struct SizeUnit
{
    qint64 bytes;
    int decimals;
    QStringView suffix;
};

// Largest first, because the first unit the size reaches is taken: 1048576 bytes give "1.0MB", one
// byte less stays in KB.
const SizeUnit sizeUnits[] = {
    { qint64(1) << 30, 2, u"GB" },
    { qint64(1) << 20, 1, u"MB" },
    { qint64(1) << 10, 0, u"KB" },
};

QString typeOf(const QFileInfo &info)
{
    // Asked first, since isDir() and isFile() follow a link to its target.
    if (info.isSymLink())
        return u"symbolicLink"_s;
    if (info.isDir())
        return u"directory"_s;
    return info.isFile() ? u"file"_s : u"other"_s;
}

} // namespace

namespace Qx {

QDateTime creationDate(const QString &path)
{
    const std::optional<QFileInfo> info = existingFile(path);
    return info ? creationOf(*info) : QDateTime();
}

QDateTime modificationDate(const QString &path)
{
    const std::optional<QFileInfo> info = existingFile(path);
    return info ? info->lastModified() : QDateTime();
}

qint64 fileSize(const QString &path)
{
    const std::optional<QFileInfo> info = existingFile(path);
    return info ? info->size() : 0;
}

QString stringValueWithFileSize(const QString &path)
{
    const qint64 size = fileSize(path);
    for (const SizeUnit &unit : sizeUnits) {
        if (size >= unit.bytes)
            return Qx::stringWithFixed(double(size) / double(unit.bytes), unit.decimals) + unit.suffix;
    }
    return QString::number(size) + u'B';
}

std::optional<QVariantMap> fileAttributesWithFilePath(const QString &absolutePath)
{
    const QFileInfo info(absolutePath);
    // exists() is false for a link whose target is gone; isSymLink() still lets it through.
    if (!QDir::isAbsolutePath(absolutePath) || (!info.exists() && !info.isSymLink()))
        return std::nullopt;
    return QVariantMap {
        { u"size"_s, info.size() },
        { u"creationDate"_s, creationOf(info) },
        { u"modificationDate"_s, info.lastModified() },
        { u"type"_s, typeOf(info) },
    };
}

} // namespace Qx
