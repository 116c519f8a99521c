#pragma once

#include "services/KsUser.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The signed-in company's users on the cloud server: the list, which the configuration store keeps for the
// screens, and creating, changing and deleting users. Each request carries the stored login id and tells
// the user of its own failures. No state of its own; GUI thread.
class KsUserHelper
{
public:
    using Block = std::function<void()>;
    using CreatedBlock = std::function<void(const QString &userId)>;
    // The account's login information after the change; null after an error.
    using PasswordBlock = std::function<void(const QVariant &result)>;
    // Whether the server took the change, so that a screen updates what it shows on success only.
    using OutcomeBlock = std::function<void(bool succeeded)>;

    // Bits to set and to clear.
    struct FactoryFlags
    {
        qint32 addFactoryFlag = 0;
        qint32 delFactoryFlag = 0;
    };
    struct UserFlags
    {
        qint32 addUserFlag = 0;
        qint32 delUserFlag = 0;
    };

    // The password kinds that a password change names.
    static constexpr int kCompanyPassword = 1;
    static constexpr int kManagePassword = 2;
    static constexpr int kUserPassword = 3;

    KsUserHelper() = delete;

    // Stores a list whose version is new; the completion runs whatever the answer.
    static void loadUsers(Block completion);
    // Null phone and manage password count as empty. The completion runs on success only.
    static void createUserWithUsername(const QString &username, const QString &userPhone, const QString &userPassword,
        const QString &managePassword, bool open, CreatedBlock completion);
    // An empty name or phone leaves that field as it is on the server.
    static void modifyUserForId(
        const QString &userId, const QString &username, const QString &userPhone, Block completion);
    static void modifyUserForId(
        const QString &userId, const QString &username, const QString &userPhone, OutcomeBlock completion);
    static void modifyUserForId(const QString &userId, int passwordType, const QString &oldPassword,
        const QString &newPassword, PasswordBlock completion);
    static void modifyUserForId(const QString &userId, FactoryFlags flags, Block completion);
    // Switching open access off for the company's default user also clears the default user.
    static void modifyUserForId(const QString &userId, UserFlags flags, Block completion);
    static void modifyUserForId(const QString &userId, UserFlags flags, OutcomeBlock completion);
    // An empty id clears the company's default user.
    static void modifyUserForId(const QString &userId, const QString &defaultUserId, Block completion);
    // Deleting the signed-in account signs in again as the company.
    static void removeUser(const std::optional<KsUser> &user, Block completion);
};
