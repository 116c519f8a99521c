/*
 * Lists the local label files in a KsLabelListView and keeps the chosen order and the scroll
 * position in one static record, so that a screen made later starts where the last one ended.
 * Lifecycle hooks, notifications and the sort picker all lead to resetLabel, which queues a
 * rebuild of the rows from KsLabelHelper's list, sorted as the record says. The rescan of the
 * files goes through loadData, which holds it back until the event filter has seen the list's
 * first paint.
 */
#include "library/screens/KsLabelLocalViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxPicker.h"
#include "document/label/KsLabel.h"
#include "library/screens/KsLabelListView.h"
#include "library/services/KsLabelHelper.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// What the tab remembers for the whole run.
struct LocalTabState
{
    int scrollOffset = 0;
    // Empty until a sort is picked; the labels then keep the library's order and isAsc has no
    // effect.
    QString sortKey;
    bool isAsc = false;
    int sortRow1 = 0;
    int sortRow2 = 0;
};

LocalTabState &state()
{
    static LocalTabState shared;
    return shared;
}

QVariant sortValue(const KsLabel &label, const QString &key)
{
    if (key == u"labelIndex"_s)
        return label.labelIndex();
    if (key == u"labelName"_s)
        return label.labelName();
    if (key == u"labelWidth"_s)
        return label.labelWidth();
    if (key == u"labelHeight"_s)
        return label.labelHeight();
    if (key == u"printOrientation"_s)
        return label.printOrientation();
    return {};
}

} // namespace

// The list gets the address of the static scroll offset, which stays valid after this screen is
// deleted.
KsLabelLocalViewController::KsLabelLocalViewController(QWidget *parent)
    : KsBaseViewController(parent)
    , m_tableView(new KsLabelListView(&state().scrollOffset, this))
{
    setObjectName(u"labelLocalScreen"_s);
    m_tableView->setObjectName(u"tableViewLocalLabel"_s);
    m_tableView->setAccessibleName(text(u"本地目录"_s));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    m_tableView->viewport()->installEventFilter(this);
    m_tableView->setEmptyText(
        text(u"本地目录中还没有标签。\n在主界面新建标签并保存，或把标签文件拖到窗口上、按 Ctrl+O 打开。"_s));
    // The mode is asked for at each call, since the owning screen sets it only after construction.
    m_tableView->setCanDelete([this] { return mode() == quint64(Ks::LabelListMode::Library); });
}

KsLabelLocalViewController::~KsLabelLocalViewController() = default;

const QList<std::pair<QString, QString>> &KsLabelLocalViewController::sortKeys()
{
    static const QList<std::pair<QString, QString>> keys {
        { u"最常用标签"_s, u"labelIndex"_s },
        { u"标签名称"_s, u"labelName"_s },
        { u"标签宽度"_s, u"labelWidth"_s },
        { u"标签高度"_s, u"labelHeight"_s },
        { u"打印方向"_s, u"printOrientation"_s },
    };
    return keys;
}

QList<KsLabelListModel::Label> KsLabelLocalViewController::sortedLabels(
    QList<KsLabelListModel::Label> labels, const QString &key, bool isAsc)
{
    if (key.isEmpty())
        return labels;
    // Descending tests for Greater instead of reversing an ascending result, so equal labels keep
    // their order: widths 40 (a), 30, 40 (b) become 40 (a), 40 (b), 30. Values that cannot be
    // compared fail both tests and count as equal.
    std::stable_sort(labels.begin(), labels.end(), [&key, isAsc](const auto &a, const auto &b) {
        const QVariant x = sortValue(*a, key);
        const QVariant y = sortValue(*b, key);
        const QPartialOrdering order = QVariant::compare(x, y);
        return isAsc ? order == QPartialOrdering::Less : order == QPartialOrdering::Greater;
    });
    return labels;
}

void KsLabelLocalViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    resetLabel();
    loadData();
}

void KsLabelLocalViewController::networkDidChanged()
{
    KsBaseViewController::networkDidChanged();
    resetLabel();
}

void KsLabelLocalViewController::handleLoginNotification(const QVariant &)
{
    resetLabel();
}

void KsLabelLocalViewController::handleLogoutNotification(const QVariant &)
{
    resetLabel();
}

void KsLabelLocalViewController::handleRefreshLocalLabelNotification(const QVariant &)
{
    resetLabel();
}

void KsLabelLocalViewController::sortLabel()
{
    QStringList keys;
    for (const auto &[title, key] : sortKeys())
        keys.append(text(title));
    QPointer<KsLabelLocalViewController> self(this);
    QxPicker::showWithItems1(keys, state().sortRow1, { text(u"升序"_s), text(u"降序"_s) }, state().sortRow2,
        text(u"排序条件"_s), [self](int row1, int row2) {
            // The choice is stored even if the screen is gone by now, so the next one opens with
            // it; only the refresh needs the screen.
            LocalTabState &shared = state();
            shared.sortRow1 = row1;
            shared.sortRow2 = row2;
            // Row 2 gives labelWidth. A row outside the table gives an empty key, which
            // sortedLabels takes as no sorting.
            shared.sortKey = sortKeys().value(row1).second;
            shared.isAsc = row2 == 0;
            if (self)
                self->resetLabel();
        });
}

void KsLabelLocalViewController::loadData()
{
    // The library's lists belong to the GUI thread, and a rescan reads every file: it waits until the list
    // has painted, so that the screen opens with the labels already known.
    if (!m_painted) {
        m_rescanAfterPaint = true;
        return;
    }
    QMetaObject::invokeMethod(
        this, [] { KsLabelHelper::reloadLocalLabelFiles(); }, Qt::QueuedConnection);
}

bool KsLabelLocalViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tableView->viewport() && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // The filter sees the paint event before the viewport handles it, so nothing is drawn yet.
        // That is why loadData queues the rescan instead of running it at once.
        if (std::exchange(m_rescanAfterPaint, false))
            loadData();
    }
    return KsBaseViewController::eventFilter(watched, event);
}

void KsLabelLocalViewController::resetLabel()
{
    QPointer<KsLabelLocalViewController> self(this);
    // Mode, labels and sort choice are read when the queued call runs, so changes made after the
    // request still count.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            self->m_tableView->labelModel()->setOptions(
                { .mode = Ks::LabelListMode(self->mode()), .showAction = true, .showSign = false });
            self->m_tableView->resetLabel(sortedLabels(KsLabelHelper::localLabels(), state().sortKey, state().isAsc));
        },
        Qt::QueuedConnection);
}
