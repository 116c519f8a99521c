#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

// Saving pictures as files under Documents, off the GUI thread.
namespace Qx {

// Encodes the picture and writes it to dire/name.extension on a worker. The extension "png" (also when
// empty) gives PNG and "jpg" JPEG, in either case; no other extension writes anything. An empty folder is
// Documents, a relative one is under Documents, and none may lie outside it. An empty name is the digest of
// the encoding's Base64 text, so the same picture always gets the same name; any other name must be a plain
// file name. A file already at the path is kept and counts as saved.
//
// The completion gets the path, or an empty text when nothing was saved. It runs on the context's thread and
// is dropped when the context is destroyed first. Call on the context's thread.
void saveToDire(const QImage &image, const QString &dire, const QString &name, const QString &extension,
    QObject *context, std::function<void(const QString &path)> completion);

} // namespace Qx
