#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// The app's crash hook and log redirection. A crash, an uncaught C++ exception or a fatal signal (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT), becomes one crash text that is handed to the installed block; the
// process then dies as it would have without the hook. The block and the handlers are process-wide and
// stay installed until the process ends.
class QxLog
{
public:
    using CrashTextBlock = std::function<void(const QString &text)>;

    // Installs the handlers on first use; each call replaces the block. The handlers of uncaught exceptions
    // and signals run on the crashing thread; the block runs there too, in a process that may be damaged,
    // so it should do no more than write the text down.
    static void redirectCrash(CrashTextBlock block);

    // Reopens the standard output and the standard error, appending, on "Log_yyyy-MM-dd.log" in the folder,
    // unless the standard output is a terminal. A file that cannot be opened leaves both as they were.
    static void redirectNSLogToDocumentFolder(const QString &folder);

    // The crash text of a crash at that time, with the stack lines in order, innermost first.
    static QString crashText(
        const QDateTime &time, const QString &name, const QString &reason, const QStringList &stackSymbols);
};
