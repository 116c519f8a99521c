#include "library/screens/KsDataFileModel.h"

#include "base/foundation/QxLanguage.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString joiner = u"*****"_s;

} // namespace

KsDataFileModel::KsDataFileModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

QString KsDataFileModel::displayName(const QString &fileName)
{
    const qsizetype at = fileName.indexOf(joiner);
    return at < 0 ? fileName : fileName.mid(at + joiner.size());
}

bool KsDataFileModel::isDataFileName(const QString &fileName)
{
    static const QStringList kinds { u"xls"_s, u"xlsx"_s, u"csv"_s };
    return kinds.contains(QFileInfo(fileName).suffix(), Qt::CaseInsensitive);
}

void KsDataFileModel::setDataFiles(const QStringList &fileNames)
{
    beginResetModel();
    files = fileNames;
    endResetModel();
}

void KsDataFileModel::removeDataFile(const QString &fileName)
{
    usingFiles.remove(fileName);
    const qsizetype row = files.indexOf(fileName);
    if (row < 0)
        return;
    beginRemoveRows({}, int(row), int(row));
    files.removeAt(row);
    endRemoveRows();
}

void KsDataFileModel::setUsingFiles(const QSet<QString> &fileNames)
{
    usingFiles = fileNames;
    if (!files.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(files.size()) - 1));
}

void KsDataFileModel::setCurrentFile(const QString &fileName)
{
    currentFile = fileName;
    if (!files.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(files.size()) - 1));
}

int KsDataFileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(files.size());
}

QVariant KsDataFileModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= files.size())
        return {};
    const QString &name = files.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayName(name);
    case Qt::AccessibleTextRole:
        return usingFiles.contains(name) ? displayName(name) + QxLanguage::stringForKey(u"（使用中）"_s, u"KsCommon"_s)
                                         : displayName(name);
    case Qt::ToolTipRole:
        return displayName(name);
    case FileNameRole:
        return name;
    case IsUsingRole:
        return usingFiles.contains(name);
    case IsCurrentRole:
        return name == currentFile;
    default:
        return {};
    }
}
