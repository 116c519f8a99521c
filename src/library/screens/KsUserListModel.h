#pragma once

#include "services/KsUser.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// The rows of a list of the company's users: one per user, in the stored order, with the texts a row shows
// and, while users are being picked, whether each is picked. Owned by the screen that shows the list.
class KsUserListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        // Qt::DisplayRole is the name.
        PhoneRole = Qt::UserRole + 1,
        ManagerRole,
        // Whether the row shows a pick mark at all.
        PickingRole,
        PickedRole,
        UserIdRole,
    };

    explicit KsUserListModel(QObject *parent = nullptr);

    void setUsers(const QList<KsUser> &users);
    QList<KsUser> users() const { return shownUsers; }
    const KsUser &user(int row) const { return shownUsers.at(row); }

    void setPicking(bool picking);
    void setPickedIds(const QStringList &ids);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<KsUser> shownUsers;
    QStringList pickedIds;
    bool picking = false;
};
