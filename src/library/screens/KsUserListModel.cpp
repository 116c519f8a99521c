/*
 * Gives a view one row per user and answers the delegate's questions through roles. New users or a
 * change of picking mode reset the model, while new picks only report changed data, so the view
 * keeps its current row and scroll position.
 */
#include "library/screens/KsUserListModel.h"

#include "library/screens/KsUserTableViewCell.h"

KsUserListModel::KsUserListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void KsUserListModel::setUsers(const QList<KsUser> &users)
{
    beginResetModel();
    shownUsers = users;
    endResetModel();
}

void KsUserListModel::setPicking(bool newPicking)
{
    beginResetModel();
    picking = newPicking;
    endResetModel();
}

void KsUserListModel::setPickedIds(const QStringList &ids)
{
    pickedIds = ids;
    // With no users the last row would be -1, which is no valid index. Three users report rows 0
    // to 2.
    if (!shownUsers.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(shownUsers.size()) - 1), { PickedRole });
}

int KsUserListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has rows only under the invalid root index, so a real row reports no children.
    return parent.isValid() ? 0 : int(shownUsers.size());
}

QVariant KsUserListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= shownUsers.size())
        return {};
    const KsUser &shown = shownUsers.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return shown.username();
    case PhoneRole:
        return KsUserTableViewCell::phoneText(shown);
    case ManagerRole:
        return KsUserTableViewCell::managerText(shown);
    case PickingRole:
        return picking;
    case PickedRole:
        return pickedIds.contains(shown.userId());
    case UserIdRole:
        return shown.userId();
    default:
        return {};
    }
}
