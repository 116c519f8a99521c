#pragma once

#include <QAbstractListModel>
#include <QSet>
#include <QString>
#include <QStringList>

// The rows of the data-file list: the spreadsheet files of Documents/Data by their names there, which of
// them labels use, and the one the edited label has. Owned by the data-file list; GUI thread only.
class KsDataFileModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        FileNameRole = Qt::UserRole + 1,
        IsUsingRole,
        IsCurrentRole,
    };

    explicit KsDataFileModel(QObject *parent = nullptr);

    // The name a person knows the file by: a data file unpacked from a cloud template carries the template
    // id and "*****" before its own name, and only that first part is dropped.
    static QString displayName(const QString &fileName);
    // A spreadsheet that can be bound: extension xls, xlsx or csv in any letter case.
    static bool isDataFileName(const QString &fileName);

    QStringList dataFiles() const { return files; }
    // The list is replaced whole.
    void setDataFiles(const QStringList &fileNames);
    void removeDataFile(const QString &fileName);

    void setUsingFiles(const QSet<QString> &fileNames);
    bool isUsing(const QString &fileName) const { return usingFiles.contains(fileName); }
    void setCurrentFile(const QString &fileName);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QStringList files;
    QSet<QString> usingFiles;
    QString currentFile;
};
