/*
 * Runs a program of the build to its end in a changed environment and returns its exit state and
 * both output streams.
 */
#include "support/KsChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

namespace KsTest {

ChildRun runChild(const QStringList &arguments, const QString &home)
{
    return runProgram(QStringLiteral("kesto_test_child"), arguments, home);
}

ChildRun runProgram(const QString &program, const QStringList &arguments, const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KESTO_HOME"), home);
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Added after the inherited options, because the sanitizer lets a later setting of the same
    // flag win.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        asan + QStringLiteral(":detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0"));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // The program is looked for beside the running test program, not on the search path.
    child.start(QDir(QCoreApplication::applicationDirPath()).filePath(program), arguments);
    // A child still running after 60 seconds is killed, then waited for, so that its exit state
    // and output can be read.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    return { child.exitStatus(), child.exitCode(), child.readAllStandardOutput(), child.readAllStandardError() };
}

} // namespace KsTest
