#pragma once

#include "base/ui/KsBaseTableViewCell.h"
#include "printer/protocol/QxPrinter.h"
#include "printing/printers/PrinterListContents.h"

class QLabel;
class QGridLayout;
class QPushButton;

// One printer of the printer lists: the full card of a known printer (name, connection date, type, address,
// versions), the one-line row of a printer never connected, or the card of a printer that a computer shares.
// Bluetooth rows show the signal of the current scan. The list that shows it owns it; it shows a copy of the
// record it is given.
class KsPrinterTableViewCell : public KsBaseTableViewCell
{
    Q_OBJECT

public:
    explicit KsPrinterTableViewCell(Ks::PrinterCellKind kind, QWidget *parent = nullptr);
    ~KsPrinterTableViewCell() override;

    Ks::PrinterCellKind kind() const;
    const QxPrinter &printer() const;
    void setPrinter(const QxPrinter &printer);
    // Fills the labels and the signal picture from the record.
    void initView();
    void handleDidRefreshBLEPrinterNotification(const QVariant &object);

    // A button on the card that ends the connection; the connected printer's row shows it.
    QPushButton *addDisconnectButton(const QString &title);

private:
    QLabel *addLine(const QString &caption, const QString &name);
    void updateSign();

    Ks::PrinterCellKind cellKind;
    QxPrinter shown;
    QGridLayout *grid;
    QLabel *imageViewSign;
    QLabel *labelName = nullptr;
    QLabel *labelConnectDate = nullptr;
    QLabel *labelType = nullptr;
    QLabel *labelMAC = nullptr;
    QLabel *labelSoftVersion = nullptr;
    QLabel *labelHardVersion = nullptr;
    QLabel *labelPCName = nullptr;
    QLabel *labelPCAddress = nullptr;
};
