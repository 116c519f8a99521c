/*
 * Searches the local and cloud labels together for the typed words and shows the matches in one
 * list. Each change of the field stores the text and calls loadData, which matches on a background
 * thread and fills the list when the result returns. Changes to either library repeat the search
 * with the stored text. A generation counter shared by all searches lets only the newest result
 * through.
 */
#include "library/screens/KsSearchLabelViewController.h"

#include "base/foundation/Background.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxSearchHeader.h"
#include "document/label/KsLabel.h"
#include "library/screens/KsLabelListView.h"
#include "library/screens/LabelListRules.h"
#include "library/services/KsLabelHelper.h"
#include "services/KsBaseHelper.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsSearchLabelViewController::KsSearchLabelViewController(QWidget *parent)
    : KsBaseViewController(parent)
    , m_search(new QxSearchHeader(this))
    , m_tableView(new KsLabelListView(&m_scrollOffset, this))
{
    setObjectName(u"searchLabelScreen"_s);
    m_tableView->setObjectName(u"tableViewSearchLabel"_s);
    m_tableView->setAccessibleName(text(u"搜索"_s));
    // Whoever opened the labels screen, found rows are the library's rows.
    m_tableView->labelModel()->setOptions({ .mode = Ks::LabelListMode::Library, .showAction = true, .showSign = true });
    m_tableView->setCanDelete([] { return false; });
    m_tableView->setEmptyText(text(u"输入标签名称或宽度、高度，以空格分隔"_s));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_search);
    layout->addWidget(m_tableView, 1);
    // Turns the callback into nothing if the list calls it once the screen is gone.
    QPointer<KsSearchLabelViewController> self(this);
    m_tableView->setDidOpenLabel([self] {
        if (self)
            self->pop();
    });
}

KsSearchLabelViewController::~KsSearchLabelViewController() = default;

void KsSearchLabelViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"搜索"_s));
    m_search->searchField()->setObjectName(u"searchField"_s);
    m_search->searchField()->setPlaceholderText(text(u"搜索标签"_s));
    m_search->searchField()->setAccessibleName(text(u"搜索标签"_s));
    m_search->cancelButton()->setText(text(u"取消"_s));
    m_search->setBackgroundColor(KsBaseHelper::myHightColor());
    connect(m_search, &QxSearchHeader::textChanged, this, [this](const QString &searchText) {
        // A cancel clears the field: the last result stays.
        if (searchText.isEmpty())
            return;
        // Kept apart from the field, so that the refresh notices can repeat the search even after
        // the field was cleared.
        m_searchText = searchText;
        loadData();
    });
    loadData();
}

void KsSearchLabelViewController::viewDidAppear()
{
    KsBaseViewController::viewDidAppear();
    m_search->searchField()->setFocus();
}

// The rows found may have been changed or deleted, so the same words are looked up again.
void KsSearchLabelViewController::handleRefreshLocalLabelNotification(const QVariant &)
{
    loadData();
}

void KsSearchLabelViewController::handleRefreshCloudLabelNotification(const QVariant &)
{
    loadData();
}

const QList<KsLabelListModel::Label> &KsSearchLabelViewController::labels() const
{
    return m_tableView->labelModel()->labels();
}

void KsSearchLabelViewController::loadData()
{
    if (m_searchText.isEmpty())
        return;
    // Local labels come first. The search answers with positions in this joined list, so its order
    // must not change before the result is used.
    QList<KsLabelListModel::Label> all = KsLabelHelper::localLabels();
    all.append(KsLabelHelper::cloudLabels());
    // The background thread gets copies of the name and size only and does not touch the label
    // objects.
    QList<Ks::LabelSearchFacts> facts;
    facts.reserve(all.size());
    for (const KsLabelListModel::Label &label : all)
        facts.append({ label->labelName(), label->labelWidth(), label->labelHeight() });
    // Typing "4" and then "40" starts searches 1 and 2; if 1 finishes last, its number no longer
    // matches and it is dropped. Clearing the field starts no search, so one still running may
    // show its result.
    const quint64 generation = ++m_generation;
    Qx::runInBackground(
        this,
        [searchText = m_searchText, facts = std::move(facts)] { return Ks::labelsMatchingSearch(searchText, facts); },
        [this, generation, all = std::move(all)](const QList<qsizetype> &found) {
            if (generation != m_generation)
                return;
            // The positions are looked up in the list captured at the start, so they fit even if
            // the library has changed meanwhile.
            QList<KsLabelListModel::Label> labels;
            for (qsizetype at : found)
                labels.append(all[at]);
            // Nothing found says so; before the first word the list says what to type.
            m_tableView->setEmptyText(text(u"没有找到符合条件的标签"_s));
            m_tableView->resetLabel(std::move(labels));
        });
}
