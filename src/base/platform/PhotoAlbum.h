#pragma once

#include <QImage>
#include <QString>

// The photo album of this computer: the user's pictures and videos folders. What the camera took is added
// under a name of its own, never over a file that is there; the folder is made when it is missing. A
// failure is logged with its reason and returned.
namespace Qx {

// Adds the picture as a JPEG to the pictures folder; the path of the new file, or empty on failure.
[[nodiscard]] QString saveImageToPhoto(const QImage &image);
// Adds a copy of the video file to the videos folder, keeping its suffix; the path of the copy, or empty.
[[nodiscard]] QString saveVideoToPhoto(const QString &path);

// The first of "<stem>.<suffix>", "<stem>-2.<suffix>", "<stem>-3.<suffix>"... that the folder does not hold,
// created empty so that nobody else takes it; empty when none can be created.
[[nodiscard]] QString reserveFreeFileName(const QString &folder, const QString &stem, const QString &suffix);

} // namespace Qx
