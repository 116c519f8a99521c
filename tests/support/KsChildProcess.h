#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs kesto_test_child, the program that the tests start when something must happen in a process of its
// own: a crash, a redirected log, a start that reads the stored state. The sanitizers leave the fatal
// signals to Kesto's own handlers there.
namespace KsTest {

struct ChildRun
{
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    // The exit code, or the signal that ended the child.
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

ChildRun runChild(const QStringList &arguments, const QString &home);
// Runs another program of the build (they all land beside the test programs) the same way.
ChildRun runProgram(const QString &program, const QStringList &arguments, const QString &home);

} // namespace KsTest
