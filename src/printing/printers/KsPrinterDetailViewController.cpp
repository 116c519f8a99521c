/*
 * Builds the connected printer's page out of function sections and turns each edit into a printer
 * command. The rows are read from the record that the base page copies from the connection. The
 * identity section is built on load, and the settings join it when a property read has called
 * back. An edit, made in the row itself or through an alert or picker, ends in send, which passes
 * on the bytes, stores the value and rebuilds the rows. Rows that depend on another setting
 * therefore come and go with the edit.
 */
#include "printing/printers/KsPrinterDetailViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "base/foundation/StringFloat.h"
#include "base/platform/QxDeviceHelper.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxPicker.h"
#include "base/ui/QxTheme.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/firmware/KsPrinterUpdateViewController.h"
#include "printing/printers/KsPrinterMoreDetailViewController.h"
#include "printing/printers/PrinterCommands.h"
#include "printing/printers/PrinterTexts.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPrinterDetail, "kesto.printers")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

KsPrinterDetailViewController::KsPrinterDetailViewController(QWidget *parent)
    : KsPrinterPageViewController(parent)
{
    setObjectName(u"KsPrinterDetailViewController"_s);
}

KsPrinterDetailViewController::~KsPrinterDetailViewController() = default;

void KsPrinterDetailViewController::viewDidLoad()
{
    // The base call must come first: it fills the printer record that loadFunctionData reads
    // below.
    KsPrinterPageViewController::viewDidLoad();
    // With the flag down, the first build shows the identity section alone, so no setting can be
    // changed before its current value is known.
    isReadProperty = false;
    navigationItem()->setTitle(text(u"打印机详情"_s));
    loadFunctionData();
}

void KsPrinterDetailViewController::refreshInfo()
{
    // The wrapper renews the page's record before this step runs, so the rebuild sees the fresh
    // values. A later refresh does not lower the flag, so the settings stay on show while a new
    // read is under way.
    QxPrinterHelper::readPrinterProperty(whenRead([this] {
        isReadProperty = true;
        loadFunctionData();
    }));
}

// Compares this device's identifier with the comma-separated entries of the setting, ignoring
// spaces around an entry: "A1, B2" lists both A1 and B2. The identifier is also written to the log
// at each call.
bool KsPrinterDetailViewController::offersDiagnostics()
{
    const QString device = QxDeviceHelper::identifierForVendor();
    qCInfo(lcPrinterDetail).noquote() << device;
    const QStringList listed = QxSettings::string(QxSettings::Key::PrinterDiagnosticsDevices).split(u',');
    for (const QString &entry : listed) {
        // Splitting an empty setting still yields one empty entry, which would equal an empty
        // identifier. The isEmpty test keeps a device without an identifier from matching it.
        if (!device.isEmpty() && entry.trimmed() == device)
            return true;
    }
    return false;
}

void KsPrinterDetailViewController::loadFunctionData()
{
    // The sections are rebuilt whole on every call; without the clear, each refresh or edit would
    // append them a second time.
    treeFunctions.clear();
    treeFunctions.append(informationSection());
    if (isReadProperty) {
        treeFunctions.append(settingsSection());
        treeFunctions.append(KsFunctionTree::treeWithRoot({},
            { KsCellFunction::functionWithTitleValueEditCell(text(u"固件更新"_s), printer.softVersion(),
                [this] { pushViewController(new KsPrinterUpdateViewController); }) }));
        if (offersDiagnostics()) {
            treeFunctions.append(KsFunctionTree::treeWithRoot({},
                { KsCellFunction::functionWithTitleValueEditCell(text(u"更多打印机信息"_s), QString(),
                    [this] { pushViewController(new KsPrinterMoreDetailViewController); }) }));
        }
    }
    reloadData();
}

KsFunctionTree KsPrinterDetailViewController::informationSection() const
{
    // The order of this table is the order of the rows on the page. The values are read at each
    // build, so the section follows the record.
    const struct
    {
        QString title;
        QString value;
    } rows[] = {
        { text(u"生产厂家"_s), printer.factory() },
        { text(u"设备名称"_s), Ks::printerNameText(printer.name()) },
        { text(u"设备类型"_s), printer.deviceTypeName() },
        { text(u"打印精度"_s), u"%1 DPI"_s.arg(printer.DPI()) },
        { text(u"打印宽度"_s), Ks::printWidthText(printer.width(), printer.DPI()) },
        { text(u"设备地址"_s), printer.MAC() },
        { text(u"软件版本"_s), printer.softVersion() },
        { text(u"硬件版本"_s), printer.hardVersion() },
    };
    QList<std::shared_ptr<KsCellFunction>> functions;
    for (const auto &row : rows)
        functions.append(KsCellFunction::functionWithTitleValueCell(row.title, row.value));
    return KsFunctionTree::treeWithRoot(text(u"打印机基本信息"_s), functions);
}

KsFunctionTree KsPrinterDetailViewController::settingsSection()
{
    QList<std::shared_ptr<KsCellFunction>> rows;
    // The value is an index into the texts, and the stepper is bounded by 1 and the last index.
    // With 16 texts it runs from 1 to 15, so entry 0 is not offered.
    const QStringList darkness = Ks::printDarknessTexts();
    rows.append(
        KsCellFunction::functionWithTitleStepperCell(text(u"打印浓度"_s), Ks::textAt(darkness, printer.printDarkness()),
            printer.printDarkness(), 1, 1, darkness.size() - 1, [this](double value) {
                // The stepper reports a double; the one converted integer goes into both the
                // command and the record, so the two cannot differ.
                const int v = int(value);
                send(Ks::printDarknessCommand(v), [v](QxPrinter &p) { p.setPrintDarkness(v); });
            }));
    const QStringList speed = Ks::printSpeedTexts();
    rows.append(KsCellFunction::functionWithTitleStepperCell(text(u"打印速度"_s),
        Ks::textAt(speed, printer.printSpeed()), printer.printSpeed(), 1, 1, speed.size() - 1, [this](double value) {
            const int v = int(value);
            send(Ks::printSpeedCommand(v), [v](QxPrinter &p) { p.setPrintSpeed(v); });
        }));
    // The segment index is used unchanged as the gap type, in the command and in the record. The
    // titles and the capability flags must therefore keep the same order: 0 continuous, 1 hole, 2
    // gap, 3 black mark.
    rows.append(KsCellFunction::functionWithTitleSegmentCell(text(u"纸张间隔"_s),
        { text(u"连续纸"_s), text(u"定位孔"_s), text(u"间隙纸"_s), text(u"黑标纸"_s) },
        { printer.canGapTypeNone(), printer.canGapTypeHole(), printer.canGapTypeGap(), printer.canGapTypeBlack() },
        printer.gapType(),
        [this](int index) { send(Ks::gapTypeCommand(index), [index](QxPrinter &p) { p.setGapType(index); }); }));
    // Type 0, continuous paper, has no gap to measure. As send rebuilds the rows, going from type
    // 2 to type 0 removes this row at once, and going back restores it.
    if (printer.gapType() != 0) {
        rows.append(KsCellFunction::functionWithTitleValueEditCell(
            text(u"间隔长度"_s), Ks::gapLengthText(printer.gapLength()), [this] { editLabelGapLength(); }));
    }
    if (printer.canSetGenflags()) {
        rows.append(KsCellFunction::functionWithTitleSwitchCell(text(u"自动出纸"_s), printer.autoOutPage(),
            [this](bool on) { send(Ks::autoOutPageCommand(on), [on](QxPrinter &p) { p.setAutoOutPage(on); }); }));
        rows.append(KsCellFunction::functionWithTitleSwitchCell(text(u"提示音"_s), printer.openHintVoice(),
            [this](bool on) { send(Ks::hintVoiceCommand(on), [on](QxPrinter &p) { p.setOpenHintVoice(on); }); }));
    }
    // A single supported mode leaves nothing to choose, so the row is left out.
    if (printer.motorModes().size() != 1) {
        rows.append(KsCellFunction::functionWithTitleValueEditCell(
            text(u"马达驱动方式"_s), Ks::motorModeText(printer.motorMode()), [this] { editMotorMode(); }));
    }
    rows.append(KsCellFunction::functionWithTitleValueEditCell(
        text(u"自动关机时间"_s), Ks::powerOffText(printer.powerOffMinute()), [this] { editAutoPowerOff(); }));
    return KsFunctionTree::treeWithRoot(text(u"打印机参数设置"_s), rows);
}

// Does not wait for an answer: the value is stored as soon as the command has been handed over.
// The store function runs on two records because the page holds a copy; were the connected one
// left alone, the next copy taken from it could bring the old value back. Without a helper or a
// connected printer only the page's copy changes.
void KsPrinterDetailViewController::send(
    const QByteArray &command, const std::function<void(QxPrinter &printer)> &store)
{
    QxPrinterHelper::sendByte(command);
    store(printer);
    if (auto *helper = QxPrinterHelper::currentPrinterHelper()) {
        if (QxPrinter *connected = helper->currentConnectingPrinter())
            store(*connected);
    }
    // Rebuilding here shows the new value and adds or removes the rows that depend on it.
    loadFunctionData();
}

void KsPrinterDetailViewController::editLabelGapLength()
{
    const QString message = Ks::withValues(text(u"范围：%.f～%.f，单位：毫米"_s), { number(0), number(30) });
    showAlertViewWithTitle(text(u"纸张间隔长度"_s), message, Qx::stringWithFloat(printer.gapLength()),
        text(u"请输入纸张间隔长度"_s), QxKeyboardType::DecimalPad, text(u"取消"_s), text(u"确定"_s),
        [page = QPointer(this)](const QString &typed) {
            // The alert can outlive the page, which closes itself when the printer disconnects; an
            // answer given after that is dropped.
            if (!page)
                return;
            // Input outside the limits does not cancel the edit: the notice is shown, and the
            // value that gapLengthFromText returned is still sent.
            bool clamped = false;
            const double millimetres = Ks::gapLengthFromText(typed, &clamped);
            if (clamped)
                QxProgress::showMarkWithDismiss(text(u"间隔长度超出限定"_s));
            // The command is built from the converted value, while the record keeps millimetres,
            // which the row and this alert display.
            page->send(Ks::gapLengthCommand(Ks::gapLengthHundredths(millimetres)),
                [millimetres](QxPrinter &p) { p.setGapLength(millimetres); });
        });
}

void KsPrinterDetailViewController::editMotorMode()
{
    const QList<int> modes = printer.motorModes();
    QStringList items;
    for (const int mode : modes)
        items.append(Ks::motorModeText(mode));
    // indexOf gives -1 when the current mode is not in the list, and max lifts that to 0. With
    // modes 1 and 2, mode 2 preselects row 1, while an unlisted mode 5 preselects row 0.
    const int selected = std::max(int(modes.indexOf(printer.motorMode())), 0);
    // The list is captured by value, so the chosen row still refers to the mode that was displayed
    // even if the record is replaced while the picker is open.
    QxPicker::showWithItems(items, selected, QString(), [page = QPointer(this), modes](int row) {
        if (!page || row < 0 || row >= modes.size())
            return;
        const int mode = modes.at(row);
        page->send(Ks::motorModeCommand(mode), [mode](QxPrinter &p) { p.setMotorMode(mode); });
    });
}

void KsPrinterDetailViewController::editAutoPowerOff()
{
    const QList<int> choices = Ks::powerOffChoices();
    QStringList items;
    for (const int minutes : choices)
        items.append(Ks::powerOffText(minutes));
    // A power-off time that is not among the choices preselects the first one; nothing is sent
    // until a row is picked.
    const int selected = std::max(int(choices.indexOf(printer.powerOffMinute())), 0);
    QxPicker::showWithItems(items, selected, QString(), [page = QPointer(this), choices](int row) {
        // The range check guards the lookup below against a row such as -1 that names no choice.
        if (!page || row < 0 || row >= choices.size())
            return;
        const int minutes = choices.at(row);
        page->send(Ks::powerOffCommand(minutes), [minutes](QxPrinter &p) { p.setPowerOffMinute(minutes); });
    });
}
