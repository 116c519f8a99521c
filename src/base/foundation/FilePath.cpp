#include "base/foundation/FilePath.h"

#include "base/foundation/QxAppHome.h"

#include <QDir>

namespace Qx {

QString documentPath()
{
    static const QString path = [] {
        const QString documents = QDir(appHome()).filePath(QStringLiteral("Documents"));
        QDir().mkpath(documents);
        return documents;
    }();
    return path;
}

QString fullDocumentPath(const QString &path)
{
    const QString documents = documentPath();
    if (path.contains(documents))
        return path;
    QString relative = path;
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    return relative.isEmpty() ? documents : documents + u'/' + relative;
}

} // namespace Qx
