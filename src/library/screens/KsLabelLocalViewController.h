#pragma once

#include "base/ui/KsBaseViewController.h"
#include "library/screens/KsLabelListModel.h"

class KsLabelListView;

// The labels screen's local tab: the label files of Documents/Local as rows, in the order the user last
// chose (kept for the whole run), re-sorted whenever the library rescans. Made and shown by the labels
// screen, which places its view and calls its hooks.
class KsLabelLocalViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    explicit KsLabelLocalViewController(QWidget *parent = nullptr);
    ~KsLabelLocalViewController() override;

    bool showCustomBackButton() const override { return false; }
    void viewDidLoad() override;
    void networkDidChanged() override;
    void handleLoginNotification(const QVariant &object) override;
    void handleLogoutNotification(const QVariant &object) override;
    void handleRefreshLocalLabelNotification(const QVariant &object) override;

    void sortLabel();
    void loadData();
    void resetLabel();

    KsLabelListView *tableView() const { return m_tableView; }

    // The sort keys of the picker's first column, in its order: (text key, label property).
    static const QList<std::pair<QString, QString>> &sortKeys();
    // The labels ordered by the property (none keeps the order), ascending or not; equal ones keep theirs.
    static QList<KsLabelListModel::Label> sortedLabels(
        QList<KsLabelListModel::Label> labels, const QString &key, bool isAsc);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KsLabelListView *m_tableView;
    bool m_painted = false;
    bool m_rescanAfterPaint = false;
};
