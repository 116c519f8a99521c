#pragma once

#include <QStringList>
#include <QWidget>

// One data row drawn as a strip of bordered cells (see Ks::drawDataRow). Owned by its row of the copies screen.
class KsDataCellView : public QWidget
{
    Q_OBJECT

public:
    explicit KsDataCellView(QWidget *parent = nullptr);

    void setCells(int number, const QStringList &cells);
    void refreshView() { update(); }

    QSize sizeHint() const override { return { 200, 44 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int rowNumber = 0;
    QStringList rowCells;
};
