/*
 * Displays one printer record in a grid of captioned lines whose number depends on the cell kind.
 * The constructor creates only the labels of that kind, and initView fills whichever exist, so all
 * kinds share one filling routine. Setting a printer, or a Bluetooth refresh with the same UUID,
 * updates the cell's own copy and runs initView again. That ends in updateSign, which decides
 * afresh whether the signal picture is shown.
 */
#include "printing/printers/KsPrinterTableViewCell.h"

#include "base/foundation/DateFormat.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxTheme.h"
#include "printer/bluetooth/QxBLE.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/printers/PrinterTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

constexpr int signSize = 22;

// Every picture a signal strength can show, so that the icon set is asked for each by name.
QIcon signIcon(const QString &name)
{
    // Built once, at the first call, and shared by all cells. A name outside the table yields an
    // empty icon, so the names that signalImageName returns have to be listed here.
    static const QHash<QString, QIcon> icons {
        { u"printer_0"_s, QxIcon::tintedIcon(u"printer_0"_s) },
        { u"printer_1"_s, QxIcon::tintedIcon(u"printer_1"_s) },
        { u"printer_2"_s, QxIcon::tintedIcon(u"printer_2"_s) },
        { u"printer_3"_s, QxIcon::tintedIcon(u"printer_3"_s) },
        { u"printer_4"_s, QxIcon::tintedIcon(u"printer_4"_s) },
        { u"printer_5"_s, QxIcon::tintedIcon(u"printer_5"_s) },
    };
    return icons.value(name);
}

} // namespace

KsPrinterTableViewCell::KsPrinterTableViewCell(Ks::PrinterCellKind kind, QWidget *parent)
    : KsBaseTableViewCell(Layout::Custom, parent)
    , cellKind(kind)
    , grid(new QGridLayout)
    , imageViewSign(new QLabel(this))
{
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    // The value column takes the spare width, so the captions stay narrow and long values have
    // room to wrap.
    grid->setColumnStretch(1, 1);
    contentLayout()->addLayout(grid, 1);
    imageViewSign->setObjectName(u"imageViewSign"_s);
    imageViewSign->setAccessibleName(text(u"信号强度"_s));
    imageViewSign->setFixedSize(signSize, signSize);
    // Stays hidden until updateSign finds the printer among the scanned peripherals.
    imageViewSign->hide();
    contentLayout()->addWidget(imageViewSign, 0,
        (kind == Ks::PrinterCellKind::Unconnected ? Qt::AlignVCenter : Qt::AlignTop) | Qt::AlignRight);
    // Label members that a kind does not create stay null, and initView relies on that. A new kind
    // needs its own case here, or its cell has no lines.
    switch (kind) {
    case Ks::PrinterCellKind::Connected:
        labelName = addLine(text(u"设备名称"_s), u"labelName"_s);
        labelConnectDate = addLine(text(u"连接时间"_s), u"labelConnectDate"_s);
        labelType = addLine(text(u"设备类型"_s), u"labelType"_s);
        labelMAC = addLine(text(u"设备地址"_s), u"labelMAC"_s);
        labelSoftVersion = addLine(text(u"软件版本"_s), u"labelSoftVersion"_s);
        labelHardVersion = addLine(text(u"硬件版本"_s), u"labelHardVersion"_s);
        break;
    case Ks::PrinterCellKind::Unconnected:
        labelName = addLine(text(u"设备名称"_s), u"labelName"_s);
        break;
    case Ks::PrinterCellKind::Pc:
        labelName = addLine(text(u"设备名称"_s), u"labelName"_s);
        labelPCName = addLine(text(u"PC名称"_s), u"labelPCName"_s);
        labelPCAddress = addLine(text(u"PC地址"_s), u"labelPCAddress"_s);
        break;
    }
    setTappable(true);
    // Every cell hears of every refreshed printer; the handler picks out its own by UUID.
    QxNotificationCenter::defaultCenter().observe(kDidRefreshBLEPrinterNotification, this,
        [this](const QVariant &object) { handleDidRefreshBLEPrinterNotification(object); });
}

KsPrinterTableViewCell::~KsPrinterTableViewCell() = default;

Ks::PrinterCellKind KsPrinterTableViewCell::kind() const
{
    return cellKind;
}

const QxPrinter &KsPrinterTableViewCell::printer() const
{
    return shown;
}

void KsPrinterTableViewCell::setPrinter(const QxPrinter &printer)
{
    shown = printer;
    initView();
}

QLabel *KsPrinterTableViewCell::addLine(const QString &caption, const QString &name)
{
    // The row count is the next free index, so lines appear in the order of the calls in the
    // constructor.
    const int row = grid->rowCount();
    auto *title = new QLabel(caption, this);
    title->setProperty("qxRole", u"secondary"_s);
    auto *value = new QLabel(this);
    value->setObjectName(name);
    // The caption is a separate label, so the value carries it as its accessible name to be
    // understood on its own.
    value->setAccessibleName(caption);
    value->setWordWrap(true);
    // A card reads from the top, a one-line row sits in the middle of its height.
    const Qt::Alignment alignment = cellKind == Ks::PrinterCellKind::Unconnected ? Qt::AlignVCenter : Qt::AlignTop;
    grid->addWidget(title, row, 0, alignment);
    grid->addWidget(value, row, 1, alignment);
    return value;
}

QPushButton *KsPrinterTableViewCell::addDisconnectButton(const QString &title)
{
    auto *button = new QPushButton(title, this);
    button->setObjectName(u"buttonDisconnect"_s);
    button->setAccessibleName(title);
    button->setCursor(Qt::PointingHandCursor);
    // Keeps the Enter key in a dialog from pressing this button by default and so ending the
    // connection.
    button->setAutoDefault(false);
    // Lands below the lines already added, as the constructor has placed them all by then.
    grid->addWidget(button, grid->rowCount(), 1, Qt::AlignRight);
    return button;
}

void KsPrinterTableViewCell::initView()
{
    // Skips labels that this kind lacks: an unconnected row has only labelName, so the other calls
    // do nothing.
    const auto fill = [](QLabel *label, const QString &value) {
        if (label)
            label->setText(value);
    };
    fill(labelName, Ks::printerNameText(shown.name()));
    fill(labelConnectDate, Qx::stringValueWithFormat(shown.connectDate(), Qx::DateFormatIndex::Minute));
    fill(labelMAC, shown.MAC());
    fill(labelSoftVersion, shown.softVersion());
    fill(labelHardVersion, shown.hardVersion());
    fill(labelType, shown.deviceTypeName());
    fill(labelPCName, shown.pcName());
    fill(labelPCAddress, shown.socketAddress());
    setAccessibleName(Ks::printerNameText(shown.name()));
    updateSign();
}

// Only a printer that this scan reported shows its signal; the connected one never does.
void KsPrinterTableViewCell::updateSign()
{
    // Hidden first, so that each way out without a match leaves no picture from an earlier record.
    imageViewSign->hide();
    // A record without a UUID cannot be matched to a scanned peripheral.
    if (shown.UUID().isEmpty())
        return;
    const std::optional<QxPrinter> connected = QxPrinterHelper::currentConnectingPrinter();
    for (const auto &peripheral : QxBLE::scanedPeripherals()) {
        const QString identifier = QxBLE::identifier(peripheral);
        if (identifier != shown.UUID())
            continue;
        // The connected printer may also turn up among the scanned peripherals; skipping it leaves
        // its picture hidden.
        if (connected && connected->UUID() == identifier)
            continue;
        // The strength comes from the cell's own record, not from the peripheral, which only
        // proves that the scan saw the printer. An RSSI of -60 gives the tooltip "-60 dBm".
        imageViewSign->setPixmap(signIcon(Ks::signalImageName(shown.RSSI())).pixmap(signSize, signSize));
        imageViewSign->setToolTip(u"%1 dBm"_s.arg(shown.RSSI()));
        imageViewSign->show();
        return;
    }
}

void KsPrinterTableViewCell::handleDidRefreshBLEPrinterNotification(const QVariant &object)
{
    const auto refreshed = object.value<QxPrinter>();
    // The empty test matters because two records without a UUID would otherwise count as the same
    // printer.
    if (shown.UUID().isEmpty() || refreshed.UUID() != shown.UUID())
        return;
    // Only the signal strength is taken over; the name, connection date and versions stay as the
    // list supplied them.
    shown.setRSSI(refreshed.RSSI());
    initView();
}
