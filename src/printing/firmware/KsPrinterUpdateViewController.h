#pragma once

#include "base/ui/KsBaseTableViewController.h"
#include "printing/firmware/KsVopa.h"

#include <QList>

#include <optional>

// The firmware update screen: the packages that the server offers for the connected printer, newest as the
// server orders them, each with its version, release day, notes and an update button. Pushed by the printer
// settings screen, owned by the page stack; it reloads the list each time it appears and closes itself when
// the printer goes.
class KsPrinterUpdateViewController : public KsBaseTableViewController
{
    Q_OBJECT

public:
    explicit KsPrinterUpdateViewController(QWidget *parent = nullptr);
    ~KsPrinterUpdateViewController() override;

    bool enableGrouped() const override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void clean() override;

    // Asks the printer for its flags, then the server for its packages.
    void refreshInfo();
    // Shows the packages held now.
    void resetView();
    void handleDidDisconnectedPrinterNotification(const QVariant &object);

    // Nothing until the server answered.
    const std::optional<QList<KsVopa>> &vopas() const { return list; }

private:
    std::optional<QList<KsVopa>> list;
    // Whether the server answered (or failed) since the screen appeared: then an empty list shows "无".
    bool answered = false;
};
