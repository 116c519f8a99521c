/*
 * Lists the printer models held by KsLabelHelper and, depending on the mode, either collects a
 * choice of them or edits the labels of one. The rows are not kept here: the count, the cells and
 * the taps each read the helper's list anew, and the refresh notice makes the table ask again. In
 * select mode a tap goes through toggle, which updates the choice and its differences and reloads,
 * until the done button passes them on. Otherwise a tap pushes the template picker, whose answer
 * is sent through the helper.
 */
#include "library/screens/KsPrinterModelViewController.h"

#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxNavigationItem.h"
#include "document/label/KsLabel.h"
#include "library/screens/KsSelectLabelViewController.h"
#include "library/services/KsLabelHelper.h"
#include "services/KsBaseHelper.h"

#include <QAction>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int modelRowHeight = 48;

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsPrinterModelViewController::KsPrinterModelViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"printerModelScreen"_s);
}

KsPrinterModelViewController::~KsPrinterModelViewController() = default;

void KsPrinterModelViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    // The list can change while this screen is open; clean removes this observer again.
    addNotificationCenter(QString(kRefreshPrinterModelNotification), [this](const QVariant &) { loadGroups(); });
    navigationItem()->setTitle(text(u"打印机型号列表"_s));
    if (mode() == SelectMode) {
        auto *done = new QAction(text(u"确定"_s), navigationItem());
        done->setObjectName(u"printerModelDoneButton"_s);
        connect(done, &QAction::triggered, this, [this] { selectModel(); });
        navigationItem()->setRightBarButtonItem(done);
        // The starting point against which toggle works out what was added and removed. The opener
        // has to set the selected models before the screen loads, or they would count as
        // additions.
        openingModels = selectedPrinterModels;
        added.clear();
        removed.clear();
    }
    loadGroups();
}

// Dropping the handler releases what it captured, so a choice that was never confirmed is not
// reported.
void KsPrinterModelViewController::clean()
{
    KsBaseDetailViewController::clean();
    removeNotificationCenter(QString(kRefreshPrinterModelNotification));
    didSelected = {};
}

// One section with an empty root is enough, as the rows come from numberOfRowsInSection and not
// from the tree.
void KsPrinterModelViewController::loadGroups()
{
    treeFunctions = { KsFunctionTree::treeWithRoot(QVariant(), {}) };
    reloadData();
}

int KsPrinterModelViewController::numberOfRowsInSection(int)
{
    return int(KsLabelHelper::printerModels().size());
}

KsPrinterModelViewController::CountText KsPrinterModelViewController::countText(
    const QString &defaultTemplateId, const QStringList &favorIds) const
{
    // A default id that matches no cloud label, for instance while those are not loaded, reads the
    // same as no default at all.
    if (isDefaultModel) {
        if (!defaultTemplateId.isEmpty()) {
            for (const KsLabelHelper::Label &label : KsLabelHelper::cloudLabels()) {
                if (label->fileName() == defaultTemplateId)
                    return { label->labelName(), false };
            }
        }
        return { text(u"未设置默认标签"_s), true };
    }
    // The translated text carries a "%d" that is filled in by hand; three favourites read "3
    // 张常用标签", and none reads 0 in grey.
    return { text(u"%d 张常用标签"_s).replace(u"%d"_s, QString::number(favorIds.size())), favorIds.isEmpty() };
}

QxBaseTableViewCell *KsPrinterModelViewController::cellForRowAtIndexPath(int, int row)
{
    // A copy of the list, so that the reference to the model below stays valid while the cell is
    // built.
    const QList<KsLabelHelper::PrinterModel> models = KsLabelHelper::printerModels();
    // The list may have become shorter since the rows were counted.
    if (row >= models.size())
        return nullptr;
    const KsLabelHelper::PrinterModel &model = models[row];
    auto *cell = new QxBaseTableViewCell(QxBaseTableViewCell::Layout::Value);
    cell->setObjectName(u"printerModelRow%1"_s.arg(row));
    cell->setAccessibleName(model.root().toString());
    cell->textLabel()->setText(model.root().toString());
    const CountText count = countText(model.property().toString(), model.children());
    cell->detailTextLabel()->setText(count.text);
    cell->detailTextLabel()->setStyleSheet(
        u"color: %1;"_s.arg(QColor(count.isEmpty ? Qt::lightGray : Qt::darkGray).name()));
    if (mode() == SelectMode) {
        cell->setCellStyle(selectedPrinterModels.contains(model.root().toString())
                ? QxBaseTableViewCell::CellStyle::Select
                : QxBaseTableViewCell::CellStyle::Unselect);
    } else {
        cell->setCellStyle(QxBaseTableViewCell::CellStyle::DisclosureIndicator);
    }
    cell->setMinimumHeight(modelRowHeight);
    cell->setTappable(true);
    cell->refresh();
    return cell;
}

void KsPrinterModelViewController::didSelectRowAtIndexPath(int, int row)
{
    const QList<KsLabelHelper::PrinterModel> models = KsLabelHelper::printerModels();
    if (row >= models.size())
        return;
    const KsLabelHelper::PrinterModel &model = models[row];
    if (mode() == SelectMode)
        toggle(model.root().toString());
    else
        openTemplatePicker(model.root().toString(), model.property().toString(), model.children());
}

// With A and B chosen at opening and no limit, a tap on A leaves B and puts A under removed; a
// second tap brings A back and empties removed, and A is not listed as added because it was there
// at opening. A new C goes under added, and another tap on C takes it out again without listing it
// as removed.
void KsPrinterModelViewController::toggle(const QString &model)
{
    if (selectedPrinterModels.contains(model)) {
        selectedPrinterModels.removeAll(model);
        added.removeAll(model);
        if (openingModels.contains(model) && !removed.contains(model))
            removed.append(model);
    } else {
        while (maxSelectCount > 0 && selectedPrinterModels.size() >= maxSelectCount)
            selectedPrinterModels.removeLast();
        selectedPrinterModels.append(model);
        if (!added.contains(model) && !openingModels.contains(model))
            added.append(model);
        removed.removeAll(model);
    }
    // Redraws the rows so that their check marks follow the new choice.
    loadGroups();
}

void KsPrinterModelViewController::selectModel()
{
    // Called at most once: the block goes with the call.
    if (const SelectedHandler handler = std::exchange(didSelected, {}))
        handler(selectedPrinterModels, added, removed);
    // The screen closes even when no handler was set.
    pop();
}

void KsPrinterModelViewController::openTemplatePicker(
    const QString &model, const QString &defaultTemplateId, const QStringList &favorIds)
{
    auto *picker = new KsSelectLabelViewController;
    // Passed on as the callback of the change: it loads the models again and takes the progress
    // display away only after that load. It captures nothing, so it does not depend on this screen
    // still being there.
    const auto reload = [] { KsLabelHelper::loadPrinterModels([] { QxProgress::dismiss(); }); };
    if (isDefaultModel) {
        picker->setMaxSelectCount(1);
        picker->setSelectedTemplateIds(defaultTemplateId.isEmpty() ? QStringList() : QStringList { defaultTemplateId });
        // The handler runs after this method has returned, so the model name is captured by value.
        picker->didSelectedTemplateIdsHandler([model, reload](const QStringList &ids) {
            QxProgress::showLoad(10);
            // value(0) yields an empty id when the picker returns no label, where at(0) would be
            // out of range.
            KsLabelHelper::modifyPrinterModelsDefaultTemplateId({ model }, ids.value(0), reload);
        });
    } else {
        picker->setMaxSelectCount(0);
        picker->setSelectedTemplateIds(favorIds);
        picker->didSelectedTemplateIdsHandler([model, reload](const QStringList &ids) {
            QxProgress::showLoad(10);
            KsLabelHelper::modifyPrinterModelsFavorTemplateIds({ model }, ids, reload);
        });
    }
    pushViewController(picker);
}
