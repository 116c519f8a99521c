/*
 * Saves a picture or a video under a fresh name in the user's pictures or movies folder. Both ways
 * first reserve the name with an empty file, then write the content through a QSaveFile whose
 * commit replaces that file. Each helper passes the reason for a failure up through a pointer; the
 * public function logs it and returns an empty path.
 */
#include "base/platform/PhotoAlbum.h"

#include "base/foundation/QxClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcAlbum, "kesto.camera")

// A name for what was taken now, in the album's folder of that kind, reserved; empty with the reason.
QString newAlbumFile(
    QStandardPaths::StandardLocation kind, const QString &prefix, const QString &suffix, QString *reason)
{
    const QString folder = QStandardPaths::writableLocation(kind);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        *reason = u"the folder %1 cannot be made"_s.arg(folder);
        return {};
    }
    const QString stem = prefix + QxClock::now().toString(u"yyyyMMdd_HHmmss"_s);
    QString path = Qx::reserveFreeFileName(folder, stem, suffix);
    if (path.isEmpty())
        *reason = u"no new file can be made in %1"_s.arg(folder);
    return path;
}

// Fills the reserved file through a save file; on failure the reserved file goes again.
template<typename Writer> bool fill(const QString &path, Writer write, QString *reason)
{
    QSaveFile file(path);
    // The order matters: the commit comes only after a complete write, so a partly written file
    // does not take the place of the reserved one.
    if (file.open(QIODevice::WriteOnly) && write(file, reason) && file.commit())
        return true;
    // The writer's own reason wins. A short write in copyInto leaves none, and then the save
    // file's error is taken; this needs a reason that is empty on entry.
    if (reason->isEmpty())
        *reason = file.errorString();
    file.cancelWriting();
    // Without this a failed save would leave the empty reserved file in the album.
    QFile::remove(path);
    return false;
}

bool copyInto(QSaveFile &target, const QString &sourcePath, QString *reason)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        *reason = source.errorString();
        return false;
    }
    // 1 MiB at a time, so memory use does not grow with the length of the video.
    constexpr qint64 chunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(chunk);
        // An empty read counts as a failure only together with an error.
        if (bytes.isEmpty() && source.error() != QFileDevice::NoError) {
            *reason = source.errorString();
            return false;
        }
        if (target.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace

namespace Qx {

QString saveImageToPhoto(const QImage &image)
{
    QString reason;
    QString path;
    if (image.isNull()) {
        reason = u"no picture"_s;
    } else {
        path = newAlbumFile(QStandardPaths::PicturesLocation, u"IMG_"_s, u"jpg"_s, &reason);
        const auto writeJpeg = [&image](QSaveFile &file, QString *why) {
            QImageWriter writer(&file, "jpg");
            if (writer.write(image))
                return true;
            *why = writer.errorString();
            return false;
        };
        if (!path.isEmpty() && fill(path, writeJpeg, &reason))
            return path;
    }
    qCWarning(lcAlbum).noquote() << u"保存图片到相册失败，原因：%1"_s.arg(reason);
    return {};
}

QString saveVideoToPhoto(const QString &videoPath)
{
    QString reason;
    QString path;
    if (!QFileInfo(videoPath).isFile()) {
        reason = u"%1 is not a file"_s.arg(videoPath);
    } else {
        const QString suffix = QFileInfo(videoPath).suffix();
        // The bytes are copied unchanged, so the source's suffix is kept; mkv only stands in when
        // there is none.
        path = newAlbumFile(QStandardPaths::MoviesLocation, u"VID_"_s, suffix.isEmpty() ? u"mkv"_s : suffix, &reason);
        const auto copy = [&videoPath](QSaveFile &file, QString *why) { return copyInto(file, videoPath, why); };
        if (!path.isEmpty() && fill(path, copy, &reason))
            return path;
    }
    qCWarning(lcAlbum).noquote() << u"保存视频到相册失败，原因：%1"_s.arg(reason);
    return {};
}

QString reserveFreeFileName(const QString &folder, const QString &stem, const QString &suffix)
{
    constexpr int attempts = 1000;
    const QDir dir(folder);
    // For the stem "a" and suffix "jpg" the names tried are a.jpg, a-2.jpg, a-3.jpg and so on up
    // to a-1000.jpg.
    for (int number = 1; number <= attempts; ++number) {
        const QString name = (number == 1 ? stem : stem + u'-' + QString::number(number)) + u'.' + suffix;
        QFile file(dir.filePath(name));
        // NewOnly checks and creates in one step, so two callers cannot get the same name. The
        // file closes on return but stays on disk and holds the name.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        // A taken name shows as OpenError and leads to the next number; another error or a missing
        // folder ends the search at once.
        if (file.error() != QFileDevice::OpenError || !dir.exists())
            return {};
    }
    return {};
}

} // namespace Qx
