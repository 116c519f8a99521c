#pragma once

#include "base/ui/KsBaseViewController.h"

#include <QImage>

class KsPrintHistoryModel;
class QLabel;
class QListView;

// What was printed, day by day: each printed page's preview and settings, with a way to make its label the
// current one again and a way to print the stored page again. Removes the days older than the kept days.
// Opened from the settings screen and owned by the stack.
class KsPrintHistoryViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    explicit KsPrintHistoryViewController(QWidget *parent = nullptr);
    ~KsPrintHistoryViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void clean() override;

    void loadData();
    void cleanHistory();
    // A reprint of one stored page: without a printer the printer screen opens.
    void printLabelWithHistoryDate(const QString &historyDate, const QString &historyFileName);
    // Makes the entry's label the current one and goes back to the main screen.
    void selectCurrentLabel(const QString &historyFileName);
    void popToMainViewController();

    QListView *tableViewHistory() const { return m_tableViewHistory; }

private:
    void showPrintImage();

    QListView *m_tableViewHistory;
    KsPrintHistoryModel *m_model;
    QLabel *m_emptyNote;
    QImage markImage;
    uint markGapType = 0;
    int markGapLength = 0;
    uint markPrintDarkness = 0;
    uint markPrintSpeed = 0;
};
