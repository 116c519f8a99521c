#pragma once

#include "library/screens/LabelListRules.h"

#include <QIcon>
#include <QStyledItemDelegate>

#include <array>
#include <functional>
#include <memory>

class KsLabel;
class QAbstractItemView;
class QxBaseViewController;

// How one row of a label list is drawn and pressed: the print orientation's image, the name with its size,
// up to four buttons (share, upload, delete, more) or, in a picker, the chosen mark, and the label's
// miniature below. Owned by its list view.
class KsLabelTableViewCell : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum class Button { Shared, Upload, Delete, More };
    static constexpr int buttonWidth = 42;
    static constexpr int titleHeight = 36;

    explicit KsLabelTableViewCell(QAbstractItemView *view);

    // The row height for a window of that height; the list of a shown user list uses two thirds of it.
    static int cellHeight(int windowHeight);
    // The images for print orientations 0, 90, 180 and 270, made once.
    static const QIcon &image0();
    static const QIcon &image90();
    static const QIcon &image180();
    static const QIcon &image270();
    // The image of an orientation, none for another value.
    static const QIcon *imageForOrientation(int orientation);

    // The buttons shown, right-aligned in the title line, in the order share, upload, delete, more.
    static QList<std::pair<Button, QRect>> buttonRects(const QRect &row, const Ks::RowButtons &buttons);
    // A button's name, as its tooltip and its entry in the row's context menu.
    static QString buttonTitle(Button button);
    static QRect previewRect(const QRect &row, QSize image);

    // The screen that the more button pushes for a label; the row hides the button while there is none.
    using DetailScreenMaker = std::function<QxBaseViewController *(const std::shared_ptr<KsLabel> &label)>;
    static void setDetailScreenMaker(DetailScreenMaker maker);
    static const DetailScreenMaker &detailScreenMaker();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Two thirds high rows, while the cloud tab's user list is shown.
    void setCompact(bool compact) { m_compact = compact; }

Q_SIGNALS:
    void buttonClicked(const QModelIndex &index, KsLabelTableViewCell::Button button);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    QAbstractItemView *view;
    bool m_compact = false;
};
