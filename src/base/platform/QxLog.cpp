#include "base/platform/QxLog.h"

#include "base/foundation/DateFormat.h"
#include "base/foundation/QxClock.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <iterator>
#include <sys/mman.h>
#include <typeinfo>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The report of a crash is made in the crashed process, on the crashing thread, and it needs the heap: the
// stack symbols, the text and the block all allocate. What can be done beforehand is done at installation
// (the unwinder is loaded, the handler gets a stack of its own), the report is made at most once, and a
// watchdog ends the process should the report hang, in a damaged allocator for instance.

namespace {

Q_LOGGING_CATEGORY(lcLog, "kesto.log")

struct FatalSignal
{
    int number;
    const char *name;
    // Fixed texts: strsignal() may allocate and speaks the locale's language.
    const char *description;
};

const FatalSignal fatalSignals[] = {
    { SIGSEGV, "SIGSEGV", "Segmentation fault" },
    { SIGBUS, "SIGBUS", "Bus error" },
    { SIGFPE, "SIGFPE", "Floating point exception" },
    { SIGILL, "SIGILL", "Illegal instruction" },
    { SIGABRT, "SIGABRT", "Aborted" },
};

constexpr int maxStackFrames = 128;
constexpr unsigned watchdogSeconds = 10;
// Enough for the report and a block that writes a file, also under the sanitizers.
constexpr size_t handlerStackSize = size_t(1024) * 1024;

struct CrashHook
{
    QxLog::CrashTextBlock block;
    std::terminate_handler previousTerminate = nullptr;
    struct sigaction previousActions[std::size(fatalSignals)] {};
    bool installed = false;
    // Set by the first report: the abort that ends an uncaught exception is not reported a second time.
    std::atomic<bool> reported { false };
};

// Never destroyed, so that a crash during the process's exit still finds it whole.
CrashHook &hook()
{
    static auto *state = new CrashHook;
    return *state;
}

QStringList stackSymbols()
{
    void *frames[maxStackFrames];
    const int count = backtrace(frames, maxStackFrames);
    QStringList lines;
    if (char **symbols = backtrace_symbols(frames, count)) {
        for (int i = 0; i < count; ++i)
            lines << QString::fromLocal8Bit(symbols[i]);
        std::free(symbols);
    }
    return lines;
}

void reportCrash(const QString &name, const QString &reason)
{
    auto &state = hook();
    if (state.reported.exchange(true))
        return;
    if (state.block)
        state.block(QxLog::crashText(QxClock::now(), name, reason, stackSymbols()));
}

QString currentExceptionName()
{
    const std::type_info *type = abi::__cxa_current_exception_type();
    if (!type)
        return u"std::terminate"_s;
    int status = 0;
    char *demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled : type->name());
    std::free(demangled);
    return name;
}

QString currentExceptionReason()
{
    const std::exception_ptr exception = std::current_exception();
    if (!exception)
        return u"terminate called without an active exception"_s;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) { }
    return {};
}

[[noreturn]] void onTerminate()
{
    reportCrash(currentExceptionName(), currentExceptionReason());
    if (const std::terminate_handler previous = hook().previousTerminate)
        previous();
    std::abort();
}

int indexOfSignal(int number)
{
    for (size_t i = 0; i < std::size(fatalSignals); ++i) {
        if (fatalSignals[i].number == number)
            return int(i);
    }
    return -1;
}

void onFatalSignal(int number, siginfo_t *info, void *)
{
    const int index = indexOfSignal(number);
    const FatalSignal &fatal = fatalSignals[index];
    alarm(watchdogSeconds);
    reportCrash(QString::fromLatin1(fatal.name), QString::fromLatin1(fatal.description));
    alarm(0);

    sigaction(number, &hook().previousActions[index], nullptr);
    // A fault comes again when the faulting instruction is retried on return, now to the action that was
    // there before; a signal that was sent is sent again.
    if (info->si_code <= 0)
        raise(number);
}

void giveHandlersAStackOfTheirOwn()
{
    // A stack overflow leaves the thread's own stack no room for the handler. The stack serves the thread that
    // installs the hook, the GUI thread; it is mapped on its own, so that nothing else shares its pages.
    void *memory = mmap(nullptr, handlerStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return;
    stack_t stack {};
    stack.ss_sp = memory;
    stack.ss_size = handlerStackSize;
    if (sigaltstack(&stack, nullptr) != 0)
        munmap(memory, handlerStackSize);
}

void installHandlers(CrashHook &state)
{
    void *warmUp[1];
    backtrace(warmUp, 1);
    giveHandlersAStackOfTheirOwn();

    state.previousTerminate = std::set_terminate(onTerminate);
    struct sigaction action
    {
    };
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(fatalSignals); ++i)
        sigaction(fatalSignals[i].number, &action, &state.previousActions[i]);
    state.installed = true;
}

} // namespace

void QxLog::redirectCrash(CrashTextBlock block)
{
    auto &state = hook();
    state.block = std::move(block);
    if (!state.installed)
        installHandlers(state);
}

QString QxLog::crashText(
    const QDateTime &time, const QString &name, const QString &reason, const QStringList &stackSymbols)
{
    QString stack;
    for (const QString &line : stackSymbols)
        stack += line + u"\r\n"_s;
    return u"<- "_s + Qx::stringValueWithFormat(time) + u" ->[ Uncaught Exception ]\r\n错误: "_s + name + u", 原因： "_s
        + reason + u"\r\n[ Fe Symbols Start ]\r\n"_s + stack + u"[ Fe Symbols End ]\r\n\r\n\n"_s;
}

void QxLog::redirectNSLogToDocumentFolder(const QString &folder)
{
    if (isatty(STDOUT_FILENO))
        return;
    const QString name = u"Log_"_s + Qx::stringValueWithFormat(QxClock::now(), Qx::DateFormatIndex::Day) + u".log"_s;
    const QString path = QDir(folder).filePath(name);
    // A log grows by appending, so it is the one file not written aside and moved into place.
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        qCWarning(lcLog).noquote() << u"打开日志文件失败："_s << path << QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    close(file);
}
