/*
 * Unpacks a zip archive through minizip, entry by entry, into a folder that is emptied first. Each
 * entry has its header, file type, name and declared size checked before anything is created for
 * it, then its bytes are copied through a QSaveFile. The first result other than Unpacked ends the
 * run, and unzipFile() then removes the folder and logs the reason. The running byte total is
 * shared by all entries of one archive.
 */
#include "base/foundation/QxUnzip.h"

#include "base/foundation/PlainFileName.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStringDecoder>

#include <sys/stat.h>
#include <unzip.h>

Q_LOGGING_CATEGORY(lcUnzip, "kesto.file.unzip")

namespace {

using Result = QxUnzip::Result;

constexpr uLong encryptedFlag = 0x1;
constexpr uLong utf8NameFlag = 0x800;
constexpr int unixHost = 3;
constexpr int macHost = 19;
constexpr uLong windowsReparsePoint = 0x400;

// Owns the minizip handle. It is null when the archive can't be opened, so callers test it before
// use.
struct Archive
{
    unzFile handle = nullptr;
    explicit Archive(const QString &path)
        : handle(unzOpen64(QFile::encodeName(path).constData()))
    { }
    ~Archive()
    {
        if (handle)
            unzClose(handle);
    }
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;
};

// Names without the UTF-8 flag are UTF-8 from most tools and GB 18030 from older Chinese ones.
QString decodeName(const QByteArray &raw, uLong flags)
{
    if (flags & utf8NameFlag)
        return QString::fromUtf8(raw);
    // Strict UTF-8 is tried first, because bytes in another encoding seldom pass as valid UTF-8,
    // while the reverse test would tell little.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString name = utf8(raw);
    if (!utf8.hasError())
        return name;
    // Qt may be built without this codec. Latin-1 then still gives every byte a character, so
    // decoding cannot fail.
    QStringDecoder gb18030("GB18030");
    return gb18030.isValid() ? gb18030.decode(raw) : QString::fromLatin1(raw);
}

// Links, devices and pipes would let a later entry or reader leave the folder.
bool isLinkOrDevice(const unz_file_info64 &info)
{
    // The high byte of the version field names the system that made the entry, so 0x0314 >> 8
    // gives 3, a Unix host.
    const int host = int(info.version >> 8);
    if (host == unixHost || host == macHost) {
        // Unix hosts keep the file mode in the upper 16 bits of the external attributes. A type of
        // 0 means that the tool stored none, and such an entry passes as an ordinary one.
        const mode_t mode = mode_t(info.external_fa >> 16);
        const mode_t type = mode & S_IFMT;
        return type != 0 && type != S_IFREG && type != S_IFDIR;
    }
    return (info.external_fa & windowsReparsePoint) != 0;
}

QString reasonText(Result result)
{
    switch (result) {
    case Result::Unpacked:
        return {};
    case Result::Unreadable:
        return QStringLiteral("文件已损坏");
    case Result::Encrypted:
        return QStringLiteral("文件已加密");
    case Result::UnsafeEntry:
        return QStringLiteral("含有不安全的文件名");
    case Result::TooLarge:
        return QStringLiteral("解压后的文件过大");
    case Result::TooManyEntries:
        return QStringLiteral("文件数量过多");
    case Result::WriteFailed:
        return QStringLiteral("无法写入文件");
    }
    return {};
}

class Unpacker
{
public:
    Unpacker(unzFile handle, const QString &folder, QxUnzipLimits limits)
        : zip(handle)
        , root(folder)
        , limits(limits)
    { }

    Result run()
    {
        unz_global_info64 global {};
        if (unzGetGlobalInfo64(zip, &global) != UNZ_OK)
            return Result::Unreadable;
        // This refuses by the count the archive declares, before any entry is read; the loop below
        // counts the entries it really meets.
        if (global.number_entry > ZPOS64_T(limits.maxEntries))
            return Result::TooManyEntries;
        int status = unzGoToFirstFile(zip);
        int entries = 0;
        while (status == UNZ_OK) {
            if (++entries > limits.maxEntries)
                return Result::TooManyEntries;
            const Result entry = unpackCurrent();
            if (entry != Result::Unpacked)
                return entry;
            status = unzGoToNextFile(zip);
        }
        // Only the end-of-list status means that all entries were seen; any other status is a
        // broken directory.
        return status == UNZ_END_OF_LIST_OF_FILE ? Result::Unpacked : Result::Unreadable;
    }

private:
    Result unpackCurrent()
    {
        unz_file_info64 info {};
        char rawName[1024];
        if (unzGetCurrentFileInfo64(zip, &info, rawName, sizeof rawName, nullptr, 0, nullptr, 0) != UNZ_OK)
            return Result::Unreadable;
        // A name that fills the buffer would be cut off, and the checks below would then judge a
        // different name from the stored one.
        if (info.size_filename >= sizeof rawName)
            return Result::UnsafeEntry;
        if (info.flag & encryptedFlag)
            return Result::Encrypted;
        if (isLinkOrDevice(info))
            return Result::UnsafeEntry;
        const QString name = decodeName(QByteArray(rawName, qsizetype(info.size_filename)), info.flag);
        const QString relative = QxUnzip::safeEntryPath(name);
        if (relative.isEmpty())
            return Result::UnsafeEntry;
        // The difference can't be negative, since copyCurrentTo() ends the run once the total
        // passes the limit. With a limit of 100 and 70 written, an entry declaring 31 bytes is
        // refused before its file is made.
        if (info.uncompressed_size > ZPOS64_T(limits.maxTotalBytes - written))
            return Result::TooLarge;
        if (name.endsWith(u'/'))
            return root.mkpath(relative) ? Result::Unpacked : Result::WriteFailed;
        return writeCurrent(relative);
    }

    Result writeCurrent(const QString &relative)
    {
        const QString path = root.filePath(relative);
        // An archive need not list a folder before the files in it, so the parent is made here.
        if (!QDir().mkpath(QFileInfo(path).path()))
            return Result::WriteFailed;
        if (unzOpenCurrentFile(zip) != UNZ_OK)
            return Result::Unreadable;
        QSaveFile file(path);
        const Result result = copyCurrentTo(file);
        // Closing reports a checksum mismatch once the entry has been read to its end, so the
        // result must be known before commit().
        const bool closedClean = unzCloseCurrentFile(zip) == UNZ_OK;
        if (result != Result::Unpacked) {
            file.cancelWriting();
            return result;
        }
        if (!closedClean) {
            file.cancelWriting();
            return Result::Unreadable;
        }
        return file.commit() ? Result::Unpacked : Result::WriteFailed;
    }

    // Counts the bytes that really come out, whatever the entry's header claims.
    Result copyCurrentTo(QSaveFile &file)
    {
        if (!file.open(QIODevice::WriteOnly))
            return Result::WriteFailed;
        char buffer[64 * 1024];
        for (;;) {
            const int read = unzReadCurrentFile(zip, buffer, sizeof buffer);
            if (read < 0)
                return Result::Unreadable;
            if (read == 0)
                return Result::Unpacked;
            // The total grows before the write, so the piece that passes the limit never reaches
            // the file.
            written += read;
            if (written > limits.maxTotalBytes)
                return Result::TooLarge;
            if (file.write(buffer, read) != read)
                return Result::WriteFailed;
        }
    }

    unzFile zip;
    QDir root;
    QxUnzipLimits limits;
    qint64 written = 0;
};

} // namespace

QString QxUnzip::safeEntryPath(const QString &name)
{
    QString path = name;
    // One trailing slash marks a folder entry and isn't part of the path: "a/b/" becomes "a/b",
    // while "/" becomes empty and is refused.
    if (path.endsWith(u'/'))
        path.chop(1);
    if (path.isEmpty() || path.startsWith(u'/'))
        return {};
    const QStringList parts = path.split(u'/');
    for (const QString &part : parts) {
        if (!Qx::isPlainFileName(part))
            return {};
    }
    return path;
}

QxUnzip::Result QxUnzip::unzipFile(const QString &archive, const QString &folder, QxUnzipLimits limits)
{
    QDir target(folder);
    if ((target.exists() && !target.removeRecursively()) || !QDir().mkpath(folder)) {
        qCWarning(lcUnzip).noquote() << "解压文件失败，原因：" << archive << reasonText(Result::WriteFailed);
        return Result::WriteFailed;
    }
    Result result = Result::Unreadable;
    // The archive closes at the end of this statement, before a failed run removes the folder.
    if (Archive zip(archive); zip.handle)
        result = Unpacker(zip.handle, folder, limits).run();
    if (result != Result::Unpacked) {
        target.removeRecursively();
        qCWarning(lcUnzip).noquote() << "解压文件失败，原因：" << archive << reasonText(result);
    }
    return result;
}
