/*
 * Builds a bottom sheet with a title bar and, below it, one or two lists or a date field. The
 * public constructors first delegate to the one that builds card and buttons, then store their
 * completion, add their controls and set the focus order. OK and a double click on a row lead to
 * selectRow(), which reads the choice, closes the sheet and runs the matching completion. Cancel
 * goes to the base class and runs none of them.
 */
#include "base/ui/QxPickerSheet.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxTheme.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int barHeight = 52;
constexpr int wheelRowHeight = 30;

// Rows as high as a wheel's, whatever the font.
class WheelRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        // 30 is a minimum: a hint of 22 becomes 30, while one of 36 from a large font stays 36.
        return { hint.width(), std::max(hint.height(), wheelRowHeight) };
    }
};

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// What each date mode shows; a countdown is hours and minutes.
const struct
{
    QxPickerSheet::DateMode mode;
    QLatin1StringView format;
} dateFormats[] = {
    { QxPickerSheet::DateMode::Time, "HH:mm"_L1 },
    { QxPickerSheet::DateMode::Date, "yyyy-MM-dd"_L1 },
    { QxPickerSheet::DateMode::DateAndTime, "yyyy-MM-dd  HH:mm"_L1 },
    { QxPickerSheet::DateMode::CountDownTimer, "HH:mm"_L1 },
};

} // namespace

// The label and both buttons are created without a parent; adding them to the title bar's layout
// makes them its children.
QxPickerSheet::QxPickerSheet(const QString &title)
    : QxSheet(Placement::Bottom)
    , titleLabel(new QLabel(title))
    , cancelButton(new QPushButton(text(u"取消"_s)))
    , okButton(new QPushButton(text(u"确定"_s)))
{
    setObjectName(u"pickerView"_s);
    setAccessibleName(title.isEmpty() ? objectName() : title);
    card = new QFrame(this);
    card->setObjectName(u"qxSheetCard"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    body = new QVBoxLayout(card);
    body->setContentsMargins(0, 0, 0, QxTheme::spacing);
    body->setSpacing(0);

    auto *bar = new QWidget(card);
    bar->setObjectName(u"pickerTitleView"_s);
    bar->setFixedHeight(barHeight);
    auto *line = new QHBoxLayout(bar);
    line->setContentsMargins(QxTheme::margin - 4, 6, QxTheme::margin - 4, 6);
    cancelButton->setObjectName(u"pickerCancelButton"_s);
    cancelButton->setAccessibleName(cancelButton->text());
    cancelButton->setProperty("qxRole", u"plain"_s);
    okButton->setObjectName(u"pickerOkButton"_s);
    okButton->setAccessibleName(okButton->text());
    okButton->setProperty("qxRole", u"primary"_s);
    for (QPushButton *button : { cancelButton, okButton }) {
        // With this off, a focused button does not take Enter as a click, which leaves the key to
        // the sheet.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(64);
    }
    titleLabel->setObjectName(u"pickerTitle"_s);
    // A title that contains markup is shown as it is written.
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setAlignment(Qt::AlignCenter);
    // The label's own width is ignored, so a long title cannot widen the bar or push the buttons
    // out; it gets what they leave.
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleLabel->setFont(QxTheme::titleFont());
    line->addWidget(cancelButton);
    line->addWidget(titleLabel, 1);
    line->addWidget(okButton);
    body->addWidget(bar);
    auto *rule = new QFrame(card);
    rule->setObjectName(u"qxRowSeparator"_s);
    body->addWidget(rule);
    connect(cancelButton, &QPushButton::clicked, this, &QxSheet::cancel);
    connect(okButton, &QPushButton::clicked, this, &QxPickerSheet::selectRow);
}

QxPickerSheet::QxPickerSheet(const QStringList &items, int row, const QString &title, RowCompletion completion)
    : QxPickerSheet(title)
{
    rowCompletion = std::move(completion);
    addColumn(items, row, 0);
    // Only possible after addColumn(), which fills columns.
    setFocusOrder({ columns[0], cancelButton, okButton });
}

QxPickerSheet::QxPickerSheet(const QStringList &items1, int row1, const QStringList &items2, int row2,
    const QString &title, RowsCompletion completion)
    : QxPickerSheet(title)
{
    rowsCompletion = std::move(completion);
    addColumn(items1, row1, 0);
    addColumn(items2, row2, 1);
    setFocusOrder({ columns[0], columns[1], cancelButton, okButton });
}

QxPickerSheet::QxPickerSheet(DateMode mode, const QDateTime &date, DateCompletion completion)
    : QxPickerSheet(QString())
{
    dateCompletion = std::move(completion);
    addDatePicker(mode, date.isValid() ? date : QxClock::now());
    setFocusOrder({ dateField, cancelButton, okButton });
}

QListView *QxPickerSheet::addColumn(const QStringList &items, int row, int index)
{
    // The first column creates the shared row, and the second joins it at equal width.
    if (!wheels) {
        wheels = new QHBoxLayout;
        wheels->setContentsMargins(QxTheme::spacing, QxTheme::spacing, QxTheme::spacing, 0);
        wheels->setSpacing(QxTheme::spacing);
        body->addLayout(wheels, 1);
    }
    auto *list = new QListView(card);
    list->setObjectName(u"pickerColumn%1"_s.arg(index));
    list->setAccessibleName(titleLabel->text().isEmpty() ? list->objectName() : titleLabel->text());
    list->setModel(new QStringListModel(items, list));
    list->setItemDelegate(new WheelRows(list));
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling by pixels lets a row stand exactly in the middle instead of snapping to row edges.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setProperty("qxRole", u"picker"_s);
    list->setFrameShape(QFrame::NoFrame);
    // A row outside the list gives an invalid index, and nothing is preselected: row 5 of 3 items,
    // say, or any row of an empty list. The scrolling connection is made after this, so the first
    // selection does not scroll a list that has no size yet. It must also follow setModel(), which
    // creates the selection model.
    const QModelIndex chosen = list->model()->index(row, 0);
    if (chosen.isValid())
        list->setCurrentIndex(chosen);
    // The chosen row stands in the middle, where a wheel shows it.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list,
        [list](const QModelIndex &current) { list->scrollTo(current, QAbstractItemView::PositionAtCenter); });
    connect(list, &QListView::doubleClicked, this, &QxPickerSheet::selectRow);
    wheels->addWidget(list, 1);
    columns.append(list);
    return list;
}

void QxPickerSheet::addDatePicker(DateMode mode, const QDateTime &date)
{
    dateField = new QDateTimeEdit(date, card);
    dateField->setObjectName(u"datePickerView"_s);
    dateField->setAccessibleName(u"datePickerView"_s);
    // The format decides which sections can be edited. With hours and minutes only, the field
    // keeps the day it was given, and the result still carries it.
    for (const auto &entry : dateFormats) {
        if (entry.mode == mode)
            dateField->setDisplayFormat(entry.format);
    }
    dateField->setAlignment(Qt::AlignCenter);
    // Up and Down, the wheel or digits change the section under the cursor; the theme's field has no room
    // for arrows.
    dateField->setButtonSymbols(QAbstractSpinBox::NoButtons);
    dateField->setProperty("qxRole", u"picker"_s);
    QFont large = QxTheme::boldFont(6);
    dateField->setFont(large);
    dateField->setMinimumHeight(52);
    dateField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This stretch and the one after the field hold it at mid-height.
    body->addStretch(1);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(QxTheme::margin * 2, 0, QxTheme::margin * 2, 0);
    middle->addWidget(dateField);
    body->addLayout(middle);
    body->addStretch(1);
}

// Completions and choice are copied to locals and the members cleared before close(), so a second
// call, such as OK after a double click, finds nothing to run. The completion comes last, so one
// that shows another picker does so after this sheet has closed.
void QxPickerSheet::selectRow()
{
    const auto oneColumn = rowCompletion;
    const auto twoColumns = rowsCompletion;
    const auto date = dateCompletion;
    const int row1 = chosenRow(0);
    const int row2 = chosenRow(1);
    // chosenRow() gives 0 for an empty list too, so the counts tell "first row" from "no rows".
    const qsizetype count1 = columns.isEmpty() ? 0 : columns[0]->model()->rowCount();
    const qsizetype count2 = columns.size() < 2 ? 0 : columns[1]->model()->rowCount();
    const QDateTime chosen = dateField ? dateField->dateTime() : QDateTime();
    rowCompletion = nullptr;
    rowsCompletion = nullptr;
    dateCompletion = nullptr;
    close();
    // If a column is empty, the sheet has closed and no completion runs.
    if (columns.size() == 1 && count1 > 0 && oneColumn)
        oneColumn(row1);
    else if (columns.size() == 2 && count1 > 0 && count2 > 0 && twoColumns)
        twoColumns(row1, row2);
    else if (dateField && date)
        date(chosen);
}

void QxPickerSheet::accept()
{
    // Enter on Cancel cancels; everywhere else in the sheet it is OK.
    if (QApplication::focusWidget() == cancelButton)
        cancel();
    else
        selectRow();
}

QSize QxPickerSheet::sizeFor(const QSize &window) const
{
    // A window of 1000 by 800 gives 560 by 320, as 40 % of 800 is above 251. One of 400 by 260
    // gives 376 by 236: the 251 is cut so that 24 pixels of the window stay free.
    const int width = std::min(560, window.width() - 24);
    const int keyboard = std::max(251, int(window.height() * 0.4));
    return { width, std::min(keyboard, window.height() - 24) };
}

QListView *QxPickerSheet::column(int index) const
{
    // An index out of range gives nullptr, which callers use to find the end of the columns.
    return columns.value(index);
}

// nullptr in a sheet made of columns.
QDateTimeEdit *QxPickerSheet::datePicker() const
{
    return dateField;
}

QString QxPickerSheet::title() const
{
    return titleLabel->text();
}

int QxPickerSheet::chosenRow(int index) const
{
    const QListView *list = columns.value(index);
    const int row = list ? list->currentIndex().row() : -1;
    // A missing column or a list without a current row gives -1, which becomes 0; the result is
    // never negative.
    return std::max(0, row);
}
