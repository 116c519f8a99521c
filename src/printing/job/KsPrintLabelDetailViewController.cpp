/*
 * Builds the print settings rows and applies their edits. An edit changes the live choice or the
 * darkness, then loadFunctionData makes the rows anew from them. Opening the printer or data-row
 * screen marks the host and copies the live choice to a back-up; the data-row screen's result is
 * written into that back-up. The next showInViewController brings it back for the same label, or
 * starts from the defaults.
 */
#include "printing/job/KsPrintLabelDetailViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/KsBaseTableViewController.h"
#include "base/ui/KsBaseViewController.h"
#include "document/label/KsLabel.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/job/KsSelectDataViewController.h"
#include "printing/printers/KsPrinterViewController.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPanel, "kesto.printing")

KsPrintLabelDetailViewController::ScreenMaker printerScreenMaker;

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// By value; the keys with Chinese text are looked up, the bare digits shown as they are.
const QLatin1StringView darknessKeys[] = {
    "随打印机设置"_L1,
    "1（最淡）"_L1,
    "2"_L1,
    "3"_L1,
    "4（较淡）"_L1,
    "5"_L1,
    "6（正常）"_L1,
    "7"_L1,
    "8"_L1,
    "9"_L1,
    "10（较浓）"_L1,
    "11"_L1,
    "12"_L1,
    "13"_L1,
    "14"_L1,
    "15（最浓）"_L1,
};

} // namespace

// One maker serves all panels, and it stays set until replaced by another or by an empty one.
void KsPrintLabelDetailViewController::setPrinterScreenMaker(ScreenMaker maker)
{
    printerScreenMaker = std::move(maker);
}

KsPrintLabelDetailViewController::KsPrintLabelDetailViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"printPanel"_s);
    setAccessibleName(text(u"打印"_s));
}

KsPrintLabelDetailViewController::~KsPrintLabelDetailViewController() = default;

QString KsPrintLabelDetailViewController::darknessText(uint value)
{
    // The value is unsigned, so this one test also catches a negative number converted on the way
    // in.
    if (value >= std::size(darknessKeys))
        return {};
    // The keys hold UTF-8 bytes in a Latin-1 view, so they are decoded by hand. The length is then
    // in characters: "12" has 2 and is returned as it is, "1（最淡）" has 5 and is looked up.
    const QString key = QString::fromUtf8(darknessKeys[value].data(), darknessKeys[value].size());
    return key.size() <= 2 ? key : text(key);
}

void KsPrintLabelDetailViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    live.openGroup = false;
    live.sameCount = true;
}

void KsPrintLabelDetailViewController::viewWillAppear()
{
    KsBaseDetailViewController::viewWillAppear();
    loadFunctionData();
}

void KsPrintLabelDetailViewController::clean()
{
    KsBaseDetailViewController::clean();
    viewController = nullptr;
    follow(nullptr);
}

void KsPrintLabelDetailViewController::showInViewController(
    QxBaseViewController *host, KsLabel *printed, bool saveSetting)
{
    // Must come before the host is replaced: it clears the mark on the old host, which would
    // otherwise keep it.
    markHost(false);
    viewController = host;
    // The same object counts as the same label, and so does another object with the same file
    // path. An empty path matches nothing, so a label without one is known only by its object.
    const bool sameLabel = printed && !backupForImage
        && (printed == backupLabel || (!backupLabelPath.isEmpty() && printed->labelPath() == backupLabelPath));
    follow(printed);
    restore(needBackupSetting && sameLabel);
    needSaveSetting = saveSetting;
    // A back-up serves one return; opening the sheet again without leaving for another screen
    // starts from the defaults.
    needBackupSetting = false;
    // The darkness is not part of the back-up: it is taken from the label each time.
    darkness = printed ? printed->printDarkness() : 0;
    loadFunctionData();
}

void KsPrintLabelDetailViewController::showInViewController(QxBaseViewController *host, uint printDarkness)
{
    markHost(false);
    viewController = host;
    follow(nullptr);
    // For images the back-up records only that there was no label, so it is restored for whichever
    // image comes next.
    restore(needBackupSetting && backupForImage);
    needBackupSetting = false;
    darkness = printDarkness;
    loadFunctionData();
}

void KsPrintLabelDetailViewController::endPrintLabel(KsLabel *printed)
{
    follow(printed);
    loadFunctionData();
}

void KsPrintLabelDetailViewController::dismiss()
{
    viewController = nullptr;
    // Only the live lists are emptied. The back-up keeps its own, so a selection under way on
    // another screen can still come back.
    live.printList.clear();
    live.printIndexs.clear();
    follow(nullptr);
}

KsPageList KsPrintLabelDetailViewController::printRuleArrayFromLabel(const KsLabel *printed) const
{
    return Ks::printRuleArray(live, printed);
}

void KsPrintLabelDetailViewController::markHost(bool show)
{
    // The two base screens are separate classes with a setter of the same name, hence the two
    // casts. A host of neither kind, or none, is left alone.
    if (auto *screen = qobject_cast<KsBaseViewController *>(viewController.data()))
        screen->setShouldShowPrintLabelView(show);
    else if (auto *table = qobject_cast<KsBaseTableViewController *>(viewController.data()))
        table->setShouldShowPrintLabelView(show);
}

void KsPrintLabelDetailViewController::follow(KsLabel *printed)
{
    // The former label must be let go first, or its page counts would go on rebuilding the rows of
    // the new one.
    disconnect(labelCounted);
    labelCounted = {};
    label = printed;
    if (printed)
        labelCounted = connect(printed, &KsLabel::maxPageCounted, this, [this] { loadFunctionData(); });
}

void KsPrintLabelDetailViewController::backUp()
{
    needBackupSetting = true;
    // Collation is left out on purpose of this copy, since restore keeps the live value over
    // whatever the back-up holds.
    backup.printPage = live.printPage;
    backup.printCount = live.printCount;
    backup.sameCount = live.sameCount;
    backup.printList = live.printList;
    backup.printIndexs = live.printIndexs;
    backupForImage = !label;
    backupLabel = label;
    backupLabelPath = label ? label->labelPath() : QString();
}

void KsPrintLabelDetailViewController::restore(bool fromBackUp)
{
    // Set aside because both branches below overwrite the whole choice.
    const bool openGroup = live.openGroup;
    if (fromBackUp) {
        live = backup;
    } else {
        live = Ks::PrintChoice {};
    }
    // Collation is the panel's own and stays as it was.
    live.openGroup = openGroup;
}

void KsPrintLabelDetailViewController::pushLabelViewController()
{
    if (!viewController)
        return;
    QxBaseViewController *screen = printerScreenMaker ? printerScreenMaker() : new KsPrinterViewController;
    // A maker may return null; nothing is opened then, and the host stays unmarked.
    if (!screen)
        return;
    markHost(true);
    viewController->pushViewController(screen);
    backUp();
}

void KsPrintLabelDetailViewController::moreSetting()
{
    if (!viewController || !label)
        return;
    auto *picker = new KsSelectDataViewController;
    picker->setViewController(viewController);
    picker->setLabel(label);
    picker->setMaxSelectCount(0);
    // The picker may outlive the panel, so its handler checks a guarded pointer.
    QPointer<KsPrintLabelDetailViewController> panel(this);
    picker->didSelectedDataRowHandler({}, [panel](const QList<int> &printList, const QList<int> &rows, bool sameCount) {
        if (panel)
            panel->takeSelection(printList, rows, sameCount);
    });
    markHost(true);
    viewController->pushViewController(picker);
    // Has to run before the picker reports: it copies the live lists over the back-up, where
    // takeSelection puts the picked rows.
    backUp();
}

void KsPrintLabelDetailViewController::takeSelection(const QList<int> &printList, const QList<int> &rows, bool same)
{
    // Goes to the back-up, not the live choice, because the sheet's return replaces the live
    // choice with the back-up.
    backup.printList = printList;
    backup.printIndexs = rows;
    backup.sameCount = same;
    // The list has one entry per printed label: 6 entries for 3 rows make 2 copies each. Testing
    // the rows for empty also keeps the division from zero. With differing counts no single number
    // fits, and the old one stays.
    if (!printList.isEmpty() && !rows.isEmpty() && same)
        backup.printCount = int(printList.size() / rows.size());
    loadFunctionData();
}

void KsPrintLabelDetailViewController::dropSelection()
{
    // Without a selection there is again one count for everything, so the flag goes back with the
    // lists.
    live.sameCount = true;
    live.printList.clear();
    live.printIndexs.clear();
}

void KsPrintLabelDetailViewController::loadFunctionData()
{
    pages = Ks::maxPrintPage(label);
    // The setting is only ever lowered here: 8 pages become 5 when the limit falls to 5, and stay
    // 5 if it rises again.
    live.printPage = std::min(live.printPage, pages);

    // A selection replaces the page number by the "custom" text. The copies row does so only when
    // the rows' counts differ.
    const bool selection = !live.printList.isEmpty();
    QList<std::shared_ptr<KsCellFunction>> rows;
    const std::optional<QxPrinter> printer = QxPrinterHelper::currentConnectingPrinter();
    rows.append(KsCellFunction::functionWithTitleValueEditCell(
        text(u"打印机"_s), printer ? printer->name() : QString(), [this] { pushLabelViewController(); }));
    rows.append(KsCellFunction::functionWithTitleStepperCell(text(u"打印浓度"_s), darknessText(darkness), darkness, 1,
        0, double(std::size(darknessKeys) - 1), [this](double value) { editPrintDarkness(int(value)); }));
    // A single page needs neither a page count nor collation, so this row and the last one are
    // left out together.
    if (pages > 1) {
        rows.append(KsCellFunction::functionWithTitleStepperButtonCell(
            text(u"打印页数"_s), live.printPage, 1, 1, pages,
            selection ? text(u"自定义"_s) : QString::number(live.printPage),
            [this](double value) { editPrintPages(int(value)); }, [this] { editPrintPages(); }));
    }
    rows.append(KsCellFunction::functionWithTitleStepperButtonCell(
        text(u"打印份数"_s), live.printCount, 1, 1, Ks::maxPrintCount,
        live.sameCount ? QString::number(live.printCount) : text(u"自定义"_s),
        [this](double value) { editPrintCounts(int(value)); }, [this] { editPrintCounts(); }));
    if (pages > 1) {
        // Differing counts come first: the row then shows the "no effect" text whichever way the
        // switch is set.
        const QString collation = !live.sameCount ? text(u"无效"_s)
            : live.openGroup                      ? text(u"1,2,3; 1,2,3"_s)
                                                  : text(u"1,1; 2,2; 3,3"_s);
        rows.append(KsCellFunction::functionWithTitleValueSwitchCell(text(u"自动分页"_s), collation, live.openGroup,
            live.sameCount, [this](bool isOn) { editOpenGroup(isOn); }));
    }
    // The new tree must be in place before the signal, as rowCount reads it and a listener may ask
    // for the new number of rows.
    treeFunctions.clear();
    treeFunctions.append(KsFunctionTree::treeWithRoot({}, {}, rows));
    reloadData();
    Q_EMIT rowsChanged();
}

int KsPrintLabelDetailViewController::rowCount() const
{
    int count = 0;
    for (const KsFunctionTree &tree : treeFunctions)
        count += int(tree.children().size());
    return count;
}

void KsPrintLabelDetailViewController::editPrintDarkness(int value)
{
    // Clamped while still signed; as an unsigned value -1 would turn into a huge number and end at
    // the darkest setting.
    darkness = uint(std::clamp(value, 0, int(std::size(darknessKeys) - 1)));
    if (label) {
        // Either the label takes the value and is written to its file at once, or the change goes
        // through the label's edit call and no save is made here. When the save fails the user is
        // told, but label and panel keep the new value.
        if (needSaveSetting) {
            label->setPrintDarkness(darkness);
            if (!label->saveInfoByExistingFile()) {
                qCWarning(lcPanel).noquote() << u"标签保存失败：%1"_s.arg(label->labelPath());
                QxProgress::showError(text(u"标签保存失败！"_s));
            }
        } else {
            label->editLabelWithValue(darkness, u"printDarkness"_s);
        }
    }
    loadFunctionData();
}

void KsPrintLabelDetailViewController::editPrintPages(int value)
{
    // A page count and a row selection exclude each other, so setting the pages gives up the
    // picked rows.
    dropSelection();
    live.printPage = value;
    loadFunctionData();
}

void KsPrintLabelDetailViewController::editPrintPages()
{
    QPointer<KsPrintLabelDetailViewController> panel(this);
    showAlertViewWithTitle(text(u"打印页数"_s),
        text(u"输入从当前页开始，需要打印的页数\n（例：如当前是第4页，打印页数为3，则打印4、5、6三页）"_s),
        QString::number(live.printPage), text(u"请输入打印页数"_s), QxKeyboardType::NumberPad, text(u"取消"_s),
        text(u"确定"_s), [panel](const QString &entered) {
            // The answer comes after this method has returned, when the panel may be gone.
            if (!panel)
                return;
            panel->dropSelection();
            // Limited by the page count at the time of the answer, which may have changed while
            // the alert was open.
            panel->live.printPage = Ks::clampedEntry(entered, panel->pages);
            panel->loadFunctionData();
        });
}

void KsPrintLabelDetailViewController::editPrintCounts(int value)
{
    // A selection with one count for all its rows is kept; one with differing counts cannot be put
    // as a single number and is dropped.
    if (!live.sameCount)
        dropSelection();
    live.printCount = value;
    loadFunctionData();
}

void KsPrintLabelDetailViewController::editPrintCounts()
{
    QPointer<KsPrintLabelDetailViewController> panel(this);
    // The 9999 shown is written out here while the entry is limited by Ks::maxPrintCount, so the
    // two have to change together.
    showAlertViewWithTitle(text(u"打印份数"_s), text(u"输入打印份数，最少1份，最多%d份"_s).replace(u"%d"_s, u"9999"_s),
        QString::number(live.printCount), text(u"请输入打印份数"_s), QxKeyboardType::NumberPad, text(u"取消"_s),
        text(u"确定"_s), [panel](const QString &entered) {
            if (!panel)
                return;
            if (!panel->live.sameCount)
                panel->dropSelection();
            panel->live.printCount = Ks::clampedEntry(entered, Ks::maxPrintCount);
            panel->loadFunctionData();
        });
}

void KsPrintLabelDetailViewController::editOpenGroup(bool value)
{
    // Leaves the selection alone, unlike the page edits; of the live choice, this is the one value
    // that restore carries over to the next opening.
    live.openGroup = value;
    loadFunctionData();
}
