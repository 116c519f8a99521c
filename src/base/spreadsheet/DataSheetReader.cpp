/*
 * Loads a whole file as JSON into a dictionary. A file over the size limit is refused like an
 * unreadable one. JSON that fromJson() refuses still returns an empty dictionary, which takes the
 * place of the one QxExcel holds.
 */
#include "base/spreadsheet/DataSheetReader.h"

#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDataSheet, "kesto.sheet.data")

SheetRead DataSheetReader::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > SheetLimits::maxFileBytes) {
        qCWarning(lcDataSheet).noquote() << "读取文件失败，原因：" << path
                                         << (file.isOpen() ? QStringLiteral("文件过大") : file.errorString());
        return {};
    }
    const QByteArray json = file.readAll();
    if (json.isEmpty())
        return {};
    if (auto dictionary = SheetDictionary::fromJson(json))
        return { std::move(dictionary), true };
    return { SheetDictionary(), false };
}
