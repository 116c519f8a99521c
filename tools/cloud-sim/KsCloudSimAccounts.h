#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class KsCloudSim;
struct KsCloudReply;
struct KsCloudRequest;

// The simulator's companies, their users and the sessions that logins open, with the routes of the login
// check, the login, the crash report and the "user" resource. A company signs in with its own name; its users
// sign in with their name and the company's, and a user with a manage password counts as a manager. Owned by
// KsCloudSim; tests and the demo seed it through the add functions.
class KsCloudSimAccounts
{
public:
    // Login kinds that the login answer names.
    static constexpr int kCompany = 1;
    static constexpr int kManager = 2;
    static constexpr int kUser = 3;

    struct Company
    {
        QString factoryId;
        QString factoryName;
        QString factoryPhone;
        QString passwordDigest;
        qint32 factoryFlag = 0;
        QString defaultUser;
    };
    struct User
    {
        QString userId;
        QString factoryId;
        QString username;
        QString userPhone;
        QString passwordDigest;
        QString managePasswordDigest; // empty: none
        qint32 userFlag = 0;
    };
    struct Crash
    {
        QString loginId;
        QJsonObject body;
    };

    explicit KsCloudSimAccounts(KsCloudSim &sim);

    // The ids of what was added. Passwords are plain here and kept as the digest the app sends.
    QString addCompany(const QString &name, const QString &password, const QString &phone = {});
    QString addUser(const QString &factoryId, const QString &username, const QString &password,
        const QString &phone = {}, const QString &managePassword = {});

    std::optional<Company> company(const QString &factoryId) const;
    std::optional<User> user(const QString &userId) const;
    QList<User> users(const QString &factoryId) const;
    // Changes with every change of the company's users.
    QString usersVersion(const QString &factoryId) const;

    // The company or user that a login id signs in, and whether it is still open.
    bool isOpen(const QString &loginId) const;
    // Ends one login, as the server does when a session expires: its next login check is refused.
    void endLogin(const QString &loginId);
    QList<QString> loginIds() const;

    QList<Crash> crashes() const;

    // The upper-case hexadecimal MD5 of the password's UTF-8 bytes and the simulator's suffix.
    QString digest(const QString &password) const;

private:
    struct Session
    {
        QString factoryId;
        QString userId; // empty for the company itself
    };

    KsCloudReply hello(const KsCloudRequest &request);
    KsCloudReply login(const KsCloudRequest &request);
    KsCloudReply crash(const KsCloudRequest &request);
    KsCloudReply listUsers(const KsCloudRequest &request);
    KsCloudReply createUser(const KsCloudRequest &request);
    KsCloudReply changeUser(const KsCloudRequest &request);
    KsCloudReply deleteUser(const KsCloudRequest &request);

    QString openSession(const Session &session);
    const Session *session(const KsCloudRequest &request) const;
    int loginType(const Session &session) const;
    QJsonObject loginInfo(const Session &session) const;
    Company *companyNamed(const QString &name);
    Company *findCompany(const QString &factoryId);
    User *userNamed(const QString &factoryId, const QString &username);
    User *findUser(const QString &userId);
    void usersChanged(const QString &factoryId);

    KsCloudSim &m_sim;
    QList<Company> m_companies;
    QList<User> m_users;
    QHash<QString, Session> m_sessions;
    QHash<QString, int> m_usersVersions;
    QList<Crash> m_crashes;
    int m_nextId = 1;
};
