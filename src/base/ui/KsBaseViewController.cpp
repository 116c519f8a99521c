#include "base/ui/KsBaseViewController.h"

KsBaseViewController::KsBaseViewController(QWidget *parent)
    : KsAppScreen<QxBaseViewController>(parent)
{ }

KsBaseViewController::~KsBaseViewController() = default;
