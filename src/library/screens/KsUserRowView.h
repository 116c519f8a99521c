#pragma once

#include "base/ui/QxBaseTableViewCell.h"
#include "library/screens/KsUserTableViewCell.h"

// One user as a row of a grouped screen (the account screen's open-access users), drawn as the user
// lists draw their rows. Tapping it is the screen's business. Owned by the list that shows it.
class KsUserRowView : public QxBaseTableViewCell
{
    Q_OBJECT

public:
    explicit KsUserRowView(const KsUser &user, QWidget *parent = nullptr);

    const KsUserTableViewCell::Row &row() const { return shown; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KsUserTableViewCell::Row shown;
};
