#pragma once

#include "base/ui/KsBaseViewController.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class KsDataCellView;
class QPushButton;
class QxStepper;

// The copies screen: the rows chosen on the data-row picker, the title row first, each with its copy count;
// the title row's count sets every row's. Next hands the print list (each row repeated by its count) to the
// list handler and returns to the screen that opened the picker. The page stack owns it once pushed.
class KsSetPrintDataCountViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    struct Row
    {
        int number = 0;
        QStringList cells;
    };
    using PrintListHandler = std::function<void(const QList<int> &printList, bool sameCount)>;

    explicit KsSetPrintDataCountViewController(QWidget *parent = nullptr);
    ~KsSetPrintDataCountViewController() override;

    void setSelectedRows(const QList<Row> &rows);
    void setViewController(QxBaseViewController *screen);
    void didChangedPrintListHandler(PrintListHandler handler);

    void viewDidLoad() override;
    void clean() override;

    // A count for the row at that place (0 the title row); the title row's goes to every row.
    void changePrintCount(int index, int count);
    void editPrintCount(int index);
    void selectData();

    const QList<int> &printCounts() const { return counts; }

private:
    struct Shown
    {
        QxStepper *stepper = nullptr;
        QPushButton *count = nullptr;
    };

    void showCounts();

    QList<Row> selectedRows;
    QList<int> counts;
    QList<Shown> shown;
    QPointer<QxBaseViewController> viewController;
    PrintListHandler didChangedPrintListBlock;
};
