/*
 * Fills a default-made record field by field; the flag is kept whole, so 3 denies open access and
 * 2 allows it.
 */
#include "services/KsUser.h"

KsUser KsUser::userWithUserId(
    const QString &userId, const QString &username, const QString &userPhone, qint32 userFlag, bool hasManagePassword)
{
    KsUser user;
    user.m_userId = userId;
    user.m_username = username;
    user.m_userPhone = userPhone;
    user.m_userFlag = userFlag;
    user.m_hasManagePassword = hasManagePassword;
    return user;
}
