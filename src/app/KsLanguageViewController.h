#pragma once

#include "base/ui/KsBaseDetailViewController.h"

// The interface language: follow the system, or one of the three languages. A choice rebuilds the whole app
// in that language (start-up answers the language notification), which closes this screen. Made by the
// settings screen and owned by the stack.
class KsLanguageViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    explicit KsLanguageViewController(QWidget *parent = nullptr);
    ~KsLanguageViewController() override;

    void viewDidLoad() override;
    void loadFunctionData();
};
