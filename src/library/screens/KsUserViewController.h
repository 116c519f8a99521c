#pragma once

#include "base/ui/KsBaseTableViewController.h"

#include <QStringList>

#include <functional>

class KsUserListModel;
class QAction;
class QLabel;

// The signed-in company's users: browsing them (a row opens its detail) or picking some for another feature
// (mode 2, for instance the users who receive an uploaded template). The list is read from the store and
// refreshed from the server each time the screen comes into view. Made by its opener, owned by the stack.
class KsUserViewController : public KsBaseTableViewController
{
    Q_OBJECT

public:
    static constexpr quint64 kPickMode = 2;
    // The time the refresh button shows "完成" before it can be pressed again.
    static constexpr int refreshDoneMsecs = 500;

    using PickedBlock = std::function<void(const QStringList &userIds)>;

    explicit KsUserViewController(QWidget *parent = nullptr);
    ~KsUserViewController() override;

    // The picker of a template upload's receivers: any number of users, at least one.
    static KsUserViewController *receiverPicker(PickedBlock didSelect);

    // Pick mode: the most users that may be picked and the fewest needed to confirm (0 or less: no limit).
    void setMaxSelectCount(qint32 count) { maxSelectCount = count; }
    void setMinSelectCount(qint32 count) { minSelectCount = count; }
    void setSelectedUserIds(const QStringList &ids) { selectedUserIds = ids; }
    QStringList selected() const { return selectedUserIds; }
    // Runs once with the picked ids after the screen has closed on "确定".
    void didSelectedUsersHandler(PickedBlock block) { pickedBlock = std::move(block); }

    bool enableSeparator() const override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void clean() override;

    void loadData();
    void refreshUsers();
    void didSelectRow(int row);

private:
    bool isPicking() const;
    void showStoredUsers();
    void makeBarButtons();
    void updateBarButton();
    void addPickedId(const QString &userId);
    void createUser();
    void confirm();
    void endRefresh();
    void showBarChanges();

    KsUserListModel *model = nullptr;
    QLabel *emptyNote = nullptr;
    QAction *refreshButton = nullptr;
    QAction *barButton = nullptr;
    PickedBlock pickedBlock;
    QStringList selectedUserIds;
    qint32 maxSelectCount = 0;
    qint32 minSelectCount = 0;
    bool refreshing = false;
};
