#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// How one row of the print history is drawn and pressed: a day's header, or a printed page with its preview,
// its five lines of information and two buttons, one that makes its label the current one again and one that
// prints the stored page again. Owned by the history screen's list.
class KsPrintHistoryTableViewCell : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int headerHeight = 36;
    // The column right of the preview that holds the text and the buttons.
    static constexpr int sideWidth = 164;

    explicit KsPrintHistoryTableViewCell(QAbstractItemView *view);

    // The height of a page's row for a window of that height.
    static int rowHeight(int windowHeight);
    // Where the picture of the given size goes in a row, its aspect kept.
    static QRect previewRect(const QRect &row, QSize image);
    static QRect infoRect(const QRect &row);
    static QRect selectButtonRect(const QRect &row);
    static QRect printButtonRect(const QRect &row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    void selectCurrentLabel(const QModelIndex &index);
    void printLabel(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    void paintHeader(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintButton(QPainter *painter, const QRect &rect, const QString &title, bool enabled) const;

    QAbstractItemView *view;
};
