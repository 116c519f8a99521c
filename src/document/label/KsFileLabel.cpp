/*
 * Builds the label's path from its folder and name, writes the label text there, and deletes the
 * files in the folder whose names match the label's.
 */
#include "document/label/KsFileLabel.h"

#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcLabelFile, "kesto.document")

// After the file name and its point: an extension ("png", "kslb", "data") or a number and an extension.
bool isUsingSuffix(QStringView suffix)
{
    const qsizetype point = suffix.indexOf(u'.');
    if (point < 0)
        return !suffix.isEmpty();
    const QStringView number = suffix.left(point);
    const QStringView extension = suffix.mid(point + 1);
    // "png" and "3.png" pass, while "a.png" and "1.2.png" do not.
    const bool isNumber = !number.isEmpty()
        && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return isNumber && !extension.isEmpty() && !extension.contains(u'.');
}

} // namespace

KsFileLabel::KsFileLabel() = default;
KsFileLabel::~KsFileLabel() = default;

QString KsFileLabel::labelPath() const
{
    return Qx::pathAddExtension(Qx::pathAddComponent(m_fileDire, m_fileName), fileExtension);
}

bool KsFileLabel::saveInfoByCreatingFile()
{
    return Qx::writeToFilePath(info(), labelPath());
}

bool KsFileLabel::saveInfoByExistingFile()
{
    if (!Qx::isExistFile(labelPath()))
        return true;
    // A virtual call, so an override of the creating save takes effect here too.
    return saveInfoByCreatingFile();
}

bool KsFileLabel::isUsingFileName(const QString &name) const
{
    // An empty name would leave a bare point as the prefix and match hidden files, so it owns
    // nothing. For the name "A", "A.3.png" belongs to the label and "A.B.kslb" does not.
    const QString prefix = m_fileName + u'.';
    return !m_fileName.isEmpty() && name.startsWith(prefix) && isUsingSuffix(QStringView(name).mid(prefix.size()));
}

void KsFileLabel::removeUsingFiles() const
{
    const std::optional<QString> folder = Qx::documentItemPath(m_fileDire);
    if (!folder)
        return;
    // Hidden files are listed too, because a label name that begins with a point makes its files
    // hidden on Unix.
    const QStringList names = QDir(*folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isUsingFileName(name))
            continue;
        QFile file(QDir(*folder).filePath(name));
        if (!file.remove())
            qCWarning(lcLabelFile).noquote() << u"删除文件失败，原因：%1"_s.arg(file.errorString());
    }
}
