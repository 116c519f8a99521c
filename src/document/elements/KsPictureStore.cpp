/*
 * Stores an inserted picture in two stages. A worker shrinks the image and looks for a free name;
 * its result then goes to the writer, whose answer decides what the completion receives. The label
 * serves as receiver for both stages.
 */
#include "document/elements/KsPictureStore.h"

#include "base/foundation/Background.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/ImageCache.h"
#include "base/foundation/ImageFile.h"
#include "document/label/KsLabel.h"

#include <QFileInfo>
#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Prepared
{
    QImage image;
    QString name;
};

} // namespace

QString KsPictureStore::storedExtension(const QString &extension)
{
    const QString lower = extension.toLower();
    // Both JPEG spellings end as "jpg" in any letter case; everything else, an empty extension
    // included, becomes "png".
    if (lower == u"jpg"_s || lower == u"jpeg"_s)
        return u"jpg"_s;
    return u"png"_s;
}

QString KsPictureStore::checkImageName(const QString &name, const QString &imageDire)
{
    QString free = name;
    while (QFileInfo::exists(imageDire + u'/' + free)) {
        QStringList parts = free.split(u'.');
        bool ok = false;
        // With "Tag.1.png" and "Tag.2.png" present the loop answers "Tag.3.png". "Photo.png" has
        // only two parts, so it comes back even when taken.
        const qint64 number = parts.size() > 2 ? parts[parts.size() - 2].toLongLong(&ok) : 0;
        if (!ok)
            return free;
        // The number is the part before the extension, so a label's file name may hold dots of its own.
        parts[parts.size() - 2] = QString::number(number + 1);
        free = parts.join(u'.');
    }
    return free;
}

void KsPictureStore::saveWithLabel(const QImage &image, const KsLabel &label, const QString &extension, double fileSize,
    std::function<void(const QString &name)> completion)
{
    const QString stored = storedExtension(extension);
    // Everything needed from the label is read here, before the worker starts, so the worker
    // touches only its own copies.
    const QString dire = label.fileDire();
    const QString folder = Qx::fullDocumentPath(dire);
    const QString first = label.fileName() + u".1."_s + stored;
    auto *receiver = const_cast<KsLabel *>(&label);
    Qx::runInBackground(
        receiver,
        [image, fileSize, folder, first] {
            // A picture of exactly the limit keeps its size.
            const QImage shrunk = fileSize > maxUnshrunkFileSize ? Qx::imageShrunkToMaxSide(image) : image;
            return Prepared { shrunk, checkImageName(first, folder) };
        },
        [receiver, dire, stored, completion = std::move(completion)](const Prepared &prepared) {
            // Cuts the dot and the extension, which the writer takes separately: "Tag.2.png"
            // becomes "Tag.2".
            const QString base = prepared.name.left(prepared.name.size() - stored.size() - 1);
            // The writer logs a failure itself.
            Qx::saveToDire(
                prepared.image, dire, base, stored, receiver, [name = prepared.name, completion](const QString &path) {
                    completion(path.isEmpty() ? QString() : name);
                });
        });
}
