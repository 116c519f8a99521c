#include "app/KsTerminationSignal.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;

namespace {

// The program `kesto` as a user starts it, in a folder of its own, with no display to reach, no Bluetooth
// service and the network on the loopback.
class Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        QFile settings(QDir(home.path()).filePath(u"settings.ini"_s));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[network]\nloopbackOnly=true\n");
        settings.close();
        for (const QString &name : { u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s })
            environment.remove(name);
        environment.insert(u"KESTO_HOME"_s, home.path());
        environment.insert(u"LANG"_s, u"en_US.UTF-8"_s);
        environment.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, u"unix:path=/nonexistent"_s);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
    }

    // Runs it to its end and returns what it printed.
    QString answer(const QString &argument)
    {
        program.start(QStringLiteral(KESTO_PROGRAM), { argument });
        EXPECT_TRUE(program.waitForFinished(20000)) << argument.toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(program.readAllStandardOutput());
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess program;
};

} // namespace

TEST_F(Program, AnswersHelpAndVersionWithoutADisplay)
{
    EXPECT_EQ(answer(u"--version"_s), u"Kesto " KESTO_PROJECT_VERSION "\n"_s);
    const std::string help = answer(u"--help"_s).toStdString();
    EXPECT_THAT(help, HasSubstr("--version"));
    EXPECT_THAT(help, HasSubstr("com.quorvex.kesto.label://"));
    EXPECT_THAT(help, HasSubstr(".kslb"));
}

// Qt's painting log shows the main window flushed to the screen; SIGTERM, as at the end of a session, then
// ends the event loop, so the program returns as after its window closed. Nothing went wrong on the way: no
// critical message and no warning of the app's own, but for the printer links, which depend on the machine
// (here no Bluetooth service, and a printer port that other programs on it may hold).
TEST_F(Program, PaintsItsMainWindowAndEndsCleanlyOnSIGTERM)
{
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"QT_LOGGING_RULES"_s, u"qt.widgets.painting=true"_s);
    environment.insert(u"QT_MESSAGE_PATTERN"_s, u"%{type} %{category}: %{message}"_s);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KESTO_PROGRAM), {});
    QString log;
    const QRegularExpression painted(u"Flushing .* of QxMainWindow\\(.*\"mainWindow\"\\)"_s);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            log += QString::fromLocal8Bit(program.readAllStandardError());
            return log.contains(painted);
        },
        20000))
        << log.toStdString();

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    log += QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QRegularExpression wrong(
        u"^(critical|fatal) .*|^warning kesto\\.(?!printer\\.).*"_s, QRegularExpression::MultilineOption);
    EXPECT_EQ(wrong.match(log).captured(), QString());
}

TEST(TerminationSignal, EachSignalRunsTheHandlerOnTheEventLoopAndTheDefaultReturnsAfterwards)
{
    int ended = 0;
    {
        KsTerminationSignal termination([&] { ++ended; });
        ASSERT_TRUE(termination.install());
        KsTerminationSignal second([] {});
        EXPECT_FALSE(second.install()) << "one at a time";

        ASSERT_EQ(std::raise(SIGTERM), 0);
        EXPECT_EQ(ended, 0) << "not inside the signal handler";
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, 5000));
        ASSERT_EQ(std::raise(SIGINT), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 2; }, 5000));
    }
    struct sigaction now
    {
    };
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}
