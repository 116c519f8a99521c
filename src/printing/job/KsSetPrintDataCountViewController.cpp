/*
 * Shows the chosen data rows with a copy count each and turns the counts into a print list. The
 * model holds the row numbers and counts; the delegate's callbacks, clicks on a row and the number
 * dialog all end in changePrintCount, which clamps a count before the model gets it. Scrolling and
 * resizing call showVisibleControls, which moves the persistent editors along with the rows in
 * sight. selectData leaves out the title row, gives the result to the handler once and then has
 * the stack pop back to the target screen.
 */
#include "printing/job/KsSetPrintDataCountViewController.h"

#include "base/ui/QxNavigationItem.h"
#include "printing/job/DataRowSelection.h"
#include "printing/job/KsDataCountDelegate.h"
#include "printing/job/PrintPages.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QMetaObject>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

// The model is made here and not in viewDidLoad, so that setSelectedRows can fill it before the
// list view exists.
KsSetPrintDataCountViewController::KsSetPrintDataCountViewController(QWidget *parent)
    : KsBaseViewController(parent)
    , rows(new KsDataCountModel(this))
{
    setObjectName(u"setPrintDataCountScreen"_s);
}

KsSetPrintDataCountViewController::~KsSetPrintDataCountViewController() = default;

// The first number must be the title row's, because selectData drops the first entry whatever it
// is.
void KsSetPrintDataCountViewController::setSelectedRows(const QList<int> &numbers, KsDataCountModel::CellsReader cells)
{
    rows->setRows(numbers, std::move(cells));
}

void KsSetPrintDataCountViewController::setViewController(QxBaseViewController *screen)
{
    viewController = screen;
}

void KsSetPrintDataCountViewController::didChangedPrintListHandler(PrintListHandler handler)
{
    didChangedPrintListBlock = std::move(handler);
}

void KsSetPrintDataCountViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"打印份数"_s));
    auto *next = new QAction(text(u"下一步"_s), navigationItem());
    next->setObjectName(u"printDataCountNextButton"_s);
    connect(next, &QAction::triggered, this, [this] { selectData(); });
    navigationItem()->setRightBarButtonItem(next);

    auto *header
        = new QLabel(text(u"第一行的打印份数为所有行数的打印份数，具体每行的打印份数，可以单独设置。"_s), this);
    header->setWordWrap(true);
    header->setObjectName(u"printDataCountHeader"_s);

    tableViewData = new QListView(this);
    tableViewData->setObjectName(u"tableViewData"_s);
    tableViewData->setAccessibleName(text(u"打印份数"_s));
    tableViewData->setFrameShape(QFrame::NoFrame);
    tableViewData->setUniformItemSizes(true);
    tableViewData->setResizeMode(QListView::Adjust);
    tableViewData->setSelectionMode(QAbstractItemView::NoSelection);
    tableViewData->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableViewData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both callbacks hold a bare this. The delegate is a child of the list view, and the list view
    // of this screen, so neither outlives it.
    tableViewData->setItemDelegate(new KsDataCountDelegate([this](int row, int count) { changePrintCount(row, count); },
        [this](int row) { editPrintCount(row); }, tableViewData));
    tableViewData->setModel(rows);
    // The viewport, not the list view, is watched, as its size decides which rows are in sight. A
    // resize also brings the first controls, before any scrolling.
    tableViewData->viewport()->installEventFilter(this);
    connect(tableViewData->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { showVisibleControls(); });
    // A click on a row, or Enter on it, asks for its count.
    connect(
        tableViewData, &QListView::clicked, this, [this](const QModelIndex &index) { editPrintCount(index.row()); });
    connect(
        tableViewData, &QListView::activated, this, [this](const QModelIndex &index) { editPrintCount(index.row()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(tableViewData, 1);
}

// Dropping the handler frees what it captured. A selectData after this reports nothing and pops
// nothing, since the target is null.
void KsSetPrintDataCountViewController::clean()
{
    KsBaseViewController::clean();
    didChangedPrintListBlock = {};
    viewController = nullptr;
}

bool KsSetPrintDataCountViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the event before the viewport has handled it, so the list still has its old
    // layout. The queued call looks up the rows after the resize is done, and is dropped if this
    // screen is destroyed first.
    if (tableViewData && watched == tableViewData->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this, [this] { showVisibleControls(); }, Qt::QueuedConnection);
    return KsBaseViewController::eventFilter(watched, event);
}

// Works from the difference to the last range: with controls on rows 0 to 9 and rows 4 to 13 now
// in sight, it closes 0 to 3 and opens 10 to 13.
void KsSetPrintDataCountViewController::showVisibleControls()
{
    if (!tableViewData || rows->rowCount() == 0)
        return;
    const QRect area = tableViewData->viewport()->rect();
    const QModelIndex first = tableViewData->indexAt(QPoint(area.center().x(), area.top()));
    const QModelIndex last = tableViewData->indexAt(QPoint(area.center().x(), area.bottom()));
    // A probe that hits no row gives an invalid index. With three rows in a tall viewport the
    // bottom probe finds nothing, and the range ends at row 2, the last one.
    const int from = first.isValid() ? first.row() : 0;
    const int to = last.isValid() ? last.row() : rows->rowCount() - 1;
    // On the first call the stored range is 0 to -1, so nothing is closed.
    for (int row = firstControlled; row <= lastControlled; ++row) {
        if (row < from || row > to)
            tableViewData->closePersistentEditor(rows->index(row));
    }
    for (int row = from; row <= to; ++row) {
        // An editor that is already open is left alone, so scrolling does not rebuild the control
        // of a row that stays in sight.
        if (!tableViewData->isPersistentEditorOpen(rows->index(row)))
            tableViewData->openPersistentEditor(rows->index(row));
    }
    firstControlled = from;
    lastControlled = to;
}

// A place outside the list is ignored; a count outside 1 to 9999 is moved to the nearer limit, so
// 0 becomes 1.
void KsSetPrintDataCountViewController::changePrintCount(int index, int count)
{
    if (index < 0 || index >= rows->rowCount())
        return;
    rows->setCount(index, std::clamp(count, 1, Ks::maxPrintCount));
}

void KsSetPrintDataCountViewController::editPrintCount(int index)
{
    if (index < 0 || index >= rows->rowCount())
        return;
    QPointer<KsSetPrintDataCountViewController> screen(this);
    // The 9999 in the prompt is written out, so it has to change together with Ks::maxPrintCount.
    showAlertViewWithTitle(text(u"打印份数"_s), text(u"输入打印份数，最少1份，最多%d份"_s).replace(u"%d"_s, u"9999"_s),
        QString::number(rows->counts().at(index)), text(u"请输入打印份数"_s), QxKeyboardType::NumberPad,
        text(u"取消"_s), text(u"确定"_s), [screen, index](const QString &entered) {
            // The screen may be gone when the answer comes, hence the guarded pointer. An empty
            // entry gives 1 and "12a" gives 12; changePrintCount checks the index again.
            if (screen)
                screen->changePrintCount(index, Ks::clampedEntry(entered, Ks::maxPrintCount));
        });
}

void KsSetPrintDataCountViewController::selectData()
{
    // Numbers and counts both lose their first entry and so stay paired: numbers 0, 3, 5 with
    // counts 2, 2, 4 go on as rows 3, 5 with counts 2, 4.
    const Ks::PrintRows result = Ks::printListFromCounts(rows->numbers().mid(1), rows->counts().mid(1));
    // The member is emptied before the handler runs, so a second tap on Next cannot report the
    // list twice.
    if (didChangedPrintListBlock)
        std::exchange(didChangedPrintListBlock, {})(result.printList, result.sameCount);
    // Back to the screen that opened the picker, closing both data-row screens.
    QPointer<QxNavigationController> stack = navigationController();
    QPointer<QxBaseViewController> target = viewController;
    if (!stack)
        return;
    // Popping is queued because this runs inside the Next action's signal, and the stack owns the
    // screen being popped. The lambda holds only guarded pointers and never touches this.
    QMetaObject::invokeMethod(
        stack,
        [stack, target] {
            // Stops at the target, or at the bottom screen if the target is not in the stack. If
            // the target has been destroyed, nothing more is popped.
            while (stack && target && stack->viewControllers().size() > 1 && stack->viewControllers().last() != target)
                stack->popViewController();
        },
        Qt::QueuedConnection);
}
