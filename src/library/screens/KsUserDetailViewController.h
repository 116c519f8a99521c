#pragma once

#include "base/ui/KsBaseDetailViewController.h"
#include "services/KsUser.h"

// One user of the signed-in company: name, phone, the two passwords, open access, whether the user is the
// company's default user, and deleting the user. A change the server takes is written into the stored user
// list, so that the other screens show it; a refused one changes nothing. Made by the user list (or the
// account screen) and owned by the stack.
class KsUserDetailViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    explicit KsUserDetailViewController(QWidget *parent = nullptr);
    ~KsUserDetailViewController() override;

    void setUser(const KsUser &user) { shownUser = user; }
    const KsUser &user() const { return shownUser; }

    void viewDidLoad() override;
    void viewWillAppear() override;

    void loadFunctionData();

private:
    void editName();
    void editPhone();
    void editPassword(int passwordType, const QString &titleKey, const QString &placeholderKey);
    void switchOpenAccess(bool isOn);
    void switchDefaultUser(bool isOn);
    void removeUser();
    // Takes the changed record as shown and stored.
    void keep(const KsUser &changed);

    KsUser shownUser;
};
