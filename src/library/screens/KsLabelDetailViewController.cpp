/*
 * Builds a table screen for one label from a preview, a facts text, a row of action buttons and,
 * for some accounts, rows that assign the label to printer models. viewDidLoad calls loadData,
 * which reads the label's file into shownLabel and goes on to loadFunctionData; that fills
 * functions and ends in loadGroups, which reloads the table. The cells are built from shownLabel,
 * infoText and functions, so these are set before the reload. The list's label is held weakly and
 * locked anew at each use, so code that finds it gone does without it.
 */
#include "library/screens/KsLabelDetailViewController.h"

#include "base/foundation/AppNotifications.h"
#include "base/foundation/DateFormat.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/StringFloat.h"
#include "base/ui/KsFunctionTableViewCell.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxNavigationItem.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "library/screens/KsActionFunction.h"
#include "library/screens/KsLabelActionCollectionViewCell.h"
#include "library/screens/KsPrinterModelViewController.h"
#include "library/services/KsLoginHelper.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/job/KsPrintLabelHelper.h"
#include "printing/printers/KsPrinterViewController.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// The values are also positions in treeFunctions, which loadGroups fills in this order.
// FavorSection comes last because it is the one that can be absent, and the other three keep their
// positions without it.
enum Section { PreviewSection = 0, InfoSection = 1, ActionSection = 2, FavorSection = 3 };

constexpr int infoRowHeight = 114;
constexpr int actionRowHeight = 64;
constexpr int favorRowHeight = 48;
constexpr double previewMargin = 4;

// The Chinese strings passed in here are lookup keys of the KsCommon table, not finished text, so
// rewording one at a call changes which entry is looked up.
QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// The text keys of the print rotations and paper kinds; other values show nothing.
QString orientationText(int orientation)
{
    // The match is exact: 90 finds its key, while 45 or -90 finds none and gives an empty text.
    static const QHash<int, QString> keys { { 0, u"不旋转"_s }, { 90, u"顺时针旋转90度"_s },
        { 180, u"顺时针旋转180度"_s }, { 270, u"逆时针旋转90度"_s } };
    const auto found = keys.constFind(orientation);
    return found == keys.cend() ? QString() : text(*found);
}

QString gapText(uint gapType)
{
    // A gap type is the position of its key, so the order of this list matters: 2 picks the third
    // key, and 4 is past the end and gives an empty text.
    static const QStringList keys { u"连续纸"_s, u"定位孔"_s, u"间隙纸"_s, u"黑标纸"_s };
    return gapType < uint(keys.size()) ? text(keys[int(gapType)]) : QString();
}

// Accounts that keep and send cloud labels of their own: the company, a manager and a user.
bool isCloudAccountType(qint64 type)
{
    return type >= 1 && type <= 3;
}

// Wraps a widget as a whole table cell. The cell itself takes no taps, which leaves the mouse to
// the content, and the content joins the cell's layout and so lives as long as the cell.
QxBaseTableViewCell *widgetCell(QWidget *content)
{
    auto *cell = new QxBaseTableViewCell(QxBaseTableViewCell::Layout::Custom);
    cell->setTappable(false);
    cell->contentLayout()->addWidget(content);
    return cell;
}

} // namespace

KsLabelDetailViewController::KsLabelDetailViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"labelDetailScreen"_s);
}

KsLabelDetailViewController::~KsLabelDetailViewController() = default;

// Without a screen or a label nothing is made or pushed, and the result is null. A returned
// pointer is for looking only, since the page stack owns the screen.
KsLabelDetailViewController *KsLabelDetailViewController::pushForLabel(
    QxBaseViewController *screen, const KsLabelHelper::Label &label)
{
    if (!screen || !label)
        return nullptr;
    auto *detail = new KsLabelDetailViewController;
    // The label goes in before the push, because viewDidLoad reads it and nothing reloads the
    // screen when it is set later.
    detail->setLabel(label);
    screen->pushViewController(detail);
    return detail;
}

void KsLabelDetailViewController::setLabel(const KsLabelHelper::Label &label)
{
    // Kept as a weak pointer, so an open detail screen does not keep a label alive that the list
    // has dropped.
    listLabel = label;
}

std::function<void()> &KsLabelDetailViewController::dismissCreateLabel()
{
    // One handler serves all detail screens. A static inside the function exists from the first
    // call on, so the handler can be set before any screen is made; until then it is empty and has
    // to be tested before it is called.
    static std::function<void()> dismiss;
    return dismiss;
}

void KsLabelDetailViewController::setDismissCreateLabelHandler(std::function<void()> dismiss)
{
    dismissCreateLabel() = std::move(dismiss);
}

void KsLabelDetailViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"标签详情"_s));
    // The models decide whether the assignment rows show, so a change of them rebuilds the
    // sections without reading the label's file again. The handler holds a bare this, which is why
    // clean takes it off again.
    addNotificationCenter(QString(kRefreshPrinterModelNotification), [this](const QVariant &) { loadGroups(); });
    loadData();
}

void KsLabelDetailViewController::viewWillAppear()
{
    KsBaseDetailViewController::viewWillAppear();
    // The print panel left for the printer or data-row screen and comes back with this screen.
    if (shouldShowPrintLabelView() && shownLabel)
        KsPrintLabelHelper::showInViewController(this, shownLabel.get(), true);
}

void KsLabelDetailViewController::viewWillDisappear()
{
    KsBaseDetailViewController::viewWillDisappear();
    // The first pair of parentheses fetches the stored handler and the second pair calls it;
    // calling an empty std::function would throw.
    if (dismissCreateLabel())
        dismissCreateLabel()();
    // The panel was given a bare pointer to shownLabel, so it does not stay open once this screen
    // leaves. viewWillAppear brings it back when it is still wanted.
    KsPrintLabelHelper::dismiss();
}

void KsLabelDetailViewController::clean()
{
    KsBaseDetailViewController::clean();
    removeNotificationCenter(QString(kRefreshPrinterModelNotification));
    functions.clear();
}

// Joins five captioned lines. An unknown rotation, gap type or date leaves its caption with
// nothing after it, so the text keeps five lines and fits the fixed height of the info row.
QString KsLabelDetailViewController::labelInfo(const KsLabel &label, const QDateTime &modified)
{
    const QString size = Qx::stringWithFloat(label.labelWidth()) + u" mm"_s + u" x "_s
        + Qx::stringWithFloat(label.labelHeight()) + u" mm"_s;
    const QString date
        = modified.isValid() ? Qx::stringValueWithFormat(modified, Qx::DateFormatIndex::Minute) : QString();
    return QStringList { text(u"标签名称："_s) + label.labelName(), text(u"标签大小："_s) + size,
        text(u"打印方向："_s) + orientationText(label.printOrientation()),
        text(u"纸张间隔："_s) + gapText(label.gapType()), text(u"修改时间："_s) + date }
        .join(u"\n"_s);
}

void KsLabelDetailViewController::loadData()
{
    // When the list has already dropped the label, the facts and the copy are left as they were,
    // and the actions and sections are still built below.
    const KsLabelHelper::Label label = listLabel.lock();
    if (label) {
        const QFileInfo file(Qx::fullDocumentPath(label->labelPath()));
        // A missing file is passed on as an invalid date, which labelInfo shows as an empty one.
        infoText = labelInfo(*label, file.exists() ? file.lastModified() : QDateTime());
        // This is an object of its own, separate from the list's label, so loading data into it
        // for the preview leaves the list's label as it is.
        shownLabel = KsLabel::initWithPath(label->labelPath());
    }
    if (shownLabel) {
        // The callback can find the screen closed or the preview cell not built yet, so it checks
        // both. A cell built afterwards takes shownLabel by itself in cellForRowAtIndexPath. The
        // captured shared pointer keeps the copy alive until the callback is gone.
        QPointer<KsLabelDetailViewController> screen(this);
        const std::shared_ptr<KsLabel> shown = shownLabel;
        shownLabel->loadExcel([screen, shown] {
            if (screen && screen->labelEditor)
                screen->labelEditor->setLabel(shown, previewMargin);
        });
    }
    loadFunctionData();
}

// Rebuilds the five actions. Whether upload, print and delete are on offer is worked out once,
// during this call, so a later login or logout shows only after another call.
void KsLabelDetailViewController::loadFunctionData()
{
    const KsLabelHelper::Label label = listLabel.lock();
    const bool cloudAccount = KsLoginHelper::hasLogined() && isCloudAccountType(KsConfigHelper::loginType());
    QPointer<KsLabelDetailViewController> screen(this);
    const std::weak_ptr<KsLabel> weakLabel = listLabel;
    // Turns an action on a screen and a label into a plain callback that does nothing once either
    // is gone. The locked pointer is held while the action runs, so the label stays valid even if
    // the action takes it out of the list.
    const auto withLabel
        = [screen, weakLabel](std::function<void(KsLabelDetailViewController *, KsLabelHelper::Label)> act) {
              return [screen, weakLabel, act = std::move(act)] {
                  if (const KsLabelHelper::Label alive = weakLabel.lock(); screen && alive)
                      act(screen, alive);
              };
          };
    // The order is fixed: actionRow gives the cells their object names by position, so an action
    // added or moved here needs the same change in its list of names.
    functions = {
        KsActionFunction::functionWithName(text(u"编辑"_s), u"edit"_s, true,
            withLabel([](KsLabelDetailViewController *detail, const KsLabelHelper::Label &alive) {
                // The outer check covers only the moment of the press. The callback of selectLabel
                // may come later, when the screen is already closed, so it needs a guard of its
                // own.
                QPointer<KsLabelDetailViewController> open(detail);
                KsLabelHelper::selectLabel(alive, true, [open] {
                    if (open)
                        open->popToLabelViewController();
                });
            })),
        // A label whose file cannot be read has nothing to print.
        KsActionFunction::functionWithName(text(u"打印"_s), u"print2"_s, shownLabel != nullptr,
            withLabel([](KsLabelDetailViewController *detail, const KsLabelHelper::Label &) {
                // Without a connected printer the press leads to the printer screen instead of the
                // print panel. The panel gets the copy read from the file, not the list's label.
                if (QxPrinterHelper::currentConnectingPrinter())
                    KsPrintLabelHelper::showInViewController(detail, detail->shownLabel.get(), true);
                else
                    detail->pushViewController(new KsPrinterViewController);
            })),
        KsActionFunction::functionWithName(text(u"上传"_s), u"upload"_s, cloudAccount,
            withLabel([](KsLabelDetailViewController *, const KsLabelHelper::Label &alive) {
                KsLabelHelper::uploadLabel(alive);
            })),
        KsActionFunction::functionWithName(text(u"分享"_s), u"shared"_s, true,
            withLabel([](KsLabelDetailViewController *, const KsLabelHelper::Label &alive) {
                KsLabelHelper::sharedLabel(alive);
            })),
        KsActionFunction::functionWithName(text(u"删除"_s), u"trash"_s, label && canDelete(*label),
            withLabel([](KsLabelDetailViewController *detail, const KsLabelHelper::Label &alive) {
                // As with editing, the way back to the labels screen is taken from the callback
                // and only if this screen still exists.
                QPointer<KsLabelDetailViewController> open(detail);
                KsLabelHelper::removeLabel(alive, [open] {
                    if (open)
                        open->popToLabelViewController();
                });
            })),
    };
    loadGroups();
}

bool KsLabelDetailViewController::canDelete(const KsLabel &label) const
{
    // A label in the local folder can be deleted without any login; one in the cloud folder needs
    // a signed-in account of type 1 to 3, and a label in any other folder is refused.
    if (label.fileDire() == u"Local"_s)
        return true;
    const std::optional<QString> cloud = KsBaseHelper::cloudLabelFolder();
    return cloud && label.fileDire() == *cloud && KsLoginHelper::hasLogined()
        && isCloudAccountType(KsConfigHelper::loginType());
}

// Stricter than canDelete: only account type 1 passes, not types 2 and 3. The answer is worked out
// anew at each call and turns false as soon as the list drops the label, the user logs out or the
// list of models is empty.
bool KsLabelDetailViewController::showSetFavorLabels() const
{
    const KsLabelHelper::Label label = listLabel.lock();
    const std::optional<QString> cloud = KsBaseHelper::cloudLabelFolder();
    return label && cloud && KsLoginHelper::hasLogined() && KsConfigHelper::loginType() == 1
        && label->fileDire() == *cloud && !KsLabelHelper::printerModels().isEmpty();
}

void KsLabelDetailViewController::loadGroups()
{
    treeFunctions.clear();
    // Three empty trees hold the places of the sections whose cells this class builds itself, so
    // the assignment tree appended next gets position 3, which is FavorSection.
    for (int section = PreviewSection; section <= ActionSection; ++section)
        treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(), {}));
    if (showSetFavorLabels()) {
        const auto row = [this](const QString &key, bool isDefaultModel) {
            auto function = KsCellFunction::functionWithTitleValueEditCell(
                text(key), u" "_s, [this, isDefaultModel] { setPrinterModels(isDefaultModel); });
            return function;
        };
        treeFunctions.append(KsFunctionTree::treeWithRoot(
            QVariant(), { row(u"设为打印机默认标签"_s, true), row(u"设为打印机常用标签"_s, false) }));
    }
    reloadData();
}

int KsLabelDetailViewController::numberOfRowsInSection(int section)
{
    return section <= ActionSection ? 1 : 0;
}

// Builds new widgets at each call. labelEditor and labelInfoView then point to the latest ones and
// turn null by themselves when their cell is destroyed.
QxBaseTableViewCell *KsLabelDetailViewController::cellForRowAtIndexPath(int section, int)
{
    switch (section) {
    case PreviewSection: {
        labelEditor = new KsLabelEditor;
        labelEditor->setObjectName(u"labelDetailPreview"_s);
        labelEditor->setAccessibleName(text(u"标签详情"_s));
        labelEditor->setEditMode(LabelEditMode::StaticPreview);
        // The preview is only looked at, so mouse events pass through it to the widget behind.
        labelEditor->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Covers a copy that was ready before this cell existed. Without a readable file the
        // editor stays empty.
        if (shownLabel)
            labelEditor->setLabel(shownLabel, previewMargin);
        return widgetCell(labelEditor);
    }
    case InfoSection: {
        labelInfoView = new QLabel(infoText);
        labelInfoView->setObjectName(u"labelDetailInfo"_s);
        labelInfoView->setAccessibleName(text(u"标签详情"_s));
        labelInfoView->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return widgetCell(labelInfoView);
    }
    case ActionSection:
        return widgetCell(actionRow());
    default:
        return nullptr;
    }
}

QWidget *KsLabelDetailViewController::actionRow()
{
    static const QStringList names { u"labelActionEdit"_s, u"labelActionPrint"_s, u"labelActionUpload"_s,
        u"labelActionShare"_s, u"labelActionDelete"_s };
    auto *row = new QWidget;
    row->setObjectName(u"labelDetailActions"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The cells follow the order of functions, and an action beyond the five names would get an
    // empty object name. Equal stretch gives the cells equal shares of the row's width.
    for (qsizetype index = 0; index < functions.size(); ++index) {
        auto *cell = new KsLabelActionCollectionViewCell(row);
        cell->setObjectName(names.value(index));
        cell->setFunction(functions[index]);
        layout->addWidget(cell, 1);
    }
    return row;
}

int KsLabelDetailViewController::heightForRowAtIndexPath(int section, int)
{
    switch (section) {
    case PreviewSection:
        // Half the screen's height but never below 160: a height of 900 gives 450, and a height of
        // 300 gives 160 instead of 150.
        return std::max(160, height() / 2);
    case InfoSection:
        return infoRowHeight;
    case ActionSection:
        return actionRowHeight;
    default:
        // The assignment rows collapse to no height while they are not on offer.
        return section == FavorSection && !showSetFavorLabels() ? 0 : favorRowHeight;
    }
}

// Opens the model picker with the models that already use this label ticked, and saves the changes
// the user makes there.
void KsLabelDetailViewController::setPrinterModels(bool isDefaultModel)
{
    const KsLabelHelper::Label label = listLabel.lock();
    if (!label)
        return;
    // Copied out as text, so the picker's handler needs neither this screen nor the label to be
    // alive.
    const QString fileName = label->fileName();
    QStringList chosen;
    for (const KsLabelHelper::PrinterModel &model : KsLabelHelper::printerModels()) {
        // A model has a single default label, kept as its property, but a list of favourites, kept
        // as its children; hence equality in one case and a search in the other.
        const bool assigned
            = isDefaultModel ? model.property().toString() == fileName : model.children().contains(fileName);
        if (assigned)
            chosen.append(model.root().toString());
    }
    auto *models = new KsPrinterModelViewController;
    models->setMode(KsPrinterModelViewController::SelectMode);
    models->setIsDefaultModel(isDefaultModel);
    models->setMaxSelectCount(0);
    models->setSelectedPrinterModels(chosen);
    // Only the differences are sent. If A and B were ticked and the user leaves B and C, C is
    // added and A is removed, while B is not touched.
    models->didSelectedPrinterModelsHandler(
        [isDefaultModel, fileName](const QStringList &, const QStringList &added, const QStringList &removed) {
            QxProgress::showLoad(10);
            // Handed to the save as its follow-up: it fetches the models again and takes the
            // progress display down when that load reports back.
            const auto reload = [] { KsLabelHelper::loadPrinterModels([] { QxProgress::dismiss(); }); };
            if (isDefaultModel)
                KsLabelHelper::modifyAddPrinterModelsDefaultTemplateId(added, removed, fileName, reload);
            else
                KsLabelHelper::modifyAddPrinterModelsFavorTemplateIds(added, removed, { fileName }, reload);
        });
    pushViewController(models);
}

void KsLabelDetailViewController::popToLabelViewController()
{
    // A screen that is not on a page stack has nowhere to go back to and stays. The target class
    // is given as text, so renaming that class means changing it here too.
    if (QxNavigationController *stack = navigationController())
        stack->popToViewControllerOfClass("KsLabelViewController");
}
