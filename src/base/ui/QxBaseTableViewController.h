#pragma once

#include "base/ui/QxBaseViewController.h"

#include <QColor>

class QTreeView;
class QVBoxLayout;
class QxGroupedListView;
class QxSearchHeader;

// The base of every screen that is a list: a QxBaseViewController whose content is a list, plain (a
// QTreeView over a model, for lists of any length) or grouped (QxGroupedListView, the cards that settings
// and property screens are built of), with an optional search header above it. The style is asked of
// enableGrouped() when the list is first needed. Its pop acts at once.
class QxBaseTableViewController : public QxBaseViewController
{
    Q_OBJECT

public:
    enum class TableStyle { Plain = 0, Grouped = 1 };

    explicit QxBaseTableViewController(QWidget *parent = nullptr);
    ~QxBaseTableViewController() override;

    // Hooks: grouped (NO by default) and separator lines between plain rows (YES by default).
    virtual bool enableGrouped() const;
    virtual bool enableSeparator() const;

    TableStyle tableStyle();
    // The plain list (nullptr in the grouped style) and the grouped one (nullptr in the plain style).
    QTreeView *tableView();
    QxGroupedListView *groupedView();
    // Whichever list the style has.
    QWidget *listView();
    // The column the screen's content is laid out in: search header, list; a screen may add below.
    QVBoxLayout *contentLayout() const;

    // Puts a search header above the list (the given view, when it is another one of the screen's): its
    // placeholder, the cancel button's title and colour, views below the bar inset by the padding at both
    // sides and between them, the header's colour. The dim flag is kept; the list is never dimmed.
    void enableSearchViewController(QWidget *tableView, const QString &placeholder, const QString &cancelTitle,
        const QList<QWidget *> &otherViews, const QColor &backgroundColor, const QColor &tintColor, double padding,
        bool dimsBackground);
    QxSearchHeader *searchController() const;
    QString searchKeyWord() const;
    QColor searchControllerTintColor() const;
    QString searchControllerCancelTitle() const;
    QString searchPlaceholder() const;
    bool dimsBackgroundDuringPresentation() const;

    // Search hooks: called with the trimmed text whenever it changes and is not empty; and on cancel.
    // Overrides call the base first, then filter or reload their rows.
    virtual void searchResultsUpdated(const QString &text);
    virtual void searchResultsCancelled();
    void updateSearchResultsForSearchController();
    void willPresentSearchController();
    void willDismissSearchController();
    void searchBarCancelButtonClicked();

    void pop() override;
    void viewDidLoad() override;
    void viewWillDisappear() override;

protected:
    void prepareTeardown() override;

private:
    void ensureList();

    QVBoxLayout *content;
    QTreeView *plainList = nullptr;
    QxGroupedListView *groupedList = nullptr;
    QxSearchHeader *search = nullptr;
    QString keyWord;
    QColor tintColor;
    QString cancelTitle;
    QString placeholder;
    bool dims = false;
    bool listMade = false;
};
