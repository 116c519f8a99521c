#pragma once

#include "base/ui/KsAppScreen.h"
#include "base/ui/QxBaseViewController.h"

// The base of the app's plain screens: a QxBaseViewController with the app's notifications, the default
// alerts for received files and the back button (KsAppScreen).
class KsBaseViewController : public KsAppScreen<QxBaseViewController>
{
    Q_OBJECT

public:
    explicit KsBaseViewController(QWidget *parent = nullptr);
    ~KsBaseViewController() override;
};
