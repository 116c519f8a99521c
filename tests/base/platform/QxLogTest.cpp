/*
 * Checks the text of a crash report and the redirection of the output streams to a log file. The
 * layout of the report is compared directly. Real crashes and redirection run in a child process,
 * because they end the process or take over its streams; the test then reads the exit state and
 * the files the child left in a temporary home.
 */
#include "base/platform/QxLog.h"

#include "support/KsChildProcess.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CrashText, ListsTimeNameReasonAndOneLinePerFrame)
{
    // The 89 milliseconds must come out padded as 089.
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
    EXPECT_EQ(QxLog::crashText(time, u"std::out_of_range"_s, u"vector::_M_range_check"_s,
                  { u"./kesto(+0x1f2a) [0x55d0]"_s, u"/lib/libc.so.6(+0x271ca) [0x7f10]"_s }),
        u"<- 2026-03-04 05:06:07.089 ->[ Uncaught Exception ]\r\n"
        u"错误: std::out_of_range, 原因\uFF1A vector::_M_range_check\r\n"
        u"[ Fe Symbols Start ]\r\n"
        u"./kesto(+0x1f2a) [0x55d0]\r\n"
        u"/lib/libc.so.6(+0x271ca) [0x7f10]\r\n"
        u"[ Fe Symbols End ]\r\n\r\n\n"_s);
    // Without frames the start and end lines follow each other directly.
    EXPECT_TRUE(QxLog::crashText(time, u"SIGSEGV"_s, u"Segmentation fault"_s, {})
                    .endsWith(u"\r\n[ Fe Symbols Start ]\r\n[ Fe Symbols End ]\r\n\r\n\n"_s));
}

namespace {

// Ties the argument that makes the child crash to the signal it must die from and to the line its
// report must carry.
struct CrashCase
{
    const char *mode;
    int signal;
    QString nameAndReason;
};

// An unreadable file gives a null string, so a missing report fails in the comparison of its
// contents.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(CrashText, IsWrittenOnceByTheAppsBlockAndTheProcessStillDies)
{
    const CrashCase cases[] = {
        { "exception", SIGABRT, u"错误: std::runtime_error, 原因\uFF1A 打印机缺纸"_s },
        { "segv", SIGSEGV, u"错误: SIGSEGV, 原因\uFF1A Segmentation fault"_s },
        { "overflow", SIGSEGV, u"错误: SIGSEGV, 原因\uFF1A Segmentation fault"_s },
    };
    for (const CrashCase &crash : cases) {
        SCOPED_TRACE(crash.mode);
        // A new home for each case, so the report found there comes from this run alone.
        QTemporaryDir home;
        const KsTest::ChildRun run = KsTest::runChild({ QString::fromLatin1(crash.mode) }, home.path());
        EXPECT_EQ(run.exitStatus, QProcess::CrashExit);
        // For a crashed child the exit code is the number of the signal.
        EXPECT_EQ(run.exitCode, crash.signal);

        const QString text = readText(QDir(home.path()).filePath(u"Documents/MyCrash.txt"_s));
        // The time is fixed, so the child has to report with this same time and not the real one.
        const QString head = u"<- 2026-03-04 05:06:07.089 ->[ Uncaught Exception ]\r\n"_s + crash.nameAndReason
            + u"\r\n[ Fe Symbols Start ]\r\n"_s;
        const QString tail = u"[ Fe Symbols End ]\r\n\r\n\n"_s;
        ASSERT_TRUE(text.startsWith(head)) << text.toStdString();
        ASSERT_TRUE(text.endsWith(tail)) << text.toStdString();
        // The asserts above make these lengths valid. As each frame ends with CR LF, the split
        // leaves an empty last entry, and a size of 3 means two frames.
        const QStringList frames = text.mid(head.size(), text.size() - head.size() - tail.size()).split(u"\r\n"_s);
        ASSERT_GE(frames.size(), 3);
        EXPECT_EQ(frames.last(), QString()) << "every frame ends with CR LF";
        EXPECT_FALSE(frames.filter(u"kesto_test_child"_s).isEmpty()) << text.toStdString();
    }
}

TEST(LogRedirection, AppendsBothStreamsToTheDaysFileOrLeavesThemAlone)
{
    QTemporaryDir home;
    const QString log
        = QDir(home.path()).filePath(u"Log_"_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u".log"_s);
    // Two runs on one file show that the second appends. Nothing comes back as output, since the
    // streams go to the log.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(KsTest::runChild({ u"log"_s, home.path() }, home.path()).output, QByteArray());
    EXPECT_EQ(readText(log), u"to standard output\nto standard error\n"_s.repeated(2));

    // The folder does not exist, so no log can be opened and the text arrives on standard output
    // as usual.
    const KsTest::ChildRun unwritable = KsTest::runChild({ u"log"_s, home.path() + u"/missing"_s }, home.path());
    EXPECT_EQ(unwritable.output, "to standard output\n");
}
