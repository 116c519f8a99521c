/*
 * Lets the user filter the rows of a label's data sheet and choose one or several of them. The
 * model holds the rows to show, while the screen keeps the selected row numbers and hands them to
 * the model after each change. With a limit of one, a tap reports the row and closes the screen;
 * with any other limit, taps build up a selection and the Next button leads to the copies screen,
 * whose print list goes back to the caller. Label, limit and handlers are to be set before the
 * view loads, and each handler is used up by its first call.
 */
#include "printing/job/KsSelectDataViewController.h"

#include "base/foundation/QxProgress.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxPicker.h"
#include "document/label/KsLabel.h"
#include "printing/job/DataRowSelection.h"
#include "printing/job/KsDataRowDelegate.h"
#include "printing/job/KsDataRowModel.h"
#include "printing/job/KsSetPrintDataCountViewController.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

QPushButton *namedButton(const QString &name, const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(name);
    button->setAccessibleName(title);
    return button;
}

} // namespace

KsSelectDataViewController::KsSelectDataViewController(QWidget *parent)
    : KsBaseViewController(parent)
{
    setObjectName(u"selectDataScreen"_s);
}

KsSelectDataViewController::~KsSelectDataViewController() = default;

void KsSelectDataViewController::setLabel(KsLabel *shown)
{
    label = shown;
}

void KsSelectDataViewController::setViewController(QxBaseViewController *screen)
{
    viewController = screen;
}

// Must be set before viewDidLoad, which decides by it whether there is a Next button and how the
// row delegate is made. A later change would alter what tapRow does but not the controls already
// built.
void KsSelectDataViewController::setMaxSelectCount(int count)
{
    maxSelectCount = count;
}

void KsSelectDataViewController::didSelectedDataRowHandler(RowHandler rowHandler, PrintListHandler printListHandler)
{
    didSelectedDataRowBlock = std::move(rowHandler);
    didCreatedPrintListBlock = std::move(printListHandler);
}

void KsSelectDataViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"选择数据"_s));
    // A limit of one needs no Next button, because the tap itself finishes the choice.
    if (maxSelectCount != 1) {
        auto *next = new QAction(text(u"下一步"_s), navigationItem());
        next->setObjectName(u"selectDataNextButton"_s);
        connect(next, &QAction::triggered, this, [this] { selectData(); });
        navigationItem()->setRightBarButtonItem(next);
    }
    // The views come first: loadData works on the row model that buildView creates.
    buildView();
    loadData();
}

void KsSelectDataViewController::buildView()
{
    auto *filters = new QGridLayout;
    // The index serves as grid row and as index of the screen's filter arrays, while object names
    // count from one: filter 0 is buttonScreen1 in grid row 0. The two action buttons follow in
    // row 2.
    for (int filter = 0; filter < 2; ++filter) {
        buttonScreen[filter] = namedButton(u"buttonScreen%1"_s.arg(filter + 1), text(u"选择筛选列"_s), this);
        textFieldScreen[filter] = new QLineEdit(this);
        textFieldScreen[filter]->setObjectName(u"textFieldScreen%1"_s.arg(filter + 1));
        textFieldScreen[filter]->setAccessibleName(text(u"请输入关键字"_s));
        textFieldScreen[filter]->setPlaceholderText(text(u"请输入关键字"_s));
        connect(textFieldScreen[filter], &QLineEdit::returnPressed, this, [this] { startScreen(); });
        connect(buttonScreen[filter], &QPushButton::clicked, this, [this, filter] { chooseScreen(filter); });
        filters->addWidget(buttonScreen[filter], filter, 0);
        filters->addWidget(textFieldScreen[filter], filter, 1);
    }
    buttonStartScreen = namedButton(u"buttonStartScreen"_s, text(u"筛选"_s), this);
    buttonCleanScreen = namedButton(u"buttonCleanScreen"_s, text(u"清除筛选"_s), this);
    connect(buttonStartScreen, &QPushButton::clicked, this, [this] { startScreen(); });
    connect(buttonCleanScreen, &QPushButton::clicked, this, [this] { cleanScreen(); });
    filters->addWidget(buttonStartScreen, 2, 0);
    filters->addWidget(buttonCleanScreen, 2, 1);
    filters->setColumnStretch(1, 1);

    rows = new KsDataRowModel(this);
    tableViewData = new QListView(this);
    tableViewData->setObjectName(u"tableViewData"_s);
    tableViewData->setAccessibleName(text(u"选择数据"_s));
    tableViewData->setModel(rows);
    tableViewData->setItemDelegate(new KsDataRowDelegate(maxSelectCount != 1, tableViewData));
    // The view measures one row and takes its size for the rest, which keeps long sheets quick but
    // requires the delegate to give every row the same size.
    tableViewData->setUniformItemSizes(true);
    tableViewData->setResizeMode(QListView::Adjust);
    tableViewData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableViewData->setMouseTracking(true);
    connect(tableViewData, &QListView::clicked, this,
        [this](const QModelIndex &index) { tapRow(index.data(KsDataRowModel::NumberRole).toInt()); });
    connect(tableViewData, &QListView::activated, this,
        [this](const QModelIndex &index) { tapRow(index.data(KsDataRowModel::NumberRole).toInt()); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(tableViewData, 1);
}

void KsSelectDataViewController::viewWillDisappear()
{
    KsBaseViewController::viewWillDisappear();
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

void KsSelectDataViewController::clean()
{
    KsBaseViewController::clean();
    // Dropping the handlers releases whatever they captured. A tap or a print list that arrives
    // afterwards finds them empty and does nothing.
    didSelectedDataRowBlock = {};
    didCreatedPrintListBlock = {};
    label = nullptr;
    viewController = nullptr;
}

void KsSelectDataViewController::loadData()
{
    // Without a label the model gets a null sheet and sheet number 1.
    rows->setSheet(label ? label->excel() : nullptr, label ? label->dataSheet() : 1);
    rows->showAll();
    showSelection();
}

void KsSelectDataViewController::chooseScreen(int filter)
{
    const QStringList titles = rows->columnTitles();
    if (titles.isEmpty())
        return;
    // screenIndex counts columns from one. Picking the third title stores 3, so the picker opens
    // at index 2 next time; a stored 0 would give -1 and is raised to 0, the first title.
    const int current = std::max(screenIndex[filter] - 1, 0);
    // The picker may answer after this screen is gone, so its callback holds a guarded pointer. It
    // also holds its own copy of the titles, so that the row number is matched against the list
    // the user saw.
    QPointer<KsSelectDataViewController> screen(this);
    QxPicker::showWithItems(titles, current, QString(), [screen, filter, titles](int row) {
        if (!screen || row < 0 || row >= titles.size())
            return;
        screen->screenIndex[filter] = row + 1;
        screen->buttonScreen[filter]->setText(titles.at(row));
        screen->buttonScreen[filter]->setAccessibleName(titles.at(row));
    });
}

void KsSelectDataViewController::startScreen()
{
    // The selection is dropped before filtering, otherwise rows that the new filter hides could
    // stay selected and be printed unseen.
    selected.clear();
    const QList<KsDataRowModel::Filter> filters {
        { screenIndex[0], textFieldScreen[0]->text() },
        { screenIndex[1], textFieldScreen[1]->text() },
    };
    if (!rows->showFiltered(filters))
        QxProgress::showMark(text(u"请选择筛选条件并输入关键字"_s));
    showSelection();
}

void KsSelectDataViewController::cleanScreen()
{
    // Selection and keywords are cleared and all rows are shown again. The chosen columns stay,
    // both in screenIndex and on their buttons, so a new keyword can be typed straight away.
    selected.clear();
    textFieldScreen[0]->clear();
    textFieldScreen[1]->clear();
    loadData();
}

void KsSelectDataViewController::tapRow(int number)
{
    if (maxSelectCount == 1) {
        // Number 0 stands for no data row, so a single choice ignores it. The test for the handler
        // also stops a second tap after the first one has used it up.
        if (number == 0 || !didSelectedDataRowBlock)
            return;
        // The handler is moved out before it runs: it can then be called only once, and the local
        // copy stays valid even if the call leads to clean().
        const RowHandler handler = std::exchange(didSelectedDataRowBlock, {});
        handler(number);
        pop();
        return;
    }
    // The numbers now shown are passed along because the new selection is worked out from them as
    // well as from the limit.
    selected = Ks::selectionAfterTap(selected, number, rows->shownNumbers(), maxSelectCount);
    showSelection();
}

void KsSelectDataViewController::showSelection()
{
    rows->setSelected(selected);
}

void KsSelectDataViewController::selectData()
{
    const QList<int> dataRows = Ks::selectedDataRows(selected);
    if (dataRows.isEmpty()) {
        QxProgress::showMark(text(u"请选择要打印的行"_s));
        return;
    }
    // Row 0 is put at the head for the copies screen, while the caller gets the data rows alone:
    // with rows 3 and 5 chosen, the screen is given 0, 3, 5 and the handler later receives 3, 5.
    selected = QList<int> { 0 } + dataRows;
    auto *counts = new KsSetPrintDataCountViewController;
    counts->setViewController(viewController);
    // The copies screen lies above the picker, so the picker's sheet outlives its rows' drawing.
    QPointer<KsDataRowModel> sheet(rows);
    // Cells are fetched by row number when asked for, not copied up front. Once the model is gone,
    // the answer is an empty list.
    counts->setSelectedRows(
        selected, [sheet](int number) { return sheet ? sheet->cellsOfRow(number) : QStringList(); });
    QPointer<KsSelectDataViewController> picker(this);
    // The data rows are captured by value, so the handler gets the rows that the counts were
    // entered for, even if the selection here has changed since.
    counts->didChangedPrintListHandler([picker, dataRows](const QList<int> &printList, bool sameCount) {
        if (!picker || !picker->didCreatedPrintListBlock)
            return;
        const PrintListHandler handler = std::exchange(picker->didCreatedPrintListBlock, {});
        handler(printList, dataRows, sameCount);
    });
    pushViewController(counts);
}
