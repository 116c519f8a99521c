#pragma once

#include <QString>

#include <optional>

// The files that a label names: its background and pictures in its own folder, its data file in
// Documents/Data. Every name from a file passes the plain-file-name check here before it becomes a path.
namespace Ks {

inline const QString dataFolder = QStringLiteral("Data");

// The Documents-relative path of the named file in the folder; nothing for a name that could climb out of
// it or name no single file.
[[nodiscard]] std::optional<QString> usingFilePath(const QString &folder, const QString &name);

// A file as the template content form embeds it: a line feed, the extension or name, "*****", the Base64 of
// the bytes in lines of 64 characters joined by CR LF, and a line feed.
QString embeddedFile(const QString &extensionOrName, const QByteArray &bytes);

// The embedded form of the named file in the folder, using its extension; empty when it cannot be read.
QString embeddedUsingFile(const QString &folder, const QString &name);

} // namespace Ks
