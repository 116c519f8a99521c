#pragma once

#include <QImage>
#include <QString>

#include <functional>

class KsLabel;

// Storing a picture that the user inserts (a photo, a logo, a received picture) beside the label file, under
// the first free name <label fileName>.<n>.<extension>. The element's content, or the label's background,
// then names the file.
namespace KsPictureStore {

// Inserted pictures above this many bytes are stored at most 800 a side.
inline constexpr double maxUnshrunkFileSize = 30720;

// Shrinks and names the picture on a worker and writes it; the completion runs on the label's thread with
// the stored file name, or an empty text when nothing could be stored (then nothing is to be inserted). It
// is dropped when the label goes first. HEIC and any kind other than PNG and JPEG are stored as PNG.
void saveWithLabel(const QImage &image, const KsLabel &label, const QString &extension, double fileSize,
    std::function<void(const QString &name)> completion);

// The first name from the given one on that no file in the folder (absolute) has: the second dot-separated
// part of the name counts up. A name without such a number is answered as it is.
QString checkImageName(const QString &name, const QString &imageDire);

// The extension that a picture of that kind is stored with.
QString storedExtension(const QString &extension);

} // namespace KsPictureStore
