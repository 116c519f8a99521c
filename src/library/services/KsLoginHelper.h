#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

// The cloud login: the check that turns a stored login back into a valid one, signing in and out, the
// login-valid flag that every cloud screen asks, and the crash-report upload. Class operations over
// process-wide state; GUI thread. Passwords go to the server only as their digest and are kept only in the
// keychain.
class KsLoginHelper
{
public:
    using Block = std::function<void()>;

    KsLoginHelper() = delete;

    // The flag is set and the network is reachable.
    static bool hasLogined();
    // Asks the server whether the stored login id is still good; nothing when the flag is set already or a
    // check is on its way.
    static void checkLoginId();
    // A null password counts as empty. needFactoryNameHandler runs when the server wants the company's name
    // as well; completion runs after a successful login, once the printer models have loaded and
    // kLoginNotification was posted. Every path that gets an answer, or sends nothing, ends the caller's HUD.
    static void loginWithUsername(const QString &username, const QString &factoryName, const QString &password,
        Block needFactoryNameHandler, Block completion);
    // Closes the login (the keychain item and the login kind stay), posts kLogoutNotification, then runs
    // the block.
    static void logout(const Block &completion = {});
    // Closes the login without telling anyone.
    static void clean();
    // Sends the crash text once, without looking at the reply; an empty text sends nothing.
    static void uploadCrash(const QString &crash);

    // The upper-case MD5 digest of the password and the [cloud] passwordSuffix character, as every password
    // is sent.
    static QString passwordDigest(const QString &password);
    // Whether a reply's result can be stored as the account's login information: a map whose known keys, where
    // present, have the types the store reads (texts, whole numbers for the flags, a flag for the password).
    static bool isLoginInfo(const QVariant &result);

    // The facts about this installation that the login check, the login and the crash report carry.
    static QVariantMap deviceFacts();
};
