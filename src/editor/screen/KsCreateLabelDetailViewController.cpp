/*
 * Shows the settings of a label that is still being set up, as five rows in one section.
 * `loadData` creates the label and has to come before `loadFunctionData`, which reads `pending`
 * without a null check. An accepted edit changes `pending` and calls `loadFunctionData` to build
 * the rows anew from it; edits of size, direction or gap redraw the label in between. Once the new
 * rows exist, `fitRows` spreads them over the height of the page. Names are compared with the list
 * that `KsEditorRoutes` supplies.
 */
#include "editor/screen/KsCreateLabelDetailViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/KsCellFunction.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxGroupedListView.h"
#include "document/label/KsLabel.h"
#include "editor/panel/KsPanelRows.h"
#include "editor/screen/KsEditorRoutes.h"
#include "editor/screen/KsEditorRules.h"

#include <QLayout>
#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCreate, "kesto.editor.create")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Without a registered route the list is empty, and any name then counts as free.
QStringList localNames()
{
    if (const auto &names = KsEditorRoutes::shared().localLabelNames)
        return names();
    return {};
}

// The library's name check: a clash tells the user so.
bool hasLocalLabel(const QString &name)
{
    // The comparison is exact and case-sensitive, so "Box" and "box" are two names.
    if (!localNames().contains(name))
        return false;
    QxProgress::showMarkWithDismiss(text(u"已存在同名标签！"_s));
    return true;
}

} // namespace

KsCreateLabelDetailViewController::KsCreateLabelDetailViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"createLabelPage"_s);
}

KsCreateLabelDetailViewController::~KsCreateLabelDetailViewController()
{
    // Null as long as neither `loadData` nor `setLabel` has supplied a label.
    if (pending)
        pending->clean();
}

// The last fitted height serves for all rows, so rows built later start at that height and not at
// the minimum.
int KsCreateLabelDetailViewController::heightForRowAtIndexPath(int, int)
{
    return fittedRowHeight;
}

void KsCreateLabelDetailViewController::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so that `fitRows` measures after it has handled the new size.
    KsBaseDetailViewController::resizeEvent(event);
    fitRows();
}

// The rows grow or shrink together until the list fills the page without scrolling.
void KsCreateLabelDetailViewController::fitRows()
{
    QxGroupedListView *list = groupedView();
    QWidget *body = list ? list->widget() : nullptr;
    int count = 0;
    // Counts the rows by asking until there is no cell. Before the list has built its cells this
    // gives 0, and the fitting is left for a later call.
    while (cellAt(0, count))
        ++count;
    if (!body || count == 0)
        return;
    // Brings the layout up to date first; the size hints below could otherwise still describe the
    // rows before the last change.
    body->layout()->activate();
    int rowsHeight = 0;
    for (int row = 0; row < count; ++row)
        rowsHeight += std::max(cellAt(0, row)->sizeHint().height(), cellAt(0, row)->minimumHeight());
    // Negative when the list is taller than its viewport, and the rows then shrink. Five rows of
    // 44 make 220; with a viewport of 400 and a body hint of 240 the spare is 160, and (220 + 160)
    // / 5 gives 76. With a viewport of 200 the result would be 36, so the minimum of 44 applies
    // and the list scrolls.
    const int spare = list->viewport()->height() - body->sizeHint().height();
    const int fitted = std::max(minimumRowHeight, (rowsHeight + spare) / count);
    // A repeated call without a change in size ends here and does not touch the cells again.
    if (fitted == fittedRowHeight)
        return;
    fittedRowHeight = fitted;
    for (int row = 0; row < count; ++row)
        if (QxBaseTableViewCell *cell = cellAt(0, row))
            cell->setMinimumHeight(fittedRowHeight);
}

QString KsCreateLabelDetailViewController::checkLabelName(const QString &name)
{
    // Read once, so that the candidates are all tested against the same list.
    const QStringList names = localNames();
    return KsEditorRules::uniqueLabelName(
        name, [&names](const QString &candidate) { return names.contains(candidate); });
}

void KsCreateLabelDetailViewController::loadData()
{
    // The label being replaced is cleaned before the page lets go of it.
    if (pending)
        pending->clean();
    pending = std::make_shared<KsLabel>(checkLabelName(text(u"新建标签_1"_s)), 40, 30, 2, 0);
    loadFunctionData();
}

void KsCreateLabelDetailViewController::loadFunctionData()
{
    // The row callbacks stay with the rows and may run late, so they hold a guarded pointer and
    // test it.
    QPointer<KsCreateLabelDetailViewController> self(this);
    const auto format = [](double value) { return KsPanelRows::millimetres(value); };
    // Turns degrees into a segment position, the reverse of `index * 90` in the callback below:
    // 270 selects position 3.
    const int orientation = pending->printOrientation() / 90;
    QList<std::shared_ptr<KsCellFunction>> rows {
        KsCellFunction::functionWithTitleValueEditCell(text(u"标签名称"_s), pending->labelName(),
            [self] {
                if (self)
                    self->editLabelName();
            }),
        KsCellFunction::functionWithTitleValueEditCell(text(u"标签宽度"_s), format(pending->labelWidth()),
            [self] {
                if (self)
                    self->editLabelWidth();
            }),
        KsCellFunction::functionWithTitleValueEditCell(text(u"标签高度"_s), format(pending->labelHeight()),
            [self] {
                if (self)
                    self->editLabelHeight();
            }),
        KsCellFunction::functionWithTitleSegmentCell(text(u"打印方向"_s), { u"0°"_s, u"90°"_s, u"180°"_s, u"270°"_s },
            orientation,
            [self](int index) {
                if (!self)
                    return;
                self->pending->setPrintOrientation(index * 90);
                self->pending->reloadDraw({});
                self->loadFunctionData();
            }),
        KsCellFunction::functionWithTitleSegmentCell(text(u"纸张间隔"_s),
            { text(u"连续纸"_s), text(u"定位孔"_s), text(u"间隙纸"_s), text(u"黑标纸"_s) }, int(pending->gapType()),
            [self](int index) {
                if (!self)
                    return;
                // The position is stored as the gap type itself, so the order of the four titles
                // is part of the meaning and must not be changed alone.
                self->pending->setGapType(uint(index));
                self->pending->reloadDraw({});
                self->loadFunctionData();
            }),
    };
    // The rows go into a single tree without a title. `fitRows` looks at section 0 only and relies
    // on this.
    treeFunctions = QList<KsFunctionTree> { KsFunctionTree::treeWithRoot(QVariant(), rows) };
    reloadData();
    // After the rebuild that reloadData() queued, so that the new rows are there to be fitted.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->fitRows();
        },
        Qt::QueuedConnection);
}

void KsCreateLabelDetailViewController::editLabelName()
{
    QPointer<KsCreateLabelDetailViewController> self(this);
    showAlertViewWithTitle(text(u"标签名称"_s), text(u"标签名称不能为空"_s), QString(), text(u"请输入标签名称"_s),
        QxKeyboardType::Default, text(u"取消"_s), text(u"确定"_s), [self](const QString &typed) {
            if (!self)
                return;
            // An empty name is refused with a message, and the label keeps its old one.
            if (typed.isEmpty()) {
                QxProgress::showMarkWithDismiss(text(u"标签名称不能为空！"_s));
                return;
            }
            QxProgress::showLoad(10);
            // On a clash `hasLocalLabel` has just put up its own message, so the function returns
            // without the `dismiss()` that ends the loading display on the free path.
            if (hasLocalLabel(typed))
                return;
            QxProgress::dismiss();
            self->pending->setLabelName(typed);
            self->loadFunctionData();
        });
}

void KsCreateLabelDetailViewController::editLabelWidth()
{
    editSide(true);
}

void KsCreateLabelDetailViewController::editLabelHeight()
{
    editSide(false);
}

void KsCreateLabelDetailViewController::editSide(bool width)
{
    const QString title = text(width ? u"标签宽度"_s : u"标签高度"_s);
    // The 1 and 300 are only the text of the message. The limit itself is applied by
    // `KsEditorRules::paperSide`, so the two have to be changed together.
    const QString message = KsPanelRows::formatted(text(u"范围：%.f～%.f，单位：毫米"_s), 1, 300);
    QPointer<KsCreateLabelDetailViewController> self(this);
    showAlertViewWithTitle(title, message, QString(), text(width ? u"请输入标签宽度"_s : u"请输入标签高度"_s),
        QxKeyboardType::DecimalPad, text(u"取消"_s), text(u"确定"_s), [self, width](const QString &typed) {
            if (!self)
                return;
            // A value out of range is not refused: the user sees a message and the label takes the
            // clamped value.
            const KsEditorRules::PaperSide side = KsEditorRules::paperSide(typed);
            if (side.clamped)
                QxProgress::showMarkWithDismiss(text(width ? u"宽度超出限定"_s : u"高度超出限定"_s));
            // The pending label is no part of the open label's history: set it plainly.
            if (width)
                self->pending->setLabelWidth(side.value);
            else
                self->pending->setLabelHeight(side.value);
            qCDebug(lcCreate) << "pending label side" << width << side.value;
            self->pending->reloadDraw({});
            self->loadFunctionData();
        });
}
