#pragma once

#include <QString>

// One user of the signed-in company, as the cloud lists it. A value: the configuration store keeps the
// account's list of them, and the user screens read that list.
class KsUser
{
public:
    static KsUser userWithUserId(const QString &userId, const QString &username, const QString &userPhone,
        qint32 userFlag, bool hasManagePassword);

    QString userId() const { return m_userId; }
    QString username() const { return m_username; }
    QString userPhone() const { return m_userPhone; }
    // Flag bits; bit 0 set means the user has no open access.
    qint32 userFlag() const { return m_userFlag; }
    bool hasManagePassword() const { return m_hasManagePassword; }
    bool allowOpenAccess() const { return (m_userFlag & 1) == 0; }

    friend bool operator==(const KsUser &, const KsUser &) = default;

private:
    QString m_userId;
    QString m_username;
    QString m_userPhone;
    qint32 m_userFlag = 0;
    bool m_hasManagePassword = false;
};
