#include "KsCloudSimAccounts.h"

#include "KsCloudSim.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// The server's answers; the app maps them to its messages.
enum Code {
    kOk = 0,
    kWrongPassword = 9,
    kRefused = 10,
    kNeedsCompany = 11,
    kUnknownAccount = 12,
    kExpired = 19,
    kNotSignedIn = 20,
    kNameTaken = 30,
    kBadPassword = 31,
    kBadNewPassword = 32,
};

bool isDigest(const QString &text)
{
    static const QRegularExpression form(u"^[0-9A-F]{32}$"_s);
    return form.match(text).hasMatch();
}

bool isPhone(const QString &text)
{
    static const QRegularExpression form(u"^[0-9+ -]*$"_s);
    return form.match(text).hasMatch();
}

QString text(const QJsonObject &body, const QString &key)
{
    return body.value(key).toString();
}

qint32 number(const QJsonObject &body, const QString &key)
{
    return qint32(body.value(key).toInteger());
}

QString userIdOf(const KsCloudRequest &request)
{
    return request.query.queryItemValue(u"userID"_s, QUrl::FullyDecoded);
}

} // namespace

KsCloudSimAccounts::KsCloudSimAccounts(KsCloudSim &sim)
    : m_sim(sim)
{
    const auto route = [this](KsCloudReply (KsCloudSimAccounts::*handler)(const KsCloudRequest &)) {
        return [this, handler](const KsCloudRequest &request) { return (this->*handler)(request); };
    };
    sim.addRoute(u"GET"_s, u"login/hello"_s, route(&KsCloudSimAccounts::hello));
    sim.addRoute(u"POST"_s, u"login"_s, route(&KsCloudSimAccounts::login));
    // The crash report goes below its own base, which may also be the API's.
    sim.addRoute(u"POST"_s, u"crash"_s, route(&KsCloudSimAccounts::crash));
    sim.addRootRoute(u"POST"_s, u"qx/crash"_s, route(&KsCloudSimAccounts::crash));
    sim.addRoute(u"GET"_s, u"user"_s, route(&KsCloudSimAccounts::listUsers));
    sim.addRoute(u"POST"_s, u"user"_s, route(&KsCloudSimAccounts::createUser));
    sim.addRoute(u"PUT"_s, u"user"_s, route(&KsCloudSimAccounts::changeUser));
    sim.addRoute(u"DELETE"_s, u"user"_s, route(&KsCloudSimAccounts::deleteUser));
}

QString KsCloudSimAccounts::addCompany(const QString &name, const QString &password, const QString &phone)
{
    Company company { u"F%1"_s.arg(m_nextId++), name, phone, digest(password), 0, {} };
    m_companies.append(company);
    return company.factoryId;
}

QString KsCloudSimAccounts::addUser(const QString &factoryId, const QString &username, const QString &password,
    const QString &phone, const QString &managePassword)
{
    User user { u"U%1"_s.arg(m_nextId++), factoryId, username, phone, digest(password),
        managePassword.isEmpty() ? QString() : digest(managePassword), 0 };
    m_users.append(user);
    usersChanged(factoryId);
    return user.userId;
}

std::optional<KsCloudSimAccounts::Company> KsCloudSimAccounts::company(const QString &factoryId) const
{
    for (const Company &company : m_companies) {
        if (company.factoryId == factoryId)
            return company;
    }
    return std::nullopt;
}

std::optional<KsCloudSimAccounts::User> KsCloudSimAccounts::user(const QString &userId) const
{
    for (const User &user : m_users) {
        if (user.userId == userId)
            return user;
    }
    return std::nullopt;
}

QList<KsCloudSimAccounts::User> KsCloudSimAccounts::users(const QString &factoryId) const
{
    QList<User> found;
    for (const User &user : m_users) {
        if (user.factoryId == factoryId)
            found.append(user);
    }
    return found;
}

QString KsCloudSimAccounts::usersVersion(const QString &factoryId) const
{
    return u"u%1"_s.arg(m_usersVersions.value(factoryId));
}

bool KsCloudSimAccounts::isOpen(const QString &loginId) const
{
    return m_sessions.contains(loginId);
}

void KsCloudSimAccounts::endLogin(const QString &loginId)
{
    m_sessions.remove(loginId);
}

QList<QString> KsCloudSimAccounts::loginIds() const
{
    return m_sessions.keys();
}

QList<KsCloudSimAccounts::Crash> KsCloudSimAccounts::crashes() const
{
    return m_crashes;
}

QString KsCloudSimAccounts::digest(const QString &password) const
{
    const QByteArray bytes = (password + m_sim.passwordSuffix()).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

KsCloudReply KsCloudSimAccounts::hello(const KsCloudRequest &request)
{
    const QString loginId = request.query.queryItemValue(u"loginID"_s, QUrl::FullyDecoded);
    if (loginId.isEmpty())
        return KsCloudReply::envelope(kOk, QJsonObject { { u"loginID"_s, QJsonValue::Null } });
    if (!m_sessions.contains(loginId))
        return KsCloudReply::envelope(kExpired, u"login expired"_s);
    return KsCloudReply::envelope(kOk, QJsonObject { { u"loginID"_s, loginId } });
}

KsCloudReply KsCloudSimAccounts::login(const KsCloudRequest &request)
{
    const QJsonObject body = request.json.toObject();
    const QString username = text(body, u"username"_s);
    const QString factoryName = text(body, u"factoryName"_s);
    const QString password = text(body, u"password"_s);

    Session session;
    QString expectedDigest;
    if (Company *company = companyNamed(factoryName.isEmpty() ? username : factoryName);
        company && (factoryName.isEmpty() || factoryName == username)) {
        session = { company->factoryId, {} };
        expectedDigest = company->passwordDigest;
    } else if (company) {
        User *user = userNamed(company->factoryId, username);
        if (!user)
            return KsCloudReply::envelope(kUnknownAccount, u"no such user"_s);
        session = { company->factoryId, user->userId };
        expectedDigest = user->passwordDigest;
    } else if (factoryName.isEmpty()) {
        const bool isSomeonesUser = std::any_of(
            m_users.cbegin(), m_users.cend(), [&](const User &user) { return user.username == username; });
        return KsCloudReply::envelope(isSomeonesUser ? kNeedsCompany : kUnknownAccount, u"which company?"_s);
    } else {
        return KsCloudReply::envelope(kUnknownAccount, u"no such company"_s);
    }
    if (password != expectedDigest)
        return KsCloudReply::envelope(kWrongPassword, u"wrong password"_s);

    const QString loginId = openSession(session);
    QJsonObject answer = loginInfo(session);
    answer.insert(u"loginID"_s, loginId);
    answer.insert(u"loginType"_s, loginType(session));
    return KsCloudReply::envelope(kOk, answer);
}

KsCloudReply KsCloudSimAccounts::crash(const KsCloudRequest &request)
{
    m_crashes.append({ request.query.queryItemValue(u"loginID"_s, QUrl::FullyDecoded), request.json.toObject() });
    return KsCloudReply::envelope(kOk);
}

KsCloudReply KsCloudSimAccounts::listUsers(const KsCloudRequest &request)
{
    const Session *signedIn = session(request);
    if (!signedIn)
        return KsCloudReply::envelope(kNotSignedIn, u"not signed in"_s);
    QJsonArray items;
    for (const User &user : users(signedIn->factoryId)) {
        items.append(QJsonObject { { u"userID"_s, user.userId }, { u"username"_s, user.username },
            { u"userPhone"_s, user.userPhone }, { u"userFlag"_s, user.userFlag },
            { u"hasManagePassword"_s, !user.managePasswordDigest.isEmpty() } });
    }
    return KsCloudReply::envelope(
        kOk, QJsonObject { { u"version"_s, usersVersion(signedIn->factoryId) }, { u"items"_s, items } });
}

KsCloudReply KsCloudSimAccounts::createUser(const KsCloudRequest &request)
{
    const Session *signedIn = session(request);
    if (!signedIn || loginType(*signedIn) == kUser)
        return KsCloudReply::envelope(kNotSignedIn, u"not allowed"_s);
    const QJsonObject body = request.json.toObject();
    const QString username = text(body, u"username"_s);
    if (username.isEmpty() || userNamed(signedIn->factoryId, username))
        return KsCloudReply::envelope(kNameTaken, u"name taken"_s);
    const QString password = text(body, u"userPassword"_s);
    const QString managePassword = text(body, u"managePassword"_s);
    if (!isDigest(password))
        return KsCloudReply::envelope(kBadPassword, u"password is no digest"_s);
    if (!isDigest(managePassword))
        return KsCloudReply::envelope(kBadNewPassword, u"manage password is no digest"_s);
    User user { u"U%1"_s.arg(m_nextId++), signedIn->factoryId, username, text(body, u"userPhone"_s), password,
        managePassword == digest({}) ? QString() : managePassword, number(body, u"userFlag"_s) };
    m_users.append(user);
    usersChanged(user.factoryId);
    return KsCloudReply::envelope(kOk, QJsonObject { { u"userID"_s, user.userId } });
}

KsCloudReply KsCloudSimAccounts::changeUser(const KsCloudRequest &request)
{
    const Session *signedIn = session(request);
    User *target = findUser(userIdOf(request));
    const bool isCompanyItself = userIdOf(request) == (signedIn ? signedIn->factoryId : QString());
    if (!signedIn || (!isCompanyItself && (!target || target->factoryId != signedIn->factoryId))
        || (loginType(*signedIn) == kUser && (!target || target->userId != signedIn->userId)))
        return KsCloudReply::envelope(kNotSignedIn, u"not allowed"_s);
    Company &company = *findCompany(signedIn->factoryId);
    const QJsonObject body = request.json.toObject();

    if (body.contains(u"passwordType"_s)) {
        const QString oldPassword = text(body, u"oldPassword"_s);
        const QString newPassword = text(body, u"newPassword"_s);
        if (!isDigest(newPassword))
            return KsCloudReply::envelope(kBadNewPassword, u"new password is no digest"_s);
        switch (number(body, u"passwordType"_s)) {
        case 1:
            if (oldPassword != company.passwordDigest)
                return KsCloudReply::envelope(kBadPassword, u"wrong old password"_s);
            company.passwordDigest = newPassword;
            break;
        case 2:
            if (!target)
                return KsCloudReply::envelope(kRefused, u"no such user"_s);
            if (loginType(*signedIn) == kUser && !target->managePasswordDigest.isEmpty()
                && oldPassword != target->managePasswordDigest)
                return KsCloudReply::envelope(kBadPassword, u"wrong old password"_s);
            target->managePasswordDigest = newPassword == digest({}) ? QString() : newPassword;
            break;
        case 3:
            if (!target)
                return KsCloudReply::envelope(kRefused, u"no such user"_s);
            target->passwordDigest = newPassword;
            break;
        default:
            return KsCloudReply::envelope(kRefused, u"no such password"_s);
        }
        usersChanged(company.factoryId);
        return KsCloudReply::envelope(kOk, loginInfo(*signedIn));
    }

    if (body.contains(u"username"_s) || body.contains(u"userPhone"_s)) {
        const QString username = text(body, u"username"_s);
        const QString phone = text(body, u"userPhone"_s);
        if (!target)
            return KsCloudReply::envelope(kRefused, u"the company is no user"_s);
        if (!isPhone(phone))
            return KsCloudReply::envelope(kRefused, u"no phone number"_s);
        if (const User *other = userNamed(company.factoryId, username); other && other != target)
            return KsCloudReply::envelope(kNameTaken, u"name taken"_s);
        // An empty value leaves the field as it was.
        if (!username.isEmpty())
            target->username = username;
        if (!phone.isEmpty())
            target->userPhone = phone;
    }
    if (body.contains(u"addFactoryFlag"_s) || body.contains(u"delFactoryFlag"_s)) {
        if (loginType(*signedIn) != kCompany)
            return KsCloudReply::envelope(kNotSignedIn, u"only the company"_s);
        company.factoryFlag
            = (company.factoryFlag | number(body, u"addFactoryFlag"_s)) & ~number(body, u"delFactoryFlag"_s);
    }
    if (body.contains(u"addUserFlag"_s) || body.contains(u"delUserFlag"_s)) {
        if (!target)
            return KsCloudReply::envelope(kRefused, u"the company is no user"_s);
        target->userFlag = (target->userFlag | number(body, u"addUserFlag"_s)) & ~number(body, u"delUserFlag"_s);
    }
    if (body.contains(u"defaultUser"_s))
        company.defaultUser = text(body, u"defaultUser"_s);
    usersChanged(company.factoryId);
    return KsCloudReply::envelope(kOk, loginInfo(*signedIn));
}

KsCloudReply KsCloudSimAccounts::deleteUser(const KsCloudRequest &request)
{
    const Session *signedIn = session(request);
    const User *target = findUser(userIdOf(request));
    if (!signedIn || !target || target->factoryId != signedIn->factoryId
        || (loginType(*signedIn) == kUser && target->userId != signedIn->userId))
        return KsCloudReply::envelope(kNotSignedIn, u"not allowed"_s);
    const QString userId = target->userId;
    const QString factoryId = target->factoryId;
    m_users.removeIf([&](const User &user) { return user.userId == userId; });
    m_sessions.removeIf([&](const auto &entry) { return entry.value().userId == userId; });
    if (Company *company = findCompany(factoryId); company && company->defaultUser == userId)
        company->defaultUser.clear();
    usersChanged(factoryId);
    return KsCloudReply::envelope(kOk);
}

QString KsCloudSimAccounts::openSession(const Session &session)
{
    QString loginId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_sessions.insert(loginId, session);
    return loginId;
}

const KsCloudSimAccounts::Session *KsCloudSimAccounts::session(const KsCloudRequest &request) const
{
    const auto found = m_sessions.constFind(request.query.queryItemValue(u"loginID"_s, QUrl::FullyDecoded));
    return found == m_sessions.cend() ? nullptr : &found.value();
}

int KsCloudSimAccounts::loginType(const Session &session) const
{
    if (session.userId.isEmpty())
        return kCompany;
    const std::optional<User> user = this->user(session.userId);
    return user && !user->managePasswordDigest.isEmpty() ? kManager : kUser;
}

QJsonObject KsCloudSimAccounts::loginInfo(const Session &session) const
{
    const Company company = this->company(session.factoryId).value_or(Company());
    const std::optional<User> user = this->user(session.userId);
    return {
        { u"factoryID"_s, company.factoryId },
        { u"factoryName"_s, company.factoryName },
        { u"factoryPhone"_s, company.factoryPhone },
        { u"factoryFlag"_s, company.factoryFlag },
        { u"defaultUser"_s, company.defaultUser },
        { u"userID"_s, user ? user->userId : QString() },
        { u"username"_s, user ? user->username : company.factoryName },
        { u"userPhone"_s, user ? user->userPhone : company.factoryPhone },
        { u"userFlag"_s, user ? user->userFlag : 0 },
        { u"hasManagePassword"_s, user && !user->managePasswordDigest.isEmpty() },
    };
}

KsCloudSimAccounts::Company *KsCloudSimAccounts::companyNamed(const QString &name)
{
    for (Company &company : m_companies) {
        if (company.factoryName == name)
            return &company;
    }
    return nullptr;
}

KsCloudSimAccounts::Company *KsCloudSimAccounts::findCompany(const QString &factoryId)
{
    for (Company &company : m_companies) {
        if (company.factoryId == factoryId)
            return &company;
    }
    return nullptr;
}

KsCloudSimAccounts::User *KsCloudSimAccounts::userNamed(const QString &factoryId, const QString &username)
{
    for (User &user : m_users) {
        if (user.factoryId == factoryId && user.username == username)
            return &user;
    }
    return nullptr;
}

KsCloudSimAccounts::User *KsCloudSimAccounts::findUser(const QString &userId)
{
    for (User &user : m_users) {
        if (user.userId == userId)
            return &user;
    }
    return nullptr;
}

void KsCloudSimAccounts::usersChanged(const QString &factoryId)
{
    ++m_usersVersions[factoryId];
}
