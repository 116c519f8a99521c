#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QxNavigationItem;

// The bar at the top of a page stack: the top screen's title in the middle, its left actions or the back
// button at the left, its right actions at the right. An action with the property "qxElidable" set keeps
// its whole text while the bar has room for it and the title, and is elided (full text as tool tip) only
// when the bar is too narrow. Owned by its QxNavigationController.
class QxNavigationBar : public QWidget
{
    Q_OBJECT

public:
    explicit QxNavigationBar(QWidget *parent = nullptr);

    // Shows the item; the back button stands at the left when the item has no left actions, does not hide
    // it, and the stack offers a way back.
    void setItem(QxNavigationItem *item, bool canGoBack);
    QxNavigationItem *item() const;
    QString title() const;
    // The bar's own back button (hidden when the item does not show it).
    QPushButton *backButton() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void backRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void layoutTitle();
    // Gives the elidable buttons their whole text, then elides them as far as both sides together must fit
    // the room.
    void fitElidableButtons(int room);
    QPushButton *buttonFor(QAction *action, QWidget *side);

    QPointer<QxNavigationItem> shownItem;
    bool backAllowed = false;
    QHBoxLayout *leftSide;
    QHBoxLayout *rightSide;
    QWidget *leftBox;
    QWidget *rightBox;
    QPushButton *back;
    QLabel *titleLabel;
};
