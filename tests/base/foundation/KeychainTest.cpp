/*
 * Checks that passwords saved through QxCache can be read back, both without a secret service and
 * with a real one. The first test points the process at a bus that does not exist and expects
 * passwords to stay in memory. The second runs twice: the outer run starts the test program again
 * under a private session bus and judges its output, and the inner run starts a keyring daemon and
 * does the actual checks. A separate command-line tool confirms there that items are exchanged
 * with the keyring itself.
 */
#include "base/foundation/QxCache.h"
#include "support/KsLogCapture.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::IsEmpty;

namespace {

const QString server = u"kesto-test-server"_s;

// Waits on the test's event loop for the answer, which must not come inside the call.
QString passwordOf(const QString &username, const QString &serverName = server)
{
    QObject context;
    std::optional<QString> answer;
    QxCache::passwordWithUsername(username, serverName, &context, [&](const QString &password) {
        EXPECT_FALSE(answer) << "answered twice";
        answer = password;
    });
    EXPECT_FALSE(answer) << "answered inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30000)) << "no answer";
    return answer.value_or(u"<no answer>"_s);
}

// Sets a variable for the lifetime of the object and then puts back what was there. Whether it
// existed is kept separately, because an unset variable must be removed again rather than set to
// an empty value. The name is stored as a bare pointer, so it has to outlive the object; string
// literals do.
class EnvironmentOverride
{
public:
    EnvironmentOverride(const char *name, const QByteArray &value)
        : name(name)
        , had(qEnvironmentVariableIsSet(name))
        , previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        if (had)
            qputenv(name, previous);
        else
            qunsetenv(name);
    }

private:
    const char *name;
    bool had;
    QByteArray previous;
};

// Searches raw bytes in all subfolders, hidden files included. A file that cannot be opened is
// passed over. Callers give the part that the saved passwords share, so one search covers both.
bool anyFileHolds(const QString &folder, const QByteArray &secret)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
            return true;
    }
    return false;
}

// A secret service of this test's own: gnome-keyring with an unlocked login keyring, on the session bus that
// dbus-run-session made for this process. Stopped when this goes.
class SecretServiceDaemon
{
public:
    SecretServiceDaemon()
    {
        daemon.setProcessChannelMode(QProcess::MergedChannels);
        daemon.start(u"gnome-keyring-daemon"_s, { u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s });
        // With --unlock the daemon reads the keyring password from standard input up to its end,
        // so the channel must be closed after writing or it would keep waiting.
        daemon.write("kesto-test-keyring");
        daemon.closeWriteChannel();
        ready = QTest::qWaitFor(&SecretServiceDaemon::hasLoginKeyring, 20000);
    }
    // Asks politely first and kills after five seconds; the final wait makes sure the process is
    // gone before QProcess is destroyed.
    ~SecretServiceDaemon()
    {
        daemon.terminate();
        if (!daemon.waitForFinished(5000)) {
            daemon.kill();
            daemon.waitForFinished();
        }
    }

    bool isReady() const { return ready; }
    QByteArray output() { return daemon.readAll(); }

private:
    // Without auto-start, so the bus never starts a second daemon of its own while this one comes up.
    static bool hasLoginKeyring()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s,
            u"org.freedesktop.Secret.Service"_s, u"ReadAlias"_s);
        call << u"default"_s;
        call.setAutoStartService(false);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
        // The service answers "/" when no collection carries the alias, so a reply alone does not
        // yet mean the keyring is there.
        return reply.type() == QDBusMessage::ReplyMessage
            && reply.arguments().value(0).value<QDBusObjectPath>().path() != u"/";
    }

    QProcess daemon;
    bool ready = false;
};

// secret-tool reads and writes the keyring on its own, as a second opinion. The attributes are those that
// QtKeychain files its items under.
QByteArray secretTool(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess tool;
    tool.start(u"secret-tool"_s, arguments);
    tool.write(input);
    // Closing the input lets a "store" command see the end of the secret; for "lookup" the input
    // is simply empty.
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(20000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput();
}

// Gives alternating attribute names and values, to be appended to a secret-tool command.
const QStringList itemOf(const QString &username)
{
    return { u"xdg:schema"_s, u"org.qt.keychain"_s, u"server"_s, server, u"user"_s, username };
}

// Runs this same test again in a child process under a session bus of its own, with a home of its own so
// that no keyring of the machine is touched.
void runUnderAPrivateSessionBus()
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString runtime = home.path() + u"/run"_s;
    QDir().mkpath(runtime);
    // The runtime folder must be accessible to its owner only, as the XDG base directory rules
    // require.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tells the inner run that it is the inner one. Without this mark it would start yet another
    // child instead of testing.
    environment.insert(u"KESTO_TEST_PRIVATE_BUS"_s, u"1"_s);
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.path() + u"/data"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/config"_s);
    environment.insert(u"XDG_CACHE_HOME"_s, home.path() + u"/cache"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    // The outer bus address must not leak in; dbus-run-session provides a new one.
    environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);

    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(u"dbus-run-session"_s,
        { u"--"_s, QCoreApplication::applicationFilePath(),
            u"--gtest_filter=%1.%2"_s.arg(
                QLatin1StringView(test->test_suite_name()), QLatin1StringView(test->name())) });
    const bool finished = child.waitForFinished(100000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    // readAll() empties the buffer, so the output is taken once and reused in each failure
    // message.
    const std::string output = child.readAll().toStdString();
    EXPECT_TRUE(finished) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    // A skipped test also exits with 0, so the exit code is not enough; the summary has to count
    // one passed test.
    EXPECT_THAT(output, ::testing::HasSubstr("[  PASSED  ] 1 test")) << output;
    // The keyring file under the temporary home shows that the daemon worked there. This must be
    // read before home goes out of scope and is deleted.
    EXPECT_THAT(
        QDir(home.path() + u"/data/keyrings"_s).entryList(QDir::Files), ::testing::Contains(u"login.keyring"_s));
}

} // namespace

TEST(Keychain, WithoutASecretServiceKeepsPasswordsInMemoryOnly)
{
    QTemporaryDir home;
    // Qt opens the session bus once per process and keeps that connection, so the address has to
    // be replaced before anything here uses the bus.
    const EnvironmentOverride noBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath(u"no-bus"_s).toUtf8());
    const EnvironmentOverride homeOverride("HOME", home.path().toUtf8());
    const EnvironmentOverride config("XDG_CONFIG_HOME", home.path().toUtf8());

    {
        // The capture ends with this block, so it covers only the lookup of an unknown user;
        // messages logged by the saves below are not judged.
        KsTest::LogCapture log;
        EXPECT_TRUE(passwordOf(u"nobody"_s).isNull());
        EXPECT_THAT(log.messages(), IsEmpty());
    }
    QxCache::savePassword(u"s3cret-first"_s, u"alice"_s, server);
    QxCache::savePassword(u"s3cret-second"_s, u"alice"_s, server);
    EXPECT_EQ(passwordOf(u"alice"_s), u"s3cret-second"_s);
    // User and server together identify a password; the same user on another server has none.
    EXPECT_TRUE(passwordOf(u"alice"_s, u"another-server"_s).isNull());

    EXPECT_FALSE(anyFileHolds(home.path(), "s3cret"));
    EXPECT_FALSE(anyFileHolds(KsTest::appHome(), "s3cret"));
}

TEST(Keychain, KeepsPasswordsInTheDesktopsSecretService)
{
    // Only the outer run checks for the tools and may skip.
    if (!qEnvironmentVariableIsSet("KESTO_TEST_PRIVATE_BUS")) {
        for (const QString &tool : { u"dbus-run-session"_s, u"gnome-keyring-daemon"_s, u"secret-tool"_s }) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool.toStdString() << " is not installed";
        }
        runUnderAPrivateSessionBus();
        return;
    }

    SecretServiceDaemon daemon;
    ASSERT_TRUE(daemon.isReady()) << daemon.output().toStdString();
    // Starts after the daemon is ready, so messages from the start-up do not count.
    KsTest::LogCapture log;

    // The second save must replace the first, and the umlauts show that the text is stored as
    // UTF-8.
    QxCache::savePassword(u"pässwörd-1"_s, u"alice"_s, server);
    QxCache::savePassword(u"pässwörd-2"_s, u"alice"_s, server);
    EXPECT_EQ(passwordOf(u"alice"_s), u"pässwörd-2"_s);
    EXPECT_EQ(secretTool(QStringList { u"lookup"_s } + itemOf(u"alice"_s)), u"pässwörd-2"_s.toUtf8());

    secretTool(
        QStringList { u"store"_s, u"--label=bob"_s } + itemOf(u"bob"_s) + QStringList { u"type"_s, u"plaintext"_s },
        "from-the-keyring");
    EXPECT_EQ(passwordOf(u"bob"_s), u"from-the-keyring"_s);

    EXPECT_TRUE(passwordOf(u"nobody"_s).isNull());
    EXPECT_THAT(log.messages(), IsEmpty());
}
