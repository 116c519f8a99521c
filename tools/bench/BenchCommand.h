#pragma once

#include <QString>
#include <QStringList>

// One workload of kesto-bench: its name on the command line, the arguments it takes, and the function
// that runs it and answers the exit status, and whether it works on a label, which needs the default fonts
// installed first. Results go to standard output, figures to standard error.
struct BenchCommand
{
    const char *name;
    const char *arguments;
    int (*run)(const QStringList &arguments);
    bool opensLabel;
};

namespace Bench {

// Writes one line to standard error and answers the status of a refused input.
int refuse(const QString &line);

} // namespace Bench
