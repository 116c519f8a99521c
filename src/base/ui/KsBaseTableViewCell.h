#pragma once

#include "base/ui/QxBaseTableViewCell.h"

// The base of the app's rows, and the placeholder row that stands in an empty group.
class KsBaseTableViewCell : public QxBaseTableViewCell
{
    Q_OBJECT

public:
    using QxBaseTableViewCell::QxBaseTableViewCell;

    // A row that cannot be tapped and shows the text of "无"; the caller's list takes it.
    static KsBaseTableViewCell *nullCell(QWidget *parent = nullptr);
};
