#pragma once

#include "base/ui/KsBaseTableViewCell.h"
#include "printing/firmware/KsVopa.h"

class QLabel;
class QPushButton;

// One package of the firmware update screen: its release day, its release notes and the button that starts
// the update with it. The screen's list owns it; it keeps a copy of the record it shows.
class KsPrinterUpdateTableViewCell : public KsBaseTableViewCell
{
    Q_OBJECT

public:
    explicit KsPrinterUpdateTableViewCell(QWidget *parent = nullptr);
    ~KsPrinterUpdateTableViewCell() override;

    const KsVopa &vopa() const;
    void setVopa(const KsVopa &vopa);
    void update();

    QLabel *labelReleaseTime;
    QLabel *labelMessage;
    QPushButton *buttonUpdate;

private:
    KsVopa shown;
};
