#pragma once

#include "base/ui/KsBaseTableViewController.h"

#include <QStringList>

#include <functional>
#include <memory>

class KsLabel;
class KsLabelListModel;
class QLabel;

// The template picker: the account's cloud labels as label rows, searchable (the filter runs on a worker
// and the newest search's list replaces the shown one whole), each with a mark when chosen, optionally
// with a maximum (a maximum of 1 makes a tap replace the choice). "确定" hands the chosen template ids to the
// opener's block once and closes; the back button changes nothing. The opener makes and pushes it; the
// stack owns it.
class KsSelectLabelViewController : public KsBaseTableViewController
{
    Q_OBJECT

public:
    using SelectedHandler = std::function<void(const QStringList &templateIds)>;

    explicit KsSelectLabelViewController(QWidget *parent = nullptr);
    ~KsSelectLabelViewController() override;

    // 0 or less: no limit.
    void setMaxSelectCount(qint32 count) { maxSelectCount = count; }
    void setSelectedTemplateIds(const QStringList &ids) { selectedTemplateIds = ids; }
    void didSelectedTemplateIdsHandler(SelectedHandler handler) { didSelected = std::move(handler); }
    const QStringList &selectedIds() const { return selectedTemplateIds; }
    // The labels listed now.
    const QList<std::shared_ptr<KsLabel>> &shownLabels() const;

    // Whether a label is found by the search text: each word (split at single spaces) is in its name, in
    // any case, or is its width or height in whole millimetres.
    static bool matches(const KsLabel &label, const QString &searchText);

    void viewDidLoad() override;
    void viewWillAppear() override;
    void clean() override;
    void searchResultsUpdated(const QString &text) override;
    void searchResultsCancelled() override;

    void loadData();
    void tapLabel(const QString &templateId);
    void selectLabel();

private:
    void showRows();

    qint32 maxSelectCount = 0;
    QStringList selectedTemplateIds;
    SelectedHandler didSelected;
    KsLabelListModel *rows = nullptr;
    // Counts the list builds, so that a build overtaken by a newer one is dropped.
    quint64 generation = 0;
    QLabel *emptyHint = nullptr;
};
