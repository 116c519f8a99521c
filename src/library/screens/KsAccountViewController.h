#pragma once

#include "base/ui/KsBaseDetailViewController.h"
#include "services/KsUser.h"

#include <QList>

#include <functional>

// The signed-in cloud account ("我的云目录"): its facts, its own name, phone and passwords, the company's
// public-access switch, the company's users, the printer models' default and common labels, the way back
// from a manager's login to the company account and logout. For the open-access kinds of login it lists
// the company's open-access users instead, each signing in with one tap. Which rows show depends on the
// stored account kind; every rebuild reads the store afresh. Pushed by the labels screen while logged in;
// the stack owns it.
class KsAccountViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    explicit KsAccountViewController(QWidget *parent = nullptr);
    ~KsAccountViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

    // Makes the user screens by identifier, "KsCreateUserViewController" (the create-user form) and
    // "KsUserViewController" (the user list in mode 0); set by whoever builds them. Without one the rows
    // say in the log that the screen is not there.
    using UserScreenFactory = std::function<QxBaseViewController *(const QString &identifier)>;
    static void setUserScreenFactory(UserScreenFactory factory);

    void loadFunctionData();
    const QList<KsUser> &openAccessUsers() const { return users; }

    int numberOfRowsInSection(int section) override;
    QxBaseTableViewCell *cellForRowAtIndexPath(int section, int row) override;
    int heightForRowAtIndexPath(int section, int row) override;
    void didSelectRowAtIndexPath(int section, int row) override;

private:
    void loadUsers();
    void switchPublicAccess(bool isOn);
    void editUsername();
    void editUserPhone();
    void changePassword(int passwordType, const QString &oldPassword, const QString &newPassword);
    void editFactoryPassword();
    void editManagePassword();
    void editUserPassword();
    void backToFactory();
    void loginUser(const KsUser &user);
    void logout();
    void popToLabelViewController();
    void pushUserScreen(const QString &identifier);
    static UserScreenFactory &userScreenFactory();

    QList<KsUser> users;
    // The group that lists the open-access users, -1 when it is not shown.
    int usersSection = -1;
};
