#include "printing/job/KsSetPrintDataCountViewController.h"

#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxStepper.h"
#include "printing/job/DataRowSelection.h"
#include "printing/job/KsDataCellView.h"
#include "printing/job/PrintPages.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsSetPrintDataCountViewController::KsSetPrintDataCountViewController(QWidget *parent)
    : KsBaseViewController(parent)
{
    setObjectName(u"setPrintDataCountScreen"_s);
}

KsSetPrintDataCountViewController::~KsSetPrintDataCountViewController() = default;

void KsSetPrintDataCountViewController::setSelectedRows(const QList<Row> &rows)
{
    selectedRows = rows;
    counts = QList<int>(rows.size(), 1);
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

    auto *list = new QWidget;
    auto *rowsLayout = new QVBoxLayout(list);
    rowsLayout->setContentsMargins(4, 0, 4, 0);
    for (qsizetype index = 0; index < selectedRows.size(); ++index) {
        auto *row = new QWidget(list);
        row->setObjectName(u"printDataCountRow%1"_s.arg(index));
        auto *cells = new KsDataCellView(row);
        cells->setCells(selectedRows[index].number, selectedRows[index].cells);
        auto *count = new QPushButton(row);
        count->setObjectName(u"labelPrintCount%1"_s.arg(index));
        count->setFlat(true);
        count->setMinimumWidth(48);
        auto *stepper = new QxStepper(row);
        stepper->setNames(u"stepperPrintCount%1"_s.arg(index), text(u"打印份数"_s));
        stepper->setMinimumValue(1);
        stepper->setMaximumValue(Ks::maxPrintCount);
        stepper->setStepValue(1);
        connect(stepper, &QxStepper::valueChanged, this,
            [this, index](double value) { changePrintCount(int(index), int(value)); });
        connect(count, &QPushButton::clicked, this, [this, index] { editPrintCount(int(index)); });
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->addWidget(cells, 1);
        line->addWidget(count);
        line->addWidget(stepper);
        rowsLayout->addWidget(row);
        shown.append({ stepper, count });
    }
    rowsLayout->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"tableViewData"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(scroll, 1);
    showCounts();
}

void KsSetPrintDataCountViewController::clean()
{
    KsBaseViewController::clean();
    didChangedPrintListBlock = {};
    viewController = nullptr;
}

void KsSetPrintDataCountViewController::showCounts()
{
    for (qsizetype index = 0; index < shown.size() && index < counts.size(); ++index) {
        QSignalBlocker quiet(shown[index].stepper);
        shown[index].stepper->setValue(counts[index]);
        QPushButton *button = shown[index].count;
        button->setText(QString::number(counts[index]));
        button->setAccessibleName(text(u"打印份数"_s) + u' ' + QString::number(counts[index]));
    }
}

void KsSetPrintDataCountViewController::changePrintCount(int index, int count)
{
    if (index < 0 || index >= counts.size())
        return;
    const int value = std::clamp(count, 1, Ks::maxPrintCount);
    if (index == 0)
        counts.fill(value);
    else
        counts[index] = value;
    showCounts();
}

void KsSetPrintDataCountViewController::editPrintCount(int index)
{
    if (index < 0 || index >= counts.size())
        return;
    QPointer<KsSetPrintDataCountViewController> screen(this);
    showAlertViewWithTitle(text(u"打印份数"_s), text(u"输入打印份数，最少1份，最多%d份"_s).replace(u"%d"_s, u"9999"_s),
        QString::number(counts[index]), text(u"请输入打印份数"_s), QxKeyboardType::NumberPad, text(u"取消"_s),
        text(u"确定"_s), [screen, index](const QString &entered) {
            if (screen)
                screen->changePrintCount(index, Ks::clampedEntry(entered, Ks::maxPrintCount));
        });
}

void KsSetPrintDataCountViewController::selectData()
{
    QList<int> rows;
    for (qsizetype index = 1; index < selectedRows.size(); ++index)
        rows.append(selectedRows[index].number);
    const Ks::PrintRows result = Ks::printListFromCounts(rows, counts.mid(1));
    if (didChangedPrintListBlock)
        std::exchange(didChangedPrintListBlock, {})(result.printList, result.sameCount);
    // Back to the screen that opened the picker, closing both data-row screens.
    QPointer<QxNavigationController> stack = navigationController();
    QPointer<QxBaseViewController> target = viewController;
    if (!stack)
        return;
    QMetaObject::invokeMethod(
        stack,
        [stack, target] {
            while (stack && target && stack->viewControllers().size() > 1 && stack->viewControllers().last() != target)
                stack->popViewController();
        },
        Qt::QueuedConnection);
}
