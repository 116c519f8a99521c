#pragma once

#include "base/ui/KsBaseViewController.h"
#include "library/screens/KsLabelListModel.h"

class KsLabelListView;
class QxSearchHeader;

// Searching the local and cloud labels together: the rows that match every word of the search text, local
// ones first, each with its folder's prefix and the library's buttons whoever opened the labels screen.
// Pushed by the labels screen, owned by the stack.
class KsSearchLabelViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    explicit KsSearchLabelViewController(QWidget *parent = nullptr);
    ~KsSearchLabelViewController() override;

    void viewDidLoad() override;
    void viewDidAppear() override;
    void handleRefreshLocalLabelNotification(const QVariant &object) override;
    void handleRefreshCloudLabelNotification(const QVariant &object) override;

    // Filters on a worker and publishes the result on the GUI thread; nothing while the text is empty.
    void loadData();
    const QList<KsLabelListModel::Label> &labels() const;

    QxSearchHeader *searchHeader() const { return m_search; }
    KsLabelListView *tableView() const { return m_tableView; }

private:
    QxSearchHeader *m_search;
    KsLabelListView *m_tableView;
    QString m_searchText;
    int m_scrollOffset = 0;
    // Results of an older search that come back late are dropped.
    quint64 m_generation = 0;
};
