#pragma once

#include <QStyledItemDelegate>

// How one row of the data-file list is drawn and pressed: the file kind's icon, the file's display name
// (shortened at its head, so the extension stays readable), "（使用中）" after the name of a file a label
// uses, a check mark for the edited label's own file, and a "预览" button that asks for the preview. Owned
// by the list's view.
class KsDataTableViewCell : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 48;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The icon's image name: the extension exactly as the name writes it; empty without one.
    static QString imageName(const QString &fileName);
    static QRect previewButtonRect(const QRect &row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    void preview(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
};
