/*
 * Makes a screen's one list when it is first needed and, on request, a search header above it. The
 * list accessors go through ensureList(), which asks enableGrouped() once and puts either a plain
 * tree view or a grouped view into the content column. Text typed into the header reaches
 * searchResultsUpdated() as the key word, and Cancel clears that word before it ends the search.
 * Subclasses join in by overriding the virtual methods.
 */
#include "base/ui/QxBaseTableViewController.h"

#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxSearchHeader.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The search is made after the list it searches, so Tab would leave the field for whatever came after it (the
// bar's Back); an order set at once does not outlive pushing the screen. Each time the search shows, Tab from
// its field and Cancel is set to go on to the list.
class TabOnToList : public QObject
{
public:
    TabOnToList(QxSearchHeader *header, QWidget *list)
        : QObject(header)
        , header(header)
        , list(list)
    {
        // The name is how enableSearchViewController() finds this object when it has to be
        // replaced.
        setObjectName(u"searchTabOrder"_s);
        header->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == header && event->type() == QEvent::Show && list)
            QWidget::setTabOrder(header->cancelButton(), list);
        // The header still handles the event itself.
        return false;
    }

private:
    // A plain pointer is enough for the header, which owns this object; the list can go first, so
    // it is tracked.
    QxSearchHeader *header;
    QPointer<QWidget> list;
};

} // namespace

QxBaseTableViewController::QxBaseTableViewController(QWidget *parent)
    : QxBaseViewController(parent)
    , content(new QVBoxLayout(this))
{
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
}

QxBaseTableViewController::~QxBaseTableViewController() = default;

bool QxBaseTableViewController::enableGrouped() const
{
    return false;
}

bool QxBaseTableViewController::enableSeparator() const
{
    return true;
}

QxBaseTableViewController::TableStyle QxBaseTableViewController::tableStyle()
{
    ensureList();
    return groupedList ? TableStyle::Grouped : TableStyle::Plain;
}

QTreeView *QxBaseTableViewController::tableView()
{
    ensureList();
    return plainList;
}

QxGroupedListView *QxBaseTableViewController::groupedView()
{
    ensureList();
    return groupedList;
}

QWidget *QxBaseTableViewController::listView()
{
    ensureList();
    return groupedList ? static_cast<QWidget *>(groupedList) : plainList;
}

QVBoxLayout *QxBaseTableViewController::contentLayout() const
{
    return content;
}

// enableGrouped() is virtual, and a call from the constructor would not reach a subclass's
// override, so the list waits until it is asked for. The answer is taken once; a later change of
// it has no effect.
void QxBaseTableViewController::ensureList()
{
    if (listMade)
        return;
    listMade = true;
    if (enableGrouped()) {
        groupedList = new QxGroupedListView(this);
        content->addWidget(groupedList, 1);
        return;
    }
    plainList = new QTreeView(this);
    plainList->setObjectName(u"tableView"_s);
    plainList->setAccessibleName(u"tableView"_s);
    plainList->setRootIsDecorated(false);
    plainList->setHeaderHidden(true);
    // The view measures one row and takes its height for the others, which keeps long lists quick.
    // It requires that the rows are equally high.
    plainList->setUniformRowHeights(true);
    plainList->setFrameShape(QFrame::NoFrame);
    plainList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    plainList->header()->setStretchLastSection(true);
    content->addWidget(plainList, 1);
}

void QxBaseTableViewController::enableSearchViewController(QWidget *view, const QString &newPlaceholder,
    const QString &newCancelTitle, const QList<QWidget *> &otherViews, const QColor &backgroundColor,
    const QColor &newTintColor, double padding, bool dimsBackground)
{
    tintColor = newTintColor;
    cancelTitle = newCancelTitle;
    placeholder = newPlaceholder;
    dims = dimsBackground;
    // The header and its three connections are made once, so that a later call does not have each
    // signal handled twice.
    if (!search) {
        search = new QxSearchHeader(this);
        connect(search, &QxSearchHeader::textChanged, this,
            &QxBaseTableViewController::updateSearchResultsForSearchController);
        connect(search, &QxSearchHeader::willPresent, this, &QxBaseTableViewController::willPresentSearchController);
        connect(search, &QxSearchHeader::cancelClicked, this, &QxBaseTableViewController::searchBarCancelButtonClicked);
    }
    search->setBackgroundColor(backgroundColor);
    search->searchField()->setPlaceholderText(placeholder);
    search->searchField()->setAccessibleName(placeholder);
    search->setOtherViews(otherViews, padding);
    // Above the given view when it stands in a column of this screen, else at the top of the screen.
    QWidget *below = view ? view : listView();
    // Only a box layout can take the header at an index. When the header is first placed, a view
    // at index 2 of its column gets the header at 2 and moves to 3. If the view's parent has
    // another kind of layout, or its layout does not hold the view directly, the header goes to
    // the top of the screen's own column.
    auto *box = below && below->parentWidget() ? qobject_cast<QBoxLayout *>(below->parentWidget()->layout()) : nullptr;
    const int at = box ? box->indexOf(below) : -1;
    if (box && at >= 0)
        box->insertWidget(at, search);
    else
        content->insertWidget(0, search);
    // The filter of an earlier call still points to the former list, so it goes before a new one
    // is made. On the first call there is none, and deleting nullptr does nothing.
    delete search->findChild<QObject *>(u"searchTabOrder"_s, Qt::FindDirectChildrenOnly);
    if (below)
        new TabOnToList(search, below);
}

QxSearchHeader *QxBaseTableViewController::searchController() const
{
    return search;
}

QString QxBaseTableViewController::searchKeyWord() const
{
    return keyWord;
}

QColor QxBaseTableViewController::searchControllerTintColor() const
{
    return tintColor;
}

QString QxBaseTableViewController::searchControllerCancelTitle() const
{
    return cancelTitle;
}

QString QxBaseTableViewController::searchPlaceholder() const
{
    return placeholder;
}

bool QxBaseTableViewController::dimsBackgroundDuringPresentation() const
{
    return dims;
}

void QxBaseTableViewController::searchResultsUpdated(const QString &text)
{
    keyWord = text;
}

void QxBaseTableViewController::searchResultsCancelled()
{
    keyWord = QString();
}

// Blank text goes no further, so emptying the field leaves the last key word in force. For
// example, " ab " is passed on as "ab" and a lone space not at all.
void QxBaseTableViewController::updateSearchResultsForSearchController()
{
    if (!search)
        return;
    const QString text = search->searchField()->text().trimmed();
    if (!text.isEmpty())
        searchResultsUpdated(text);
}

// Needs the search header, which it uses without a check; the header's own signal leads here.
void QxBaseTableViewController::willPresentSearchController()
{
    QPushButton *cancel = search->cancelButton();
    cancel->setText(cancelTitle);
    cancel->setAccessibleName(cancelTitle);
    // An invalid tint clears the style sheet, so the button takes its normal colour again. Pure
    // red gives "color: #ff0000;"; an alpha value is not carried over.
    cancel->setStyleSheet(tintColor.isValid() ? u"color: %1;"_s.arg(tintColor.name()) : QString());
    cancel->show();
    if (!keyWord.isEmpty())
        search->searchField()->setText(keyWord);
}

void QxBaseTableViewController::willDismissSearchController()
{
    search->cancelButton()->hide();
    // A key word still in force stands in for the placeholder, so the field keeps telling what was
    // searched for.
    search->searchField()->setPlaceholderText(keyWord.isEmpty() ? placeholder : keyWord);
}

// The key word is cleared first, because willDismissSearchController() reads it and would
// otherwise show the dropped search as the placeholder.
void QxBaseTableViewController::searchBarCancelButtonClicked()
{
    searchResultsCancelled();
    search->endSearch();
    willDismissSearchController();
}

// Calls the stack directly, where the base class queues the call. The completion block is dropped
// first, so a later finishCompletion() does nothing.
void QxBaseTableViewController::pop()
{
    didFinishedCompletionHandler({});
    if (QxNavigationController *controller = navigationController())
        controller->popOrDismiss();
}

void QxBaseTableViewController::viewDidLoad()
{
    QxBaseViewController::viewDidLoad();
    ensureList();
    if (plainList)
        plainList->setProperty("qxSeparator", enableSeparator());
}

// Only the placeholder is put back; the key word stays and fills the field when the search is next
// presented.
void QxBaseTableViewController::viewWillDisappear()
{
    QxBaseViewController::viewWillDisappear();
    if (search) {
        search->searchField()->clearFocus();
        search->searchField()->setPlaceholderText(placeholder);
    }
}

// teardown() calls this before clean(), so the view has let go of its model by the time a subclass
// cleans up.
void QxBaseTableViewController::prepareTeardown()
{
    if (plainList)
        plainList->setModel(nullptr);
}
