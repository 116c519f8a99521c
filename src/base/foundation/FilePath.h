#pragma once

#include <QString>

#include <optional>

// Paths under the app's Documents folder, and the names within a path. A path that begins with the Documents
// path is absolute; every other path, the empty one included, is relative to Documents. Outside names reach
// these only after Qx::isPlainFileName.
namespace Qx {

// The Documents folder of the app folder, made on first use.
QString documentPath();

// The absolute, normalised form of a path in either form. ".." is resolved, so the result may lie outside
// Documents; the file operations refuse such paths (see documentItemPath).
QString fullDocumentPath(const QString &path);

// The absolute form of the path when it names Documents or something inside it; nothing when it climbs out.
std::optional<QString> documentItemPath(const QString &path);

// Whether an absolute, normalised path is Documents or lies inside it.
bool isInsideDocuments(const QString &absolutePath);

// The last component of the path: "Local/a.kslb" gives "a.kslb".
QString fileNameWithExtension(const QString &path);
// The last component without its extension: "a.kslb"; a leading point starts no extension (".hidden").
QString fileNameWithoutExtension(const QString &path);
// "kslb"; a null QString when the last component has no extension.
QString fileExtensionWithoutPoint(const QString &path);
// ".kslb"; a null QString when the last component has no extension.
QString fileExtensionWithPoint(const QString &path);

// The path with the component appended after exactly one "/"; the path itself when the component is empty.
QString pathAddComponent(const QString &path, const QString &component);
// The path with "." and the extension appended; the path itself when the extension is empty.
QString pathAddExtension(const QString &path, const QString &extension);

} // namespace Qx
