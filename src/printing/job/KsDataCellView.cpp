#include "printing/job/KsDataCellView.h"

#include "printing/job/DataRowDrawing.h"

#include <QPainter>

KsDataCellView::KsDataCellView(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void KsDataCellView::setCells(int number, const QStringList &cells)
{
    rowNumber = number;
    rowCells = cells;
    setAccessibleName(QString::number(number) + u' ' + cells.join(u' '));
    refreshView();
}

void KsDataCellView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().text().color());
    Ks::drawDataRow(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), rowNumber, rowCells);
}
