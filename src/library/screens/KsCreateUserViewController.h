#pragma once

#include "base/ui/KsBaseDetailViewController.h"

#include <QString>

#include <functional>

// The form that creates a user of the signed-in company: name, password (pre-filled with the setting
// newUserPassword), phone, manage password and, where the company allows it, open access. Owns the entries
// until it closes; a create that fails leaves them for another try. Made by its opener, owned by the stack.
class KsCreateUserViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    using CreatedBlock = std::function<void(const QString &userId)>;

    struct Entries
    {
        QString username;
        QString userPassword;
        QString userPhone;
        QString managePassword;
        bool openAccess = false;
    };

    explicit KsCreateUserViewController(QWidget *parent = nullptr);
    ~KsCreateUserViewController() override;

    // Runs once with the new user's id after a successful create, before the form closes.
    void didCreatedUserHandler(CreatedBlock block) { createdBlock = std::move(block); }
    const Entries &entries() const { return user; }

    void viewDidLoad() override;
    void viewWillAppear() override;
    void clean() override;

    void loadFunctionData();
    void createUser();

private:
    void editName();
    void editField(QString Entries::*field, const QString &titleKey, const QString &placeholderKey, bool password,
        bool phone = false);

    Entries user;
    CreatedBlock createdBlock;
};
