#pragma once

#include "base/ui/KsBaseTableViewController.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class KsDataFileModel;
class QLabel;

// The data-file list: the spreadsheets of Documents/Data that a label can be bound to. The editor opens it
// as a chooser (the chosen name goes once to the handler, then the list closes); it marks the files that
// labels use, which it will not delete, deletes others after a confirmation, and opens a file's preview.
// An empty list says how to fill it. Owned by the stack it is pushed on.
class KsDataViewController : public KsBaseTableViewController
{
    Q_OBJECT

public:
    using ChoiceHandler = std::function<void(const QString &fileName)>;

    explicit KsDataViewController(QWidget *parent = nullptr);
    ~KsDataViewController() override;

    void didSelectedDataFileHandler(ChoiceHandler handler);
    // The edited label's file (may be empty); the files in use are learnt here from it and from every local
    // and cloud label. Without this call no file counts as in use.
    void setCurrentDataFile(const QString &fileName);
    // Lists the folder on a worker; the rows are replaced when the listing comes back.
    void loadData();

    void viewDidLoad() override;
    void clean() override;
    void handleDidRevicedExcelNotification(const QVariant &object) override;

    // What a row offers, by its position in the list.
    void selectDataFile(int row);
    void deleteDataFile(int row);
    void previewDataFile(int row);

    QStringList dataFiles() const;
    bool isLoading() const { return loading; }

private:
    QString fileAt(int row) const;
    void removeConfirmed(const QString &fileName);
    void showRowMenu(const QPoint &at);
    void updateEmptyNote();

    KsDataFileModel *model;
    QLabel *emptyNote;
    ChoiceHandler didSelectedDataFileBlock;
    QString dataFile;
    QSet<QString> usingDataFiles;
    bool loading = false;
};
