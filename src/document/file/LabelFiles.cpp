/*
 * Checks names from labels before joining them to a folder, and wraps file bytes as Base64 text
 * for embedding; a refused name, a missing path or an unreadable file ends in an empty result.
 */
#include "document/file/LabelFiles.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/PlainFileName.h"

#include <QFile>

using namespace Qt::StringLiterals;

std::optional<QString> Ks::usingFilePath(const QString &folder, const QString &name)
{
    if (!Qx::isPlainFileName(name))
        return std::nullopt;
    return Qx::pathAddComponent(folder, name);
}

QString Ks::embeddedFile(const QString &extensionOrName, const QByteArray &bytes)
{
    const QByteArray base64 = bytes.toBase64();
    QStringList lines;
    // 100 bytes give 136 Base64 characters, cut into lines of 64, 64 and 8; no bytes give no line,
    // so only the name and the marker remain.
    for (qsizetype at = 0; at < base64.size(); at += 64)
        lines << QString::fromLatin1(base64.mid(at, 64));
    return u'\n' + extensionOrName + u"*****"_s + lines.join(u"\r\n"_s) + u'\n';
}

QString Ks::embeddedUsingFile(const QString &folder, const QString &name)
{
    const std::optional<QString> path = usingFilePath(folder, name);
    const std::optional<QString> full = path ? Qx::documentItemPath(*path) : std::nullopt;
    if (!full)
        return {};
    QFile file(*full);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString extension = Qx::fileExtensionWithoutPoint(name);
    return embeddedFile(extension.isNull() ? QString() : extension, file.readAll());
}
