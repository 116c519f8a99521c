#pragma once

#include <QFileDevice>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class QObject;
class QSettings;

// The app's key-value stores.
//
// An instance is a document store: a dictionary kept in memory and mirrored, whole, in one property-list file
// (PropertyList.h) under Documents. Its owner holds it as long as it needs it; the configuration store keeps
// one for the life of the process. Every change rewrites the file at once, so there is nothing to close.
// A file that cannot be read is set aside under another name before the first change replaces it.
//
// The class functions serve three process-wide stores: the temporary store, a dictionary that keeps loaded
// objects (workbooks, code images, module arrays) for the life of the process and is never written to disk;
// the user defaults in defaults.ini of the app folder; and passwords in the desktop's secret service.
// Everything but the passwords may be used from any thread.
class QxCache
{
public:
    // A store without a file, whose changes stay in memory.
    QxCache();
    explicit QxCache(const QString &documentPath);
    ~QxCache();
    QxCache(const QxCache &) = delete;
    QxCache &operator=(const QxCache &) = delete;

    // Binds the store to the file at the absolute path and loads it; a missing file gives an empty store.
    // Nothing changes for an empty path or the path the store is already bound to.
    void initWithDocumentPath(const QString &documentPath);
    // Every later write gives the file these permissions, and a file already there gets them at once: for
    // a store that holds what other users of the computer must not read.
    void setFilePermissions(QFileDevice::Permissions permissions);
    // The value of the key. A missing key takes the default, which is stored (so the file is rewritten,
    // even for a null default, which stores nothing) and returned.
    QVariant documentValueForKey(const QString &key, const QVariant &defaultValue = {});
    // Sets the key (a null value removes it) and rewrites the file. A failed write leaves the file at its last
    // good state and the change in memory.
    void setDocumentValue(const QVariant &value, const QString &key);
    void removeDocumentValueForKey(const QString &key);
    QVariantMap cacheDt() const;
    QString cachePath() const;

    // Stores the value under the key, replacing an older one; nothing for a null value or an empty key.
    static void addTempObject(const QVariant &value, const QString &key);
    // The stored value; a null QVariant when absent.
    static QVariant tempObjectForKey(const QString &key);
    static void removeTempObjectForKey(const QString &key);
    static void cleanTempObjects();
    // A copy of every entry, taken at once; changes go through the functions above.
    static QHash<QString, QVariant> tempDictionary();

    // The user defaults, for the life of the process. Values come back as the INI file keeps them: numbers
    // and flags as text, so read them with toInt() or toBool().
    static QSettings &userDefaults();
    // The value of the key; a missing key with a default takes the default, which is stored and returned.
    static QVariant libraryValueForKey(const QString &key, const QVariant &defaultValue = {});
    // Sets the key (a null value removes it) and writes the file at once.
    static void setLibraryValue(const QVariant &value, const QString &key);

    // Passwords, on the GUI thread only. They are kept by the desktop's secret service under the server name
    // with the user name as account. Where there is no secret service, or it refuses one, the password is
    // kept in memory for the life of the process; it is never written to a plain file. Calls take effect in
    // the order they are made.
    static void savePassword(const QString &password, const QString &username, const QString &serverName);
    // Hands the stored password to the completion, later on the GUI thread: a null QString when there is
    // none. The completion runs once, unless the context is destroyed first.
    using PasswordCompletion = std::function<void(const QString &password)>;
    static void passwordWithUsername(
        const QString &username, const QString &serverName, QObject *context, PasswordCompletion completion);

private:
    struct Document;
    std::unique_ptr<Document> d;
};
