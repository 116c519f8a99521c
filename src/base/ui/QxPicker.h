#pragma once

#include "base/ui/QxPickerSheet.h"

#include <QDateTime>
#include <QStringList>

// The app's sheet for choosing a value: one column or two columns of texts, or a date, at the bottom of the
// window, as high as a keyboard (40 % of the window, at least 251). Asynchronous: each show
// returns at once, and the completion runs after the user pressed OK; Cancel runs nothing. A show replaces
// whatever sheet is up. No instances; GUI thread.
class QxPicker
{
public:
    using RowCompletion = QxPickerSheet::RowCompletion;
    using RowsCompletion = QxPickerSheet::RowsCompletion;
    using DateCompletion = QxPickerSheet::DateCompletion;
    using DateMode = QxPickerSheet::DateMode;

    // One column with the row selected; OK hands over the row chosen, and nothing when there are no rows.
    static void showWithItems(
        const QStringList &items, int defaultSelectRow, const QString &title, RowCompletion completion);
    static void showWithItems(const QStringList &items, int defaultSelectRow, RowCompletion completion);
    // The header as row 0 before the items; the rows, given and handed over, count it.
    static void showWithItems(const QStringList &items, const QString &headerValue, int defaultSelectRow,
        const QString &title, RowCompletion completion);
    // The row of the value, row 0 when the items lack it.
    static void showWithItems(
        const QStringList &items, const QString &defaultSelectValue, const QString &title, RowCompletion completion);
    // The header as row 0; the value's row counts it, and a value that the items lack selects the header.
    static void showWithItems(const QStringList &items, const QString &headerValue, const QString &defaultSelectValue,
        const QString &title, RowCompletion completion);
    // Two columns; OK hands over both rows, and nothing unless both columns have rows.
    static void showWithItems1(const QStringList &items1, int defaultSelectRow1, const QStringList &items2,
        int defaultSelectRow2, const QString &title, RowsCompletion completion);
    // A date, time or both; without a date it starts at the present moment.
    static void showDatePickerWithMode(DateMode mode, const QDateTime &defaultSelectDate, DateCompletion completion);

    // Closes the picker without a result (Cancel).
    static void dismiss();
    // The OK action of the picker shown.
    static void selectRow();
    // The picker shown, or nullptr.
    static QxPickerSheet *currentPicker();
};
