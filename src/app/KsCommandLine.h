#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What `kesto` is given on its command line: the files and app URLs to open, and the two questions it answers
// without a window or a running instance (--help, --version). Used by main() alone, before and after the
// application object is made; class operations, main thread.
class KsCommandLine
{
public:
    KsCommandLine() = delete;

    // The text that --help or --version asks for, else nothing. Qt's own options (such as -platform) may be
    // among the arguments, as QApplication has not taken them out yet. Needs an application object.
    static std::optional<QString> answer(const QStringList &arguments);

    // What a parse left: the files and URLs to open, or why the command line is refused.
    struct Parsed
    {
        QStringList openArguments;
        QString error;
    };
    // The arguments that QApplication left: every one that is no option is a file or URL to open.
    static Parsed parse(const QStringList &arguments);

    // Answers --help and --version from a plain application object, so that neither needs a display, and
    // prints the answer; the exit status when one was asked.
    static std::optional<int> answerWithoutWindow(int &argc, char **argv);
};
