#pragma once

#include "base/ui/KsBaseDetailViewController.h"

// A legend of the element kinds: the label and each kind that can be inserted, with its picture. Nothing in
// the app opens it yet; whoever pushes it gives it to the stack.
class KsDefaultPropertyViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    explicit KsDefaultPropertyViewController(QWidget *parent = nullptr);
    ~KsDefaultPropertyViewController() override;

    void viewDidLoad() override;
};
