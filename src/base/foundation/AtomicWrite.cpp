#include "base/foundation/AtomicWrite.h"

#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcAtomicWrite, "kesto.file.write")

namespace Qx {

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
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
