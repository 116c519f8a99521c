/*
 * Saves and reads passwords through QtKeychain, with a table in memory for those the secret
 * service does not take. Both public functions go through whenServiceKnown(): the first call
 * starts one question on the session bus, calls made meanwhile queue up, and settle() runs them in
 * order once the answer is in. After that, calls run at once. The shared state has no lock, so all
 * of this must stay on the GUI thread.
 */
#include "base/foundation/QxCache.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QHash>
#include <QLoggingCategory>
#include <QPointer>
#include <qt6keychain/keychain.h>

#include <vector>

Q_LOGGING_CATEGORY(lcKeychain, "kesto.keychain")

using namespace Qt::StringLiterals;

namespace {

enum class SecretService { Unknown, Asking, Present, Missing };

using Item = QPair<QString, QString>; // server name, user name

struct Keychain
{
    // Goes from Unknown to Asking to Present or Missing and then stays. Present says only that the
    // service started; a single password can still be refused.
    SecretService service = SecretService::Unknown;
    // Calls made while the bus is being asked, in order.
    std::vector<std::function<void()>> waiting;
    // Passwords that no secret service keeps, for the life of the process only.
    QHash<Item, QString> remembered;
    bool toldMemoryOnly = false;
};

Keychain &keychain()
{
    static Keychain state;
    return state;
}

void settle(SecretService service)
{
    Keychain &state = keychain();
    // Set before the queue runs, because the queued calls read it to choose between the service
    // and memory.
    state.service = service;
    for (const auto &call : std::exchange(state.waiting, {}))
        call();
}

// Asks the session bus to start the secret service; without a bus, or when nothing provides the service,
// the passwords stay in memory. The bus answers asynchronously, so the GUI thread never waits on it.
void askForSecretService()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        settle(SecretService::Missing);
        return;
    }
    QDBusMessage start = QDBusMessage::createMethodCall(
        u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus"_s, u"StartServiceByName"_s);
    start << u"org.freedesktop.secrets"_s << 0u;
    auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(start));
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher *watcher) {
        watcher->deleteLater();
        settle(watcher->isError() ? SecretService::Missing : SecretService::Present);
    });
}

void whenServiceKnown(std::function<void()> call)
{
    Keychain &state = keychain();
    if (state.service == SecretService::Present || state.service == SecretService::Missing) {
        call();
        return;
    }
    state.waiting.push_back(std::move(call));
    if (state.service == SecretService::Unknown) {
        // Asking must be set before the question goes out: without a bus, askForSecretService()
        // settles on Missing before it returns, and setting Asking afterwards would overwrite that
        // and leave later calls queued for good.
        state.service = SecretService::Asking;
        askForSecretService();
    }
}

void remember(const Item &item, const QString &password)
{
    Keychain &state = keychain();
    state.remembered.insert(item, password);
    // The exchange returns the old flag, so the notice is logged once per process.
    if (!std::exchange(state.toldMemoryOnly, true))
        qCInfo(lcKeychain).noquote() << u"没有可用的密码服务，密码只保存在内存里，程序退出后不再保留";
}

void writeToSecretService(const Item &item, const QString &password)
{
    auto *job = new QKeychain::WritePasswordJob(item.first);
    // With no fallback allowed, the job fails where it would otherwise store the password
    // unprotected, and the handler below keeps it in memory.
    job->setInsecureFallback(false);
    job->setKey(item.second);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, [item, password](QKeychain::Job *done) {
        if (done->error() == QKeychain::NoError) {
            // An older copy in memory must go, because passwordFrom() looks there first and would
            // return it in place of the one just stored.
            keychain().remembered.remove(item);
            return;
        }
        qCWarning(lcKeychain).noquote().nospace() << u"保存密码时出错，原因：" << done->errorString();
        remember(item, password);
    });
    job->start();
}

QString passwordFrom(const QKeychain::Job &done, const Item &item)
{
    const Keychain &state = keychain();
    // With the service present, a remembered password is one it refused, so it is newer than what
    // the service may still hold.
    if (const auto kept = state.remembered.constFind(item); kept != state.remembered.cend())
        return *kept;
    switch (done.error()) {
    case QKeychain::NoError:
        return static_cast<const QKeychain::ReadPasswordJob &>(done).textData();
    case QKeychain::EntryNotFound:
        return {};
    default:
        qCWarning(lcKeychain).noquote().nospace() << u"从 Keychain 里获取密码出错，原因：" << done.errorString();
        return {};
    }
}

void readFromSecretService(const Item &item, QObject *context, const QxCache::PasswordCompletion &completion)
{
    auto *job = new QKeychain::ReadPasswordJob(item.first);
    job->setInsecureFallback(false);
    job->setKey(item.second);
    // With the context as receiver, the connection ends when it is destroyed and the completion is
    // not run.
    QObject::connect(job, &QKeychain::Job::finished, context,
        [item, completion](QKeychain::Job *done) { completion(passwordFrom(*done, item)); });
    job->start();
}

} // namespace

void QxCache::savePassword(const QString &password, const QString &username, const QString &serverName)
{
    whenServiceKnown([item = Item(serverName, username), password] {
        if (keychain().service == SecretService::Missing)
            remember(item, password);
        else
            writeToSecretService(item, password);
    });
}

void QxCache::passwordWithUsername(
    const QString &username, const QString &serverName, QObject *context, PasswordCompletion completion)
{
    whenServiceKnown(
        [item = Item(serverName, username), context = QPointer<QObject>(context), completion = std::move(completion)] {
            // The context may have been destroyed while the call was queued; the QPointer is null
            // then.
            if (!context)
                return;
            if (keychain().service == SecretService::Present) {
                readFromSecretService(item, context, completion);
                return;
            }
            // Taken now, so that a later save does not overtake this answer.
            const QString password = keychain().remembered.value(item);
            QMetaObject::invokeMethod(
                context, [completion, password] { completion(password); }, Qt::QueuedConnection);
        });
}
