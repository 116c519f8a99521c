#include "library/screens/KsDataViewController.h"

#include "base/foundation/Background.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxNavigationItem.h"
#include "document/label/KsLabel.h"
#include "library/screens/KsDataFileModel.h"
#include "library/screens/KsDataPreviewViewController.h"
#include "library/screens/KsDataTableViewCell.h"
#include "library/services/KsLabelHelper.h"

#include <QAction>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcData, "kesto.data")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

const QString dataFolder = u"Data"_s;

// Runs on a worker: the folder is made when missing, and its spreadsheets are kept in listing order.
QStringList listDataFiles()
{
    if (!Qx::createDire(dataFolder))
        qCWarning(lcData) << "数据文件目录创建失败";
    QStringList files;
    for (const QString &name : Qx::arrayWithDirePath(dataFolder).value_or(QStringList())) {
        if (KsDataFileModel::isDataFileName(name))
            files.append(name);
    }
    return files;
}

} // namespace

KsDataViewController::KsDataViewController(QWidget *parent)
    : KsBaseTableViewController(parent)
    , model(new KsDataFileModel(this))
    , emptyNote(new QLabel(this))
{
    setObjectName(u"dataFileScreen"_s);
    emptyNote->setObjectName(u"dataFileEmptyNote"_s);
    emptyNote->setWordWrap(true);
    emptyNote->setAlignment(Qt::AlignCenter);
    emptyNote->setMargin(24);
    emptyNote->hide();
}

KsDataViewController::~KsDataViewController() = default;

void KsDataViewController::didSelectedDataFileHandler(ChoiceHandler handler)
{
    didSelectedDataFileBlock = std::move(handler);
}

void KsDataViewController::setCurrentDataFile(const QString &fileName)
{
    dataFile = fileName;
    usingDataFiles.clear();
    if (!fileName.isEmpty())
        usingDataFiles.insert(fileName);
    for (const auto &labels : { KsLabelHelper::localLabels(), KsLabelHelper::cloudLabels() }) {
        for (const KsLabelHelper::Label &label : labels) {
            if (label && !label->dataFile().isEmpty())
                usingDataFiles.insert(label->dataFile());
        }
    }
    model->setCurrentFile(dataFile);
    model->setUsingFiles(usingDataFiles);
}

void KsDataViewController::viewDidLoad()
{
    KsBaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"数据文件列表"_s));
    QTreeView *list = tableView();
    list->setObjectName(u"dataFileList"_s);
    list->setAccessibleName(text(u"数据文件列表"_s));
    list->setModel(model);
    auto *cell = new KsDataTableViewCell(list);
    list->setItemDelegate(cell);
    list->setMouseTracking(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        cell, &KsDataTableViewCell::preview, this, [this](const QModelIndex &index) { previewDataFile(index.row()); });
    connect(
        list, &QAbstractItemView::activated, this, [this](const QModelIndex &index) { selectDataFile(index.row()); });
    connect(list, &QWidget::customContextMenuRequested, this, &KsDataViewController::showRowMenu);

    // Keys on the focused row: Delete deletes, Space previews; Enter chooses (activated).
    const auto addKey
        = [this, list](const QString &name, const QKeySequence &key, void (KsDataViewController::*act)(int)) {
              auto *action = new QAction(this);
              action->setObjectName(name);
              action->setShortcut(key);
              action->setShortcutContext(Qt::WidgetShortcut);
              connect(action, &QAction::triggered, this, [this, list, act] {
                  if (list->currentIndex().isValid())
                      (this->*act)(list->currentIndex().row());
              });
              list->addAction(action);
          };
    addKey(u"deleteDataFileKey"_s, QKeySequence::Delete, &KsDataViewController::deleteDataFile);
    addKey(u"previewDataFileKey"_s, QKeySequence(Qt::Key_Space), &KsDataViewController::previewDataFile);

    emptyNote->setText(text(u"还没有数据文件。把 xls、xlsx 或 csv 文件拖到窗口上，或按 Ctrl+O 打开。"_s));
    emptyNote->setAccessibleName(emptyNote->text());
    contentLayout()->addWidget(emptyNote, 1);
    connect(model, &QAbstractItemModel::modelReset, this, &KsDataViewController::updateEmptyNote);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &KsDataViewController::updateEmptyNote);
    loadData();
}

void KsDataViewController::clean()
{
    KsBaseTableViewController::clean();
    didSelectedDataFileBlock = nullptr;
    usingDataFiles.clear();
    model->setDataFiles({});
}

void KsDataViewController::handleDidRevicedExcelNotification(const QVariant &object)
{
    KsBaseTableViewController::handleDidRevicedExcelNotification(object);
    loadData();
}

void KsDataViewController::loadData()
{
    loading = true;
    Qx::runInBackground(this, &listDataFiles, [this](const QStringList &files) {
        loading = false;
        model->setDataFiles(files);
    });
}

QStringList KsDataViewController::dataFiles() const
{
    return model->dataFiles();
}

QString KsDataViewController::fileAt(int row) const
{
    const QStringList files = model->dataFiles();
    return row >= 0 && row < files.size() ? files.at(row) : QString();
}

void KsDataViewController::selectDataFile(int row)
{
    const QString fileName = fileAt(row);
    if (fileName.isEmpty())
        return;
    tableView()->clearSelection();
    if (didSelectedDataFileBlock) {
        // Dropped before the call: the handler is used once, whatever it does.
        const ChoiceHandler handler = std::exchange(didSelectedDataFileBlock, nullptr);
        handler(fileName);
    }
    pop();
}

void KsDataViewController::deleteDataFile(int row)
{
    const QString fileName = fileAt(row);
    if (fileName.isEmpty())
        return;
    if (usingDataFiles.contains(fileName)) {
        QxProgress::showMarkWithDismiss(text(u"该文件正在使用中！"_s));
        return;
    }
    QPointer<KsDataViewController> self(this);
    showAlertViewWithTitle(text(u"删除数据文件"_s), text(u"请确认是否删除？此操作不可恢复！"_s), text(u"取消"_s), {},
        text(u"确定"_s), [self, fileName] {
            if (self)
                self->removeConfirmed(fileName);
        });
}

void KsDataViewController::removeConfirmed(const QString &fileName)
{
    QxProgress::showLoad();
    if (!Qx::removeFile(dataFolder + u'/' + fileName)) {
        qCWarning(lcData).noquote() << u"删除数据文件失败："_s << fileName;
        QxProgress::showMarkWithDismiss(text(u"删除数据文件失败！"_s));
        return;
    }
    usingDataFiles.remove(fileName);
    model->removeDataFile(fileName);
    QxProgress::showMarkWithDismiss(text(u"删除数据文件成功！"_s));
}

void KsDataViewController::previewDataFile(int row)
{
    const QString fileName = fileAt(row);
    if (fileName.isEmpty())
        return;
    auto *preview = new KsDataPreviewViewController;
    preview->setDataFilePath(Qx::fullDocumentPath(dataFolder + u'/' + fileName));
    pushViewController(preview);
}

// The row's menu: preview and delete, for the pointer.
void KsDataViewController::showRowMenu(const QPoint &at)
{
    const QModelIndex index = tableView()->indexAt(at);
    if (!index.isValid())
        return;
    // The menu outlives a reload of the list only with its row gone.
    const QPersistentModelIndex row(index);
    auto *menu = new QMenu(this);
    menu->setObjectName(u"dataFileMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(text(u"预览"_s), this,
            [this, row] {
                if (row.isValid())
                    previewDataFile(row.row());
            })
        ->setObjectName(u"previewDataFile"_s);
    menu->addAction(text(u"删除"_s), this,
            [this, row] {
                if (row.isValid())
                    deleteDataFile(row.row());
            })
        ->setObjectName(u"deleteDataFile"_s);
    menu->popup(tableView()->viewport()->mapToGlobal(at));
}

void KsDataViewController::updateEmptyNote()
{
    const bool empty = model->rowCount() == 0;
    emptyNote->setVisible(empty);
    tableView()->setVisible(!empty);
}
