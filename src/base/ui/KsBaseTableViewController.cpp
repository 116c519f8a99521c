#include "base/ui/KsBaseTableViewController.h"

#include <QItemSelectionModel>
#include <QTreeView>

KsBaseTableViewController::KsBaseTableViewController(QWidget *parent)
    : KsAppScreen<QxBaseTableViewController>(parent)
{ }

KsBaseTableViewController::~KsBaseTableViewController() = default;

void KsBaseTableViewController::viewWillAppear()
{
    KsAppScreen<QxBaseTableViewController>::viewWillAppear();
    if (QTreeView *list = tableView(); list && list->selectionModel())
        list->selectionModel()->clearSelection();
}
