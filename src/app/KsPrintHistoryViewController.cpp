/*
 * Shows the stored pages by day, prints one again, makes its label the current one and removes old
 * days. Row buttons, the Enter key and the context menu all end in the same two calls,
 * selectCurrentLabel and printLabelWithHistoryDate. A reprint first stores the picture and its
 * settings in the mark members and then opens the print panel from them, so that viewWillAppear
 * can open it again after another screen was on top. Other screens are reached through the
 * functions in KsAppRoutes, which may be unset and are tested before each call.
 */
#include "app/KsPrintHistoryViewController.h"

#include "app/KsAppRoutes.h"
#include "app/KsMainViewController.h"
#include "app/KsPrintHistoryEntry.h"
#include "app/KsPrintHistoryModel.h"
#include "app/KsPrintHistoryTableViewCell.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxNavigationItem.h"
#include "printer/facade/QxPrinterHelper.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QLoggingCategory>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcHistory, "kesto.history")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsPrintHistoryViewController::KsPrintHistoryViewController(QWidget *parent)
    : KsBaseViewController(parent)
    , m_tableViewHistory(new QListView(this))
    , m_model(new KsPrintHistoryModel(this))
    , m_emptyNote(new QLabel(this))
{
    setObjectName(u"printHistoryScreen"_s);
    m_tableViewHistory->setObjectName(u"tableViewHistory"_s);
    m_tableViewHistory->setAccessibleName(text(u"打印历史"_s));
    m_tableViewHistory->setModel(m_model);
    m_tableViewHistory->setUniformItemSizes(false);
    m_tableViewHistory->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableViewHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableViewHistory->setFrameShape(QFrame::NoFrame);
    m_tableViewHistory->setMouseTracking(true);
    m_tableViewHistory->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *cell = new KsPrintHistoryTableViewCell(m_tableViewHistory);
    m_tableViewHistory->setItemDelegate(cell);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableViewHistory);
    // A blank page would look broken: an empty history says what will appear here.
    m_emptyNote->setObjectName(u"historyEmptyNote"_s);
    m_emptyNote->setText(text(u"还没有打印记录。打印的每一页会按日期列在这里，可以再次打印。"_s));
    m_emptyNote->setAccessibleName(m_emptyNote->text());
    m_emptyNote->setProperty("qxRole", u"secondary"_s);
    m_emptyNote->setWordWrap(true);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_emptyNote->setMargin(24);
    m_emptyNote->hide();
    layout->addWidget(m_emptyNote, 1);
    // Every setDays resets the model, so this one connection keeps the note and the list
    // exclusive, also after clean. Headers count as rows, so a day folder without pages still
    // shows the list.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        const bool empty = m_model->rowCount() == 0;
        m_emptyNote->setVisible(empty);
        m_tableViewHistory->setVisible(!empty);
    });

    // Both lambdas read the file name from the index at once and pass plain strings on, so a later
    // reset of the model cannot affect a call already under way.
    const auto open = [this](const QModelIndex &index) {
        selectCurrentLabel(index.data(KsPrintHistoryModel::HistoryFileNameRole).toString());
    };
    const auto reprint = [this](const QModelIndex &index) {
        printLabelWithHistoryDate(index.data(KsPrintHistoryModel::HistoryDateRole).toString(),
            index.data(KsPrintHistoryModel::HistoryFileNameRole).toString());
    };
    connect(cell, &KsPrintHistoryTableViewCell::selectCurrentLabel, this, open);
    connect(cell, &KsPrintHistoryTableViewCell::printLabel, this, reprint);
    // Enter prints the chosen page again; the context menu offers both ways.
    connect(m_tableViewHistory, &QListView::activated, this, [reprint](const QModelIndex &index) {
        if (!index.data(KsPrintHistoryModel::IsHeaderRole).toBool())
            reprint(index);
    });
    const auto showMenu = [this, open, reprint](const QModelIndex &index, QPoint globalAt) {
        if (!index.isValid() || index.data(KsPrintHistoryModel::IsHeaderRole).toBool())
            return;
        // Shown without waiting for it, so that no event loop runs inside this one.
        auto *menu = new QMenu(m_tableViewHistory);
        // Nothing waits for the menu to close, so it has to delete itself; otherwise each opening
        // would leave one more menu under the list.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setObjectName(u"historyMenu"_s);
        // The list can be reloaded while the menu is open. A reset invalidates a persistent index,
        // and the actions then do nothing instead of reaching a different page.
        const QPersistentModelIndex row(index);
        menu->addAction(text(u"打开标签"_s), this,
                [open, row] {
                    if (row.isValid())
                        open(row);
                })
            ->setObjectName(u"historyOpenLabel"_s);
        menu->addAction(text(u"再次打印"_s), this,
                [reprint, row] {
                    if (row.isValid())
                        reprint(row);
                })
            ->setObjectName(u"historyPrintAgain"_s);
        menu->popup(globalAt);
    };
    connect(m_tableViewHistory, &QWidget::customContextMenuRequested, this, [this, showMenu](QPoint at) {
        showMenu(m_tableViewHistory->indexAt(at), m_tableViewHistory->viewport()->mapToGlobal(at));
    });
    // The menu key opens it on the focused row.
    auto *menuKey = new QAction(m_tableViewHistory);
    menuKey->setObjectName(u"historyMenuKey"_s);
    menuKey->setShortcut(QKeySequence(Qt::Key_Menu));
    // Limits the key to the moments when the list itself has the focus.
    menuKey->setShortcutContext(Qt::WidgetShortcut);
    connect(menuKey, &QAction::triggered, this, [this, showMenu] {
        // Without a current row the index is invalid, and showMenu returns before it uses the
        // position.
        const QModelIndex current = m_tableViewHistory->currentIndex();
        showMenu(
            current, m_tableViewHistory->viewport()->mapToGlobal(m_tableViewHistory->visualRect(current).center()));
    });
    m_tableViewHistory->addAction(menuKey);
}

KsPrintHistoryViewController::~KsPrintHistoryViewController() = default;

void KsPrintHistoryViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"打印历史"_s));
    auto *clean = new QAction(QxIcon::tintedIcon(u"history_Clean"_s), text(u"清理历史"_s), this);
    clean->setObjectName(u"cleanHistory"_s);
    clean->setToolTip(text(u"删除7天以前的打印记录"_s));
    connect(clean, &QAction::triggered, this, &KsPrintHistoryViewController::cleanHistory);
    navigationItem()->setRightBarButtonItem(clean);
    loadData();
}

void KsPrintHistoryViewController::viewWillAppear()
{
    // The answer is taken before the base class handles the appearance, and the panel opens only
    // after that. Without a picture from an earlier reprint there is nothing to show again.
    const bool reopen = shouldShowPrintLabelView();
    KsBaseViewController::viewWillAppear();
    if (reopen && !markImage.isNull())
        showPrintImage();
}

void KsPrintHistoryViewController::viewWillDisappear()
{
    KsBaseViewController::viewWillDisappear();
    const KsAppRoutes &routes = KsAppRoutes::shared();
    if (routes.dismissCreateLabel)
        routes.dismissCreateLabel();
    if (routes.dismissPrintLabel)
        routes.dismissPrintLabel();
}

void KsPrintHistoryViewController::clean()
{
    KsBaseViewController::clean();
    // Drops the rows and the cached previews. With markImage emptied as well, viewWillAppear has
    // no panel to reopen. The list stays empty until loadData runs again.
    m_model->setDays({});
    markImage = QImage();
}

void KsPrintHistoryViewController::loadData()
{
    m_model->setDays(KsPrintHistoryModel::readDays());
}

void KsPrintHistoryViewController::cleanHistory()
{
    // One moment serves the whole run, so all days are judged alike. The loop walks a list of
    // names read beforehand, which deleting folders does not disturb.
    const QDateTime now = QxClock::now();
    for (const QString &day : Qx::arrayWithDirePath(u"HistoryPerview"_s).value_or(QStringList())) {
        // A folder whose name is no date never counts as expired and stays.
        if (!KsPrintHistoryEntry::isExpiredDay(day, now))
            continue;
        // The previews go first, and the full pictures are touched only when that worked. The list
        // is built from the preview folders, so a day whose previews could not be removed stays
        // visible and is tried again at the next clean-up.
        if (!Qx::removeDire(u"HistoryPerview/"_s + day) || !Qx::removeDire(u"HistoryPrint/"_s + day))
            qCWarning(lcHistory).noquote() << u"删除打印历史失败："_s << day;
    }
    loadData();
}

void KsPrintHistoryViewController::printLabelWithHistoryDate(const QString &historyDate, const QString &historyFileName)
{
    const auto entry = KsPrintHistoryEntry::fromFileName(historyFileName);
    if (!entry)
        return;
    const KsAppRoutes &routes = KsAppRoutes::shared();
    // Without a printer the reprint ends here: the printer screen opens, if there is one to make,
    // and the page is not remembered, so the user has to ask for it again.
    if (!QxPrinterHelper::currentConnectingPrinter()) {
        if (QxBaseViewController *printers
            = routes.makeScreen ? routes.makeScreen(u"KsPrinterViewController"_s) : nullptr)
            pushViewController(printers);
        return;
    }
    // The printed picture lies under the same date and file name as the preview, but in
    // HistoryPrint. A file that is missing or cannot be decoded gives a null image.
    const QImage image(Qx::fullDocumentPath(u"HistoryPrint/"_s + historyDate + u'/' + historyFileName));
    if (image.isNull()) {
        QxProgress::showError(text(u"打印图片不存在！"_s));
        return;
    }
    // The five values are replaced together and only once the picture is loaded, so a failed
    // attempt leaves the previous set intact. The gap loses its fraction: 2.9 is sent as 2.
    markImage = image;
    markGapType = uint(entry->gapType);
    markGapLength = entry->wholeGapLength();
    markPrintDarkness = uint(entry->printDarkness);
    markPrintSpeed = uint(entry->printSpeed);
    showPrintImage();
}

void KsPrintHistoryViewController::showPrintImage()
{
    // Called from a fresh reprint and from viewWillAppear, so it relies on the mark members alone
    // and takes no arguments.
    const auto &show = KsAppRoutes::shared().showPrintImage;
    if (!show) {
        qCInfo(lcHistory) << "打印面板不可用";
        return;
    }
    show(this, markImage, markGapType, markGapLength, markPrintDarkness, markPrintSpeed);
}

void KsPrintHistoryViewController::selectCurrentLabel(const QString &historyFileName)
{
    const auto entry = KsPrintHistoryEntry::fromFileName(historyFileName);
    const auto &select = KsAppRoutes::shared().selectLabelWithFileName;
    // The field names a file of "Local": only a plain file name can.
    if (!entry || !select || !Qx::isPlainFileName(entry->labelFileName))
        return;
    // The callback may run after this screen has been destroyed; the guarded pointer is then null
    // and nothing is popped.
    QPointer<KsPrintHistoryViewController> self(this);
    select(entry->labelFileName, [self] {
        if (self)
            self->popToMainViewController();
    });
}

void KsPrintHistoryViewController::popToMainViewController()
{
    QxNavigationController *stack = navigationController();
    if (!stack)
        return;
    // The main screen is looked up before anything is popped. If it is not on the stack, the stack
    // stays as it is, since the loop below would otherwise have no screen to stop at.
    const QList<QxBaseViewController *> screens = stack->viewControllers();
    const auto main = std::find_if(screens.begin(), screens.end(),
        [](QxBaseViewController *screen) { return qobject_cast<KsMainViewController *>(screen); });
    if (main == screens.end())
        return;
    // Ends because each pop brings a lower screen to the top until the main one is reached; if
    // that is on top already, nothing is popped. This screen may be among those popped, so the
    // loop uses only local variables and no members.
    while (stack->topViewController() != *main)
        stack->popViewController();
}
