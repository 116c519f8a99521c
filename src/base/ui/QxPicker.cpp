/*
 * Turns each kind of request into a QxPickerSheet and gives it to the sheet host of the current
 * window. The overloads for texts reduce headers and values to a plain list and a row number, then
 * meet in present(). No state is kept here: dismiss() and selectRow() look up the sheet on show
 * each time.
 */
#include "base/ui/QxPicker.h"

#include "base/foundation/ListChildren.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxSheetHost.h"

#include <QListView>

namespace {

void present(QxPickerSheet *sheet)
{
    QxSheetHost *host = QxSheetHost::of(QxMainWindow::currentWindow());
    if (!host) {
        // Without a host nobody would take the sheet, so it is deleted here and its completion
        // never runs.
        delete sheet;
        return;
    }
    host->present(sheet);
    // The chosen row stands in the middle once the lists have their size.
    for (int i = 0; QListView *list = sheet->column(i); ++i)
        list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
}

} // namespace

void QxPicker::showWithItems(
    const QStringList &items, int defaultSelectRow, const QString &title, RowCompletion completion)
{
    present(new QxPickerSheet(items, defaultSelectRow, title, std::move(completion)));
}

void QxPicker::showWithItems(const QStringList &items, int defaultSelectRow, RowCompletion completion)
{
    showWithItems(items, defaultSelectRow, QString(), std::move(completion));
}

void QxPicker::showWithItems(const QStringList &items, const QString &headerValue, int defaultSelectRow,
    const QString &title, RowCompletion completion)
{
    showWithItems(QStringList { headerValue } + items, defaultSelectRow, title, std::move(completion));
}

void QxPicker::showWithItems(
    const QStringList &items, const QString &defaultSelectValue, const QString &title, RowCompletion completion)
{
    showWithItems(items, int(Qx::indexOnObject(items, defaultSelectValue)), title, std::move(completion));
}

void QxPicker::showWithItems(const QStringList &items, const QString &headerValue, const QString &defaultSelectValue,
    const QString &title, RowCompletion completion)
{
    // The header shifts the items by one: in a, b the value b has index 1 and becomes row 2.
    const int row = items.contains(defaultSelectValue) ? int(items.indexOf(defaultSelectValue)) + 1 : 0;
    showWithItems(items, headerValue, row, title, std::move(completion));
}

void QxPicker::showWithItems1(const QStringList &items1, int defaultSelectRow1, const QStringList &items2,
    int defaultSelectRow2, const QString &title, RowsCompletion completion)
{
    present(new QxPickerSheet(items1, defaultSelectRow1, items2, defaultSelectRow2, title, std::move(completion)));
}

void QxPicker::showDatePickerWithMode(DateMode mode, const QDateTime &defaultSelectDate, DateCompletion completion)
{
    present(new QxPickerSheet(mode, defaultSelectDate, std::move(completion)));
}

void QxPicker::dismiss()
{
    if (QxPickerSheet *picker = currentPicker())
        picker->cancel();
}

void QxPicker::selectRow()
{
    if (QxPickerSheet *picker = currentPicker())
        picker->selectRow();
}

QxPickerSheet *QxPicker::currentPicker()
{
    QxSheetHost *host = QxSheetHost::of(QxMainWindow::currentWindow());
    // Another kind of sheet gives nullptr as well, so dismiss() and selectRow() leave it alone.
    return host ? qobject_cast<QxPickerSheet *>(host->currentSheet()) : nullptr;
}
