/*
 * Lists the account's cloud labels as pickable rows and hands the chosen template ids to the
 * opener. loadData() reads the labels, has a worker filter their names and sizes, and gives the
 * matches to the row model; showRows() then refreshes the marks and the empty hint. Taps change
 * selectedTemplateIds, which is kept apart from the rows, so a choice survives a search that hides
 * its label. Ids chosen beforehand should be set before the screen loads, since their setter does
 * not redraw the marks.
 */
#include "library/screens/KsSelectLabelViewController.h"

#include "base/foundation/Background.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"
#include "document/label/KsLabel.h"
#include "library/screens/KsLabelListModel.h"
#include "library/screens/KsLabelTableViewCell.h"
#include "library/screens/LabelListRules.h"
#include "library/services/KsLabelHelper.h"
#include "services/KsBaseHelper.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsSelectLabelViewController::KsSelectLabelViewController(QWidget *parent)
    : KsBaseTableViewController(parent)
{
    setObjectName(u"selectLabelScreen"_s);
}

KsSelectLabelViewController::~KsSelectLabelViewController() = default;

// The empty text is tested first because splitting it gives one empty word, not none, and by the
// rule below that word would hide nearly every label instead of showing them all.
bool KsSelectLabelViewController::matches(const KsLabel &label, const QString &searchText)
{
    // The same word rule as the labels screen's search, so an empty word between two spaces only finds a
    // label with a side below 1 mm.
    return searchText.isEmpty()
        || Ks::labelMatchesSearch(searchText.split(u' '), label.labelName(), label.labelWidth(), label.labelHeight());
}

void KsSelectLabelViewController::viewDidLoad()
{
    KsBaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"标签模板"_s));
    QTreeView *list = tableView();
    rows = new KsLabelListModel(this);
    rows->setOptions({ .mode = Ks::LabelListMode::Picker, .showAction = true, .showSign = false, .showMark = true });
    // Ids set by the opener before the screen loaded are marked from the first build on.
    rows->setMarkedFileNames(selectedTemplateIds);
    list->setObjectName(u"selectLabelList"_s);
    list->setAccessibleName(text(u"标签模板"_s));
    // The view does not take ownership of its model, so the screen is the model's parent.
    list->setModel(rows);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    // Lets the tree measure one row and use its height for the rest, so the delegate has to give
    // all rows the same height.
    list->setUniformRowHeights(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setItemDelegate(new KsLabelTableViewCell(list));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto tap = [this](const QModelIndex &index) {
        if (const KsLabelListModel::Label label = rows->labelAt(index.row()))
            tapLabel(label->fileName());
    };
    connect(list, &QTreeView::clicked, this, tap);
    connect(list, &QTreeView::activated, this, tap);
    emptyHint = new QLabel(this);
    emptyHint->setObjectName(u"selectLabelEmptyHint"_s);
    emptyHint->setAlignment(Qt::AlignCenter);
    emptyHint->setWordWrap(true);
    emptyHint->setProperty("qxRole", u"secondary"_s);
    // Shown once the first list is built, so that a list still being built never says it is empty.
    emptyHint->hide();
    contentLayout()->addWidget(emptyHint, 1);
    enableSearchViewController(
        list, text(u"搜索标签"_s), text(u"取消"_s), {}, KsBaseHelper::myHightColor(), Qt::white, 0, false);
    // Comes last because the result ends in showRows(), which needs both the model and the hint
    // label.
    loadData();
}

void KsSelectLabelViewController::viewWillAppear()
{
    KsBaseTableViewController::viewWillAppear();
    // This runs at each appearance, so the button is made only if the bar has none yet; otherwise
    // a return to the screen would build another.
    if (navigationItem()->rightBarButtonItems().isEmpty()) {
        auto *done = new QAction(text(u"确定"_s), navigationItem());
        done->setObjectName(u"selectLabelDoneButton"_s);
        connect(done, &QAction::triggered, this, [this] { selectLabel(); });
        navigationItem()->setRightBarButtonItem(done);
    }
}

// Dropping the block also releases whatever it captured; a later selectLabel() then just closes
// the screen.
void KsSelectLabelViewController::clean()
{
    KsBaseTableViewController::clean();
    didSelected = {};
}

void KsSelectLabelViewController::searchResultsUpdated(const QString &searchText)
{
    KsBaseTableViewController::searchResultsUpdated(searchText);
    loadData();
}

void KsSelectLabelViewController::searchResultsCancelled()
{
    KsBaseTableViewController::searchResultsCancelled();
    loadData();
}

// Returns a reference, so before viewDidLoad() has made the model it needs an empty list that
// outlives the call.
const QList<std::shared_ptr<KsLabel>> &KsSelectLabelViewController::shownLabels() const
{
    static const QList<std::shared_ptr<KsLabel>> none;
    return rows ? rows->labels() : none;
}

// The worker gets copies of the search text and of each label's name and size, so it never touches
// the label objects or the screen.
void KsSelectLabelViewController::loadData()
{
    QList<KsLabelHelper::Label> all = KsLabelHelper::cloudLabels();
    QList<Ks::LabelSearchFacts> facts;
    facts.reserve(all.size());
    for (const KsLabelHelper::Label &label : all)
        facts.append({ label->labelName(), label->labelWidth(), label->labelHeight() });
    // Each build remembers its own number. If build 3 finishes after build 4 has started, 3 no
    // longer equals generation and its result is dropped.
    const quint64 build = ++generation;
    Qx::runInBackground(
        this,
        [searchText = searchKeyWord(), facts = std::move(facts)] {
            return Ks::labelsMatchingSearch(searchText, facts);
        },
        [this, build, all = std::move(all)](const QList<qsizetype> &found) {
            if (build != generation || !rows)
                return;
            // The worker answers with positions in the list captured at the start, not in a
            // freshly read one, so they still fit if the cloud labels have changed meanwhile.
            QList<KsLabelHelper::Label> labels;
            labels.reserve(found.size());
            for (qsizetype at : found)
                labels.append(all[at]);
            rows->setLabels(std::move(labels));
            showRows();
        });
}

void KsSelectLabelViewController::showRows()
{
    if (!rows)
        return;
    rows->setMarkedFileNames(selectedTemplateIds);
    // An empty list says why: nothing matches the search, or the account has no templates yet.
    const bool empty = rows->rowCount() == 0;
    // The search text decides the reason: without one the cloud folder itself is empty, with one
    // nothing matched.
    const QString hint = text(searchKeyWord().isEmpty() ? u"云目录中还没有标签模板，请先在标签详情中上传标签。"_s
                                                        : u"没有找到符合条件的标签"_s);
    emptyHint->setText(hint);
    emptyHint->setAccessibleName(hint);
    emptyHint->setVisible(empty);
    tableView()->setVisible(!empty);
}

// Toggles one id. It works before the view is loaded too, as showRows() returns early without a
// model and viewDidLoad() passes the ids on later.
void KsSelectLabelViewController::tapLabel(const QString &templateId)
{
    if (templateId.isEmpty())
        return;
    if (selectedTemplateIds.contains(templateId)) {
        selectedTemplateIds.removeAll(templateId);
    } else {
        // Makes room by dropping the latest choices. With a maximum of 2 and a, b chosen, tapping
        // c leaves a, c. It is a loop because the preset ids are not checked against the maximum:
        // a, b, c with a maximum of 2 loses c and b before d is added.
        while (maxSelectCount > 0 && selectedTemplateIds.size() >= maxSelectCount)
            selectedTemplateIds.removeLast();
        selectedTemplateIds.append(templateId);
    }
    showRows();
}

// The handler gets the ids in the order they were chosen, possibly none, and runs before the
// screen is popped.
void KsSelectLabelViewController::selectLabel()
{
    // Called at most once: the block goes with the call.
    if (const SelectedHandler handler = std::exchange(didSelected, {}))
        handler(selectedTemplateIds);
    pop();
}
