#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Draws the copies screen's rows as data-row strips and gives the rows in sight their count controls: the
// count, a button that asks for a number, and a stepper. The controls are the view's persistent editors, made
// and dropped as rows come into and go out of sight; they write nothing back themselves but call the
// screen's handlers. Owned by the copies screen's list.
class KsDataCountDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 48;
    static constexpr int controlsWidth = 140;
    using StepHandler = std::function<void(int row, int count)>;
    using EditHandler = std::function<void(int row)>;

    KsDataCountDelegate(StepHandler stepped, EditHandler edit, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // The controls are ordinary buttons: keys and focus changes go to them and the screen, not to an edit.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    StepHandler steppedHandler;
    EditHandler editHandler;
};
