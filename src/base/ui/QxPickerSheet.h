#pragma once

#include "base/ui/QxSheet.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

class QDateTimeEdit;
class QFrame;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QVBoxLayout;

// The bottom sheet of QxPicker: a bar with Cancel, a title and OK over one or two columns of texts (lists
// over a model, so that a column may be long) or a date and time field. OK, Enter or a double click hands
// the choice to the completion; Cancel, Esc or a click beside the sheet closes it without one. The sheet
// host owns it while it is shown.
class QxPickerSheet : public QxSheet
{
    Q_OBJECT

public:
    enum class DateMode { Time = 0, Date = 1, DateAndTime = 2, CountDownTimer = 3 };
    using RowCompletion = std::function<void(int row)>;
    using RowsCompletion = std::function<void(int row1, int row2)>;
    using DateCompletion = std::function<void(const QDateTime &date)>;

    QxPickerSheet(const QStringList &items, int row, const QString &title, RowCompletion completion);
    QxPickerSheet(const QStringList &items1, int row1, const QStringList &items2, int row2, const QString &title,
        RowsCompletion completion);
    QxPickerSheet(DateMode mode, const QDateTime &date, DateCompletion completion);

    // The OK action.
    void selectRow();
    void accept() override;
    QSize sizeFor(const QSize &window) const override;

    QListView *column(int index) const;
    QDateTimeEdit *datePicker() const;
    QString title() const;

private:
    explicit QxPickerSheet(const QString &title);
    QListView *addColumn(const QStringList &items, int row, int index);
    void addDatePicker(DateMode mode, const QDateTime &date);
    int chosenRow(int index) const;

    QFrame *card;
    QVBoxLayout *body;
    QHBoxLayout *wheels = nullptr;
    QLabel *titleLabel;
    QPushButton *cancelButton;
    QPushButton *okButton;
    QList<QListView *> columns;
    QDateTimeEdit *dateField = nullptr;
    RowCompletion rowCompletion;
    RowsCompletion rowsCompletion;
    DateCompletion dateCompletion;
};
