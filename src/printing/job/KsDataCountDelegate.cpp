#include "printing/job/KsDataCountDelegate.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxStepper.h"
#include "printing/job/DataRowDrawing.h"
#include "printing/job/KsDataCountModel.h"
#include "printing/job/PrintPages.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsDataCountDelegate::KsDataCountDelegate(StepHandler stepped, EditHandler edit, QObject *parent)
    : QStyledItemDelegate(parent)
    , steppedHandler(std::move(stepped))
    , editHandler(std::move(edit))
{ }

void KsDataCountDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(option.palette.text().color());
    const QRectF strip = QRectF(option.rect.adjusted(4, 2, -controlsWidth - 4, -2)).adjusted(0.5, 0.5, -0.5, -0.5);
    Ks::drawDataRow(*painter, strip, index.data(KsDataCountModel::NumberRole).toInt(),
        index.data(KsDataCountModel::CellsRole).toStringList());
    painter->restore();
}

QSize KsDataCountDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // As wide as the list: the strip divides whatever width it gets among the columns.
    return { 1, rowHeight };
}

QWidget *KsDataCountDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int row = index.row();
    auto *controls = new QWidget(parent);
    controls->setObjectName(u"printDataCountRow%1"_s.arg(row));
    auto *count = new QPushButton(controls);
    count->setObjectName(u"labelPrintCount%1"_s.arg(row));
    count->setFlat(true);
    count->setMinimumWidth(48);
    auto *stepper = new QxStepper(controls);
    stepper->setNames(u"stepperPrintCount%1"_s.arg(row), text(u"打印份数"_s));
    stepper->setMinimumValue(1);
    stepper->setMaximumValue(Ks::maxPrintCount);
    stepper->setStepValue(1);
    connect(stepper, &QxStepper::valueChanged, controls, [this, row](double value) {
        if (steppedHandler)
            steppedHandler(row, int(value));
    });
    connect(count, &QPushButton::clicked, controls, [this, row] {
        if (editHandler)
            editHandler(row);
    });
    auto *line = new QHBoxLayout(controls);
    line->setContentsMargins(0, 2, 4, 2);
    line->addStretch(1);
    line->addWidget(count);
    line->addWidget(stepper);
    return controls;
}

void KsDataCountDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int copies = index.data(KsDataCountModel::CountRole).toInt();
    if (auto *stepper = editor->findChild<QxStepper *>())
        stepper->setValue(copies);
    if (auto *count = editor->findChild<QPushButton *>(u"labelPrintCount%1"_s.arg(index.row()))) {
        count->setText(QString::number(copies));
        count->setAccessibleName(text(u"打印份数"_s) + u' ' + QString::number(copies));
    }
}

void KsDataCountDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{ }

void KsDataCountDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    QRect area = option.rect;
    area.setLeft(area.right() - controlsWidth);
    editor->setGeometry(area);
}

bool KsDataCountDelegate::eventFilter(QObject *, QEvent *)
{
    return false;
}
