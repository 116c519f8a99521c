#pragma once

#include "base/ui/KsBaseViewController.h"

#include <QString>

class QLabel;
class QTabWidget;
class QxExcel;

// The preview of one data file: its sheets as tabs, each a read-only table of the cells' texts. The file is
// read and never written; a file that cannot be read, or is of another kind, shows a note instead. Opened
// from the data-file list and owned by the stack.
class KsDataPreviewViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    explicit KsDataPreviewViewController(QWidget *parent = nullptr);
    ~KsDataPreviewViewController() override;

    // The absolute path of the file to show; set before the screen loads.
    void setDataFilePath(const QString &path);
    QString dataFilePath() const { return filePath; }

    void viewDidLoad() override;

    QTabWidget *sheetTabs() const { return tabs; }
    bool isLoading() const;

private:
    void showWorkbook(bool loaded);

    QString filePath;
    QxExcel *excel;
    QTabWidget *tabs;
    QLabel *note;
};
