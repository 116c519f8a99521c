#include "library/screens/KsSelectLabelViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"
#include "document/label/KsLabel.h"
#include "library/screens/LabelListRules.h"
#include "library/services/KsLabelHelper.h"
#include "services/KsBaseHelper.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int templateIdRole = Qt::UserRole + 1;
constexpr int rowHeight = 64;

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
    rows = new QStandardItemModel(this);
    list->setObjectName(u"selectLabelList"_s);
    list->setAccessibleName(text(u"标签模板"_s));
    list->setModel(rows);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setIconSize(QSize(QxTheme::iconSize, QxTheme::iconSize));
    const auto tap = [this](const QModelIndex &index) { tapLabel(index.data(templateIdRole).toString()); };
    connect(list, &QTreeView::clicked, this, tap);
    connect(list, &QTreeView::activated, this, tap);
    emptyHint = new QLabel(this);
    emptyHint->setObjectName(u"selectLabelEmptyHint"_s);
    emptyHint->setAlignment(Qt::AlignCenter);
    emptyHint->setWordWrap(true);
    emptyHint->setProperty("qxRole", u"secondary"_s);
    contentLayout()->addWidget(emptyHint, 1);
    enableSearchViewController(
        list, text(u"搜索标签"_s), text(u"取消"_s), {}, KsBaseHelper::myHightColor(), Qt::white, 0, false);
    loadData();
}

void KsSelectLabelViewController::viewWillAppear()
{
    KsBaseTableViewController::viewWillAppear();
    if (navigationItem()->rightBarButtonItems().isEmpty()) {
        auto *done = new QAction(text(u"确定"_s), navigationItem());
        done->setObjectName(u"selectLabelDoneButton"_s);
        connect(done, &QAction::triggered, this, [this] { selectLabel(); });
        navigationItem()->setRightBarButtonItem(done);
    }
}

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

void KsSelectLabelViewController::loadData()
{
    const QString searchText = searchKeyWord();
    labels.clear();
    for (const KsLabelHelper::Label &label : KsLabelHelper::cloudLabels()) {
        if (matches(*label, searchText))
            labels.append(label);
    }
    showRows();
}

void KsSelectLabelViewController::showRows()
{
    if (!rows)
        return;
    rows->clear();
    for (const std::shared_ptr<KsLabel> &label : labels) {
        const bool chosen = selectedTemplateIds.contains(label->fileName());
        auto *item
            = new QStandardItem(chosen ? QxBaseTableViewCell::selectImage() : QxBaseTableViewCell::unselectImage(),
                Ks::labelRowText(label->labelName(), label->labelWidth(), label->labelHeight()));
        item->setData(label->fileName(), templateIdRole);
        item->setData(chosen, Qt::AccessibleDescriptionRole);
        item->setSizeHint(QSize(0, rowHeight));
        rows->appendRow(item);
    }
    // An empty list says why: nothing matches the search, or the account has no templates yet.
    const bool empty = labels.isEmpty();
    const QString hint = text(searchKeyWord().isEmpty() ? u"云目录中还没有标签模板，请先在标签详情中上传标签。"_s
                                                        : u"没有找到符合条件的标签"_s);
    emptyHint->setText(hint);
    emptyHint->setAccessibleName(hint);
    emptyHint->setVisible(empty);
    tableView()->setVisible(!empty);
}

void KsSelectLabelViewController::tapLabel(const QString &templateId)
{
    if (templateId.isEmpty())
        return;
    if (selectedTemplateIds.contains(templateId)) {
        selectedTemplateIds.removeAll(templateId);
    } else {
        while (maxSelectCount > 0 && selectedTemplateIds.size() >= maxSelectCount)
            selectedTemplateIds.removeLast();
        selectedTemplateIds.append(templateId);
    }
    showRows();
}

void KsSelectLabelViewController::selectLabel()
{
    // Called at most once: the block goes with the call.
    if (const SelectedHandler handler = std::exchange(didSelected, {}))
        handler(selectedTemplateIds);
    pop();
}
