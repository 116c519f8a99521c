// A zip archive of any bytes, unpacked under small limits. Either every entry is unpacked below the folder,
// within the limits, or the folder is gone.

#include "FuzzQuiet.h"
#include "base/foundation/QxUnzip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

constexpr QxUnzipLimits limits { .maxTotalBytes = 1 << 20, .maxEntries = 64 };

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The bytes of the files below the folder, and whether each of them is a plain file or folder.
bool holdsOnlyPlainFiles(const QString &folder, qint64 *bytes)
{
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink() || !(info.isFile() || info.isDir()))
            return false;
        *bytes += info.isFile() ? info.size() : 0;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString archive = scratch().filePath(u"in.zip"_s);
    const QString folder = scratch().filePath(u"out"_s);
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        __builtin_trap();
    file.close();

    const QxUnzip::Result result = QxUnzip::unzipFile(archive, folder, limits);
    qint64 bytes = 0;
    if (result == QxUnzip::Result::Unpacked) {
        if (!holdsOnlyPlainFiles(folder, &bytes) || bytes > limits.maxTotalBytes)
            __builtin_trap();
    } else if (QFileInfo::exists(folder)) {
        __builtin_trap();
    }
    // Nothing may have been written beside the folder.
    if (QDir(scratch().path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size()
        > (result == QxUnzip::Result::Unpacked ? 2 : 1))
        __builtin_trap();
    QDir(folder).removeRecursively();
    return 0;
}
