#pragma once

#include "base/ui/KsBaseDetailViewController.h"

#include <memory>

class KsLabel;

// The page of the new-label sheet: five rows (name, width, height, print direction, paper type) that shape
// a pending label. It owns the pending label, which a new one replaces on every loadData(); the sheet that
// shows the page hands the label to its creator.
class KsCreateLabelDetailViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    explicit KsCreateLabelDetailViewController(QWidget *parent = nullptr);
    ~KsCreateLabelDetailViewController() override;

    bool showCustomBackButton() const override { return false; }
    int heightForRowAtIndexPath(int section, int row) override;

    // A new pending label with the defaults and a name that no local label has; earlier edits are dropped.
    void loadData();
    void loadFunctionData();
    // The first name from this one that no local label has.
    static QString checkLabelName(const QString &name);

    void editLabelName();
    void editLabelWidth();
    void editLabelHeight();

    const std::shared_ptr<KsLabel> &label() const { return pending; }
    void setLabel(std::shared_ptr<KsLabel> label) { pending = std::move(label); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void editSide(bool width);
    void fitRows();

    std::shared_ptr<KsLabel> pending;
    // The five rows share the page's height between them.
    int fittedRowHeight = minimumRowHeight;
    static constexpr int minimumRowHeight = 44;
};
