#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The search bar at the head of a list screen: a search field, a cancel button shown while the search is
// active, and optional views below, each as wide as the header less the side inset. Owned by its list
// screen (QxBaseTableViewController), which answers its signals.
class QxSearchHeader : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 56;

    explicit QxSearchHeader(QWidget *parent = nullptr);

    QLineEdit *searchField() const;
    QPushButton *cancelButton() const;
    void setBackgroundColor(const QColor &color);
    // Lays the views out below the bar, inset at both sides and between one another.
    void setOtherViews(const QList<QWidget *> &views, double padding);
    // The bar's height plus each view's height and the inset after it.
    int headerHeight() const;
    bool isActive() const;
    // Ends the search: the text is cleared, the cancel button hidden and the field gives up the focus.
    void endSearch();

Q_SIGNALS:
    // The field took the focus (the search begins).
    void willPresent();
    void textChanged(const QString &text);
    void cancelClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *field;
    QPushButton *cancel;
    QVBoxLayout *extras;
    QList<QWidget *> others;
    double inset = 0;
    QColor background;
    bool active = false;
};
