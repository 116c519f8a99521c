/*
 * Saves a picture as a PNG or JPEG file on a worker thread. The public call copies its arguments
 * into a task; the task encodes the picture, settles the folder and file name, and writes the
 * bytes unless a file is already there. Each failure along the way ends as an empty path.
 */
#include "base/foundation/ImageFile.h"

#include "base/foundation/Background.h"
#include "base/foundation/DataFile.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/ImageFormat.h"
#include "base/foundation/PlainFileName.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcImageFile, "kesto.image.file")

namespace Qx {

namespace {

struct Encoding
{
    QString extension;
    const char *format;
    // The lowest JPEG quality that still keeps a picture usable; Qt's 0 ruins it.
    int quality;
};
const Encoding encodings[] = {
    { u"png"_s, "PNG", -1 },
    { u"jpg"_s, "JPEG", 50 },
};

QByteArray encoded(const QImage &image, const QString &extension)
{
    for (const Encoding &encoding : encodings) {
        if (extension.compare(encoding.extension, Qt::CaseInsensitive) != 0)
            continue;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, encoding.format, encoding.quality))
            return {};
        return bytes;
    }
    // Empty bytes stand both for an extension without an encoding and for a failed encoding.
    return {};
}

QString saved(const QImage &image, const QString &dire, const QString &name, const QString &extension)
{
    const QString suffix = extension.isEmpty() ? u"png"_s : extension;
    const QByteArray data = encoded(image, suffix);
    const std::optional<QString> folder = documentItemPath(dire);
    // The encoding has to come before the name, because an unnamed picture is named after its
    // bytes. The suffix keeps the caller's case.
    const QString fileName = (name.isEmpty() ? base64Digest(data) : name) + u'.' + suffix;
    if (!folder || !isPlainFileName(fileName)) {
        qCWarning(lcImageFile).noquote() << "保存图片失败，原因：" << dire << fileName;
        return {};
    }
    QString path = *folder + u'/' + fileName;
    // Checked before the data, so an existing file counts as saved whatever the encoding gave.
    if (QFileInfo(path).isFile())
        return path;
    if (data.isEmpty()) {
        qCWarning(lcImageFile).noquote() << "保存图片失败，原因：" << path;
        return {};
    }
    if (!writeToFilePath(data, path))
        return {};
    return path;
}

} // namespace

void saveToDire(const QImage &image, const QString &dire, const QString &name, const QString &extension,
    QObject *context, std::function<void(const QString &path)> completion)
{
    // Captures copies: the parameters are references that may be gone when the worker runs.
    const auto work = [=] { return saved(image, dire, name, extension); };
    if (!completion) {
        static_cast<void>(QtConcurrent::run(work));
        return;
    }
    runInBackground(context, work, std::move(completion));
}

} // namespace Qx
