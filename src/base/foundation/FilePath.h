#pragma once

#include <QString>

// Paths under the app's Documents folder. A path that contains the Documents path is absolute; every other
// path, the empty one included, is relative to Documents.
namespace Qx {

// The Documents folder of the app folder, made on first use.
QString documentPath();

// The absolute form of a path in either form.
QString fullDocumentPath(const QString &path);

} // namespace Qx
