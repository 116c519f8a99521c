#pragma once

#include "base/ui/KsBaseViewController.h"

#include <QPointer>

#include <functional>

class KsDataRowModel;
class KsLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The data-row picker: the rows of the label's data sheet, filtered by up to two column keywords. With one
// row to pick (the editor's jump to a row) a tap reports that row and closes the picker; otherwise the taps
// make a selection, and Next hands it to the copies screen, whose print list goes to the list handler. Made
// by whoever opens it; the page stack owns it once pushed.
class KsSelectDataViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    using RowHandler = std::function<void(int row)>;
    // The print list, the selected data rows ascending, whether every row has the same count.
    using PrintListHandler = std::function<void(const QList<int> &printList, const QList<int> &rows, bool sameCount)>;

    explicit KsSelectDataViewController(QWidget *parent = nullptr);
    ~KsSelectDataViewController() override;

    void setLabel(KsLabel *label);
    // The screen that the copies screen returns to.
    void setViewController(QxBaseViewController *screen);
    // 1: a single pick; 0: any number; n: at most n rows.
    void setMaxSelectCount(int count);
    void didSelectedDataRowHandler(RowHandler rowHandler, PrintListHandler printListHandler);

    void viewDidLoad() override;
    void viewWillDisappear() override;
    void clean() override;

    void loadData();
    void chooseScreen(int filter);
    void startScreen();
    void cleanScreen();
    void tapRow(int number);
    void selectData();

    // The tapped row numbers, as the selection holds them.
    const QList<int> &selectedRowIndexs() const { return selected; }

private:
    void buildView();
    void showSelection();

    QPointer<KsLabel> label;
    QPointer<QxBaseViewController> viewController;
    int maxSelectCount = 0;
    RowHandler didSelectedDataRowBlock;
    PrintListHandler didCreatedPrintListBlock;
    int screenIndex[2] = { 0, 0 };
    QList<int> selected;

    KsDataRowModel *rows = nullptr;
    QListView *tableViewData = nullptr;
    QPushButton *buttonScreen[2] = { nullptr, nullptr };
    QLineEdit *textFieldScreen[2] = { nullptr, nullptr };
    QPushButton *buttonStartScreen = nullptr;
    QPushButton *buttonCleanScreen = nullptr;
};
