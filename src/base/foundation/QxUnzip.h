#pragma once

#include <QString>
#include <QtGlobal>

// Bounds on what one archive may unpack to, so that a small damaged or hostile file cannot fill the disk.
struct QxUnzipLimits
{
    qint64 maxTotalBytes = qint64(512) << 20;
    int maxEntries = 20000;
};

// The app's one way to unpack a zip archive (workbooks, font and logo packages). It starts from an empty
// folder, refuses entries that are absolute, climb with "..", are links or devices, or whose names are not
// plain, and stops once the bytes really unpacked pass the limit. Either every entry is unpacked, or the
// folder is gone. Stateless; callable from any thread, one call for one folder at a time.
class QxUnzip
{
public:
    enum class Result {
        Unpacked,
        Unreadable,
        Encrypted,
        UnsafeEntry,
        TooLarge,
        TooManyEntries,
        WriteFailed,
    };

    // Unpacks the archive into the folder, first removing whatever the folder held.
    [[nodiscard]] static Result unzipFile(const QString &archive, const QString &folder, QxUnzipLimits limits = {});

    // The entry's path below the folder, or an empty text when the name is not safe to unpack.
    static QString safeEntryPath(const QString &name);
};
