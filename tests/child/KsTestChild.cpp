// The program that the tests start when something must happen in a process of its own. The first argument
// names the case; the app folder is KESTO_HOME, as for Kesto.

#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/platform/QxLog.h"

#include <QCoreApplication>

#include <cstdio>
#include <stdexcept>
#include <sys/mman.h>

using namespace Qt::StringLiterals;

namespace {

// What the app's start-up installs: the crash text goes to MyCrash.txt in Documents.
void writeCrashesToMyCrash()
{
    QxClock::setManual(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)));
    QxLog::redirectCrash([](const QString &text) {
        if (!Qx::writeFileAtomically(Qx::fullDocumentPath(u"MyCrash.txt"_s), text.toUtf8()))
            std::fputs("MyCrash.txt not written\n", stderr);
    });
}

[[noreturn]] __attribute__((noinline)) void runOutOfPaper()
{
    throw std::runtime_error("打印机缺纸");
}

__attribute__((noinline)) int readForbiddenPage()
{
    void *page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return *static_cast<volatile char *>(page);
}

__attribute__((noinline)) int recurse(int depth)
{
    volatile char frame[512];
    frame[0] = char(depth);
    return depth > 0 ? recurse(depth + 1) + frame[0] : 0;
}

void print(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the exception case lets one escape on purpose, for the crash handler
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString mode = app.arguments().value(1);
    if (mode == "exception"_L1) {
        writeCrashesToMyCrash();
        runOutOfPaper();
    }
    if (mode == "segv"_L1) {
        writeCrashesToMyCrash();
        return readForbiddenPage();
    }
    if (mode == "overflow"_L1) {
        writeCrashesToMyCrash();
        return recurse(1);
    }
    if (mode == "log"_L1) {
        QxLog::redirectNSLogToDocumentFolder(app.arguments().value(2));
        std::fputs("to standard output\n", stdout);
        std::fflush(stdout);
        std::fputs("to standard error\n", stderr);
        return 0;
    }
    if (mode == "language"_L1) {
        print(QxLanguage::shared().language() + u'\n' + QxLanguage::stringForKey(u"无"_s, u"KsCommon"_s));
        return 0;
    }
    std::fputs("unknown case\n", stderr);
    return 2;
}
