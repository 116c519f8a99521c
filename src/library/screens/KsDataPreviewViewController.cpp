#include "library/screens/KsDataPreviewViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/spreadsheet/QxExcel.h"
#include "base/ui/QxNavigationItem.h"
#include "library/screens/KsDataFileModel.h"
#include "library/screens/KsDataSheetModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPreview, "kesto.data")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

QTableView *sheetView(QAbstractItemModel *model, int sheet, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(u"dataPreviewSheet%1"_s.arg(sheet));
    view->setModel(model);
    model->setParent(view);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setFrameShape(QFrame::NoFrame);
    view->horizontalHeader()->setDefaultSectionSize(120);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return view;
}

} // namespace

KsDataPreviewViewController::KsDataPreviewViewController(QWidget *parent)
    : KsBaseViewController(parent)
    , excel(new QxExcel(this))
    , tabs(new QTabWidget(this))
    , note(new QLabel(this))
{
    setObjectName(u"dataPreviewScreen"_s);
    tabs->setObjectName(u"dataPreviewTabs"_s);
    tabs->setDocumentMode(true);
    tabs->setTabPosition(QTabWidget::South);
    tabs->hide();
    note->setObjectName(u"dataPreviewNote"_s);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setMargin(24);
    note->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs, 1);
    layout->addWidget(note, 1);
}

KsDataPreviewViewController::~KsDataPreviewViewController() = default;

void KsDataPreviewViewController::setDataFilePath(const QString &path)
{
    filePath = path;
}

bool KsDataPreviewViewController::isLoading() const
{
    return excel->isLoading();
}

void KsDataPreviewViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"数据预览"_s));
    tabs->setAccessibleName(text(u"数据预览"_s));
    if (filePath.isEmpty())
        return;
    if (!KsDataFileModel::isDataFileName(filePath)) {
        showWorkbook(false);
        return;
    }
    QxProgress::showLoad(10);
    // No key: a preview reads the file as it is now and leaves nothing in the shared store.
    excel->loadExcelFromPath(filePath, QString(), [this](bool loaded) {
        QxProgress::dismiss();
        showWorkbook(loaded);
    });
}

void KsDataPreviewViewController::showWorkbook(bool loaded)
{
    const int sheets = loaded ? excel->sheetCount() : 0;
    if (sheets <= 0) {
        qCInfo(lcPreview).noquote() << u"数据文件无法预览："_s << filePath;
        note->setText(text(u"无法预览此文件"_s));
        note->setAccessibleName(note->text());
        note->show();
        return;
    }
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        QString name = excel->sheetNameWithSheetIndex(sheet);
        if (name.isEmpty())
            name = u"Sheet%1"_s.arg(sheet);
        tabs->addTab(sheetView(new KsDataSheetModel(excel->sheetDictionary(), sheet), sheet, tabs), name);
    }
    tabs->show();
}
