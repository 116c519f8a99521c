#pragma once

#include "base/ui/KsBaseViewController.h"
#include "printing/job/KsDataCountModel.h"

#include <QPointer>

#include <functional>

class QListView;

// The copies screen: the rows chosen on the data-row picker, the title row first, each with its copy count;
// the title row's count sets every row's. Next hands the print list (each row repeated by its count) to the
// list handler and returns to the screen that opened the picker. However many rows were chosen, only the rows
// in sight have controls. The page stack owns it once pushed.
class KsSetPrintDataCountViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    using PrintListHandler = std::function<void(const QList<int> &printList, bool sameCount)>;

    explicit KsSetPrintDataCountViewController(QWidget *parent = nullptr);
    ~KsSetPrintDataCountViewController() override;

    // The row numbers, the title row's 0 first, and where their cells are read.
    void setSelectedRows(const QList<int> &numbers, KsDataCountModel::CellsReader cells);
    void setViewController(QxBaseViewController *screen);
    void didChangedPrintListHandler(PrintListHandler handler);

    void viewDidLoad() override;
    void clean() override;

    // A count for the row at that place (0 the title row); the title row's goes to every row.
    void changePrintCount(int index, int count);
    void editPrintCount(int index);
    void selectData();

    const QList<int> &printCounts() const { return rows->counts(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives the rows in sight their controls and takes them from the rows that went out of sight.
    void showVisibleControls();

    KsDataCountModel *rows;
    QListView *tableViewData = nullptr;
    int firstControlled = 0;
    int lastControlled = -1;
    QPointer<QxBaseViewController> viewController;
    PrintListHandler didChangedPrintListBlock;
};
