#include "base/foundation/AtomicWrite.h"

#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcAtomicWrite, "kesto.file.write")

namespace Qx {

bool writeFileAtomically(
    const QString &path, const QByteArray &bytes, std::optional<QFileDevice::Permissions> permissions)
{
    QSaveFile file(path);
    // The permissions go on the file written aside, so the renamed file never had wider ones.
    if (!file.open(QIODevice::WriteOnly) || (permissions && !file.setPermissions(*permissions))) {
        qCWarning(lcAtomicWrite).noquote() << "写入文件失败，原因：" << path << file.errorString();
        return false;
    }
    // commit() renames a file whose buffered tail could not be written, so the flush is checked here.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qCWarning(lcAtomicWrite).noquote() << "写入文件失败，原因：" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcAtomicWrite).noquote() << "写入文件失败，原因：" << path << file.errorString();
        return false;
    }
    return true;
}

} // namespace Qx
