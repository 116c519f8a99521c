#pragma once

#include "base/ui/KsAppScreen.h"
#include "base/ui/QxBaseTableViewController.h"

// The base of the app's list screens: a QxBaseTableViewController with the app's notifications, the default
// alerts for received files and the back button (KsAppScreen). A list comes back with no row selected.
class KsBaseTableViewController : public KsAppScreen<QxBaseTableViewController>
{
    Q_OBJECT

public:
    explicit KsBaseTableViewController(QWidget *parent = nullptr);
    ~KsBaseTableViewController() override;

    void viewWillAppear() override;
};
