/*
 * Resolves paths against Documents and takes names apart. The path checks work on text alone:
 * fullDocumentPath joins and cleans, isInsideDocuments tests the prefix, and documentItemPath runs
 * one after the other. The name functions share lastComponent and extensionPoint, so they agree on
 * where a name ends and its extension begins.
 */
#include "base/foundation/FilePath.h"

#include "base/foundation/QxAppHome.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

QStringView withoutTrailingSlashes(QStringView path)
{
    // The size check keeps the root "/" from becoming empty.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QStringView lastComponent(QStringView path)
{
    path = withoutTrailingSlashes(path);
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Where the extension's point is in a name, or -1. A point that begins or ends the name starts no extension.
qsizetype extensionPoint(QStringView name)
{
    const qsizetype point = name.lastIndexOf(u'.');
    // "a.tar.gz" gives 5, so its extension is "gz"; ".hidden" and "a." give -1.
    return point > 0 && point < name.size() - 1 ? point : -1;
}

} // namespace

namespace Qx {

QString documentPath()
{
    // Initialised once, even when several threads make the first call together.
    static const QString path = [] {
        QString documents = QDir::cleanPath(appHome() + u"/Documents"_s);
        QDir().mkpath(documents);
        return documents;
    }();
    return path;
}

QString fullDocumentPath(const QString &path)
{
    const QString documents = documentPath();
    if (path == documents || path.startsWith(documents + u'/'))
        return QDir::cleanPath(path);
    // A leading slash does not make a path absolute here: "/a/b" becomes a/b inside Documents, and
    // cleanPath() removes the doubled slash.
    return QDir::cleanPath(documents + u'/' + path);
}

std::optional<QString> documentItemPath(const QString &path)
{
    QString full = fullDocumentPath(path);
    // Tested after the cleaning, because Documents followed by "/../x" has the right prefix until
    // ".." is resolved.
    if (!isInsideDocuments(full))
        return std::nullopt;
    return full;
}

bool isInsideDocuments(const QString &absolutePath)
{
    const QString documents = documentPath();
    // The slash keeps a sibling such as "Documents2" out.
    return absolutePath == documents || absolutePath.startsWith(documents + u'/');
}

QString fileNameWithExtension(const QString &path)
{
    return lastComponent(path).toString();
}

QString fileNameWithoutExtension(const QString &path)
{
    const QStringView name = lastComponent(path);
    const qsizetype point = extensionPoint(name);
    return (point < 0 ? name : name.left(point)).toString();
}

QString fileExtensionWithoutPoint(const QString &path)
{
    const QStringView name = lastComponent(path);
    const qsizetype point = extensionPoint(name);
    return point < 0 ? QString() : name.mid(point + 1).toString();
}

QString fileExtensionWithPoint(const QString &path)
{
    const QStringView name = lastComponent(path);
    const qsizetype point = extensionPoint(name);
    return point < 0 ? QString() : name.mid(point).toString();
}

QString pathAddComponent(const QString &path, const QString &component)
{
    QStringView tail(component);
    while (tail.startsWith(u'/'))
        tail = tail.mid(1);
    const QStringView head = withoutTrailingSlashes(path);
    // A component made only of slashes adds nothing, but the path loses its trailing slashes: "a/"
    // and "/" give "a".
    if (tail.isEmpty())
        return component.isEmpty() ? path : head.toString();
    if (head.isEmpty())
        return tail.toString();
    // The root already is its own slash; the general case would give two.
    if (head == u"/")
        return u'/' + tail;
    return head + u'/' + tail;
}

QString pathAddExtension(const QString &path, const QString &extension)
{
    if (extension.isEmpty())
        return path;
    // Trailing slashes go first, so "dir/" with "kslb" gives "dir.kslb".
    return withoutTrailingSlashes(path) + u'.' + extension;
}

} // namespace Qx
