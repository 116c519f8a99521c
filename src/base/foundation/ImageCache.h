#pragma once

#include "base/foundation/ImageFormat.h"

#include <QImage>
#include <QString>

// Element pictures converted for printing, kept in one bounded process-wide store so that redraws and the
// pages of a job convert each picture once. Callable from the GUI thread and from a print worker.
namespace Qx {

// Pictures kept at most; the oldest goes first.
inline constexpr int maxCachedImages = 64;

// The picture file name in the folder (an absolute path), converted by the colour mode (0 to 3) and
// threshold. A picture whose pixels are not 32 bits is first made at most 800 a side and passed through its
// own format (PNG, or JPEG at the lowest quality that keeps it usable), as a stored picture would be. Null for
// an empty or not plain name, a missing or unreadable file, or a mode above 3; nothing is kept then. A file
// that changed since it was kept is read again.
QImage imageWithName(const QString &name, const QString &direPath, uint colorMode, uint threshold);
// The number of kept pictures.
int cachedImageCount();
void cleanImageCache();

// The picture made at most 800 a side, keeping its aspect ratio (width first, then height).
QImage imageShrunkToMaxSide(const QImage &image);

} // namespace Qx
