// kesto-bench: workloads over Kesto's own code, headless, one process each so that /usr/bin/time -v
// measures them.

#include "BenchCommand.h"
#include "ChurnCommand.h"
#include "EditorCommands.h"
#include "FaultJobCommand.h"
#include "FullDiskCommand.h"
#include "JobCommand.h"
#include "LabelCommands.h"
#include "LibraryCommand.h"
#include "SheetCommand.h"
#include "StartCommand.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/platform/LargeAllocations.h"
#include "library/services/KsFontHelper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// A new workload is a new row.
const BenchCommand commands[] = {
    { "sheet", "FILE", &Bench::sheetCommand, false },
    { "resave", "LABEL", &Bench::resaveCommand, true },
    { "pages", "LABEL [--count N] [--dpi 203] [--head 384] [--flags 0x50]", &Bench::pagesCommand, true },
    { "job", "[--count N]", &Bench::jobCommand, true },
    { "start", "", &Bench::startCommand, false },
    { "rows", "LABEL [--scroll N]", &Bench::rowsCommand, true },
    { "drag", "LABEL [--frames N]", &Bench::dragCommand, true },
    { "panel", "LABEL [--edits N]", &Bench::panelCommand, true },
    { "labels", "[--count N] [--scroll N]", &Bench::labelsCommand, true },
    { "churn", "", &Bench::churnCommand, true },
    { "inspect", "", &Bench::inspectCommand, false },
    { "fulldisk", "", &Bench::fullDiskCommand, true },
    { "faultjob", "[--count N] [--seed S] [--spacing PAGES]", &Bench::faultJobCommand, true },
};

// The app's log lines say why an input was refused; the last one becomes the refusal's one line.
QString lastWarning;

void keepLastWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        lastWarning = message;
}

// As start-up does: the folders first, then the fonts that are still missing.
void installDefaultFonts()
{
    if (Qx::createDire(Qx::fullDocumentPath(QStringLiteral("Font")))
        && Qx::createDire(Qx::fullDocumentPath(QStringLiteral("TempUnzip"))))
        KsFontHelper::createDefaultFonts();
}

int usage()
{
    std::fprintf(stderr, "usage:");
    for (const BenchCommand &command : commands)
        std::fprintf(stderr, " kesto-bench %s %s;", command.name, command.arguments);
    std::fprintf(stderr, "\n");
    return 1;
}

} // namespace

int Bench::refuse(const QString &line)
{
    const QString reason = lastWarning.isEmpty() ? line : line + QStringLiteral(" (") + lastWarning + u')';
    std::fprintf(stderr, "kesto-bench: %s\n", reason.simplified().toLocal8Bit().constData());
    return 1;
}

int main(int argc, char *argv[])
{
    // As the app does, so that the figures are the app's.
    Qx::mapLargeAllocationsApart();
    // Without a KESTO_HOME of the caller's, a scratch one, so that no run leaves files behind. A print job
    // always has one: it writes its own label, sheet and settings.
    const bool prints = argc > 1 && (qstrcmp(argv[1], "job") == 0 || qstrcmp(argv[1], "faultjob") == 0);
    // The launch, the row picker and the editor are widgets too, over the caller's KESTO_HOME.
    const bool shows = argc > 1
        && (qstrcmp(argv[1], "start") == 0 || qstrcmp(argv[1], "rows") == 0 || qstrcmp(argv[1], "drag") == 0
            || qstrcmp(argv[1], "panel") == 0 || qstrcmp(argv[1], "labels") == 0 || qstrcmp(argv[1], "churn") == 0
            || qstrcmp(argv[1], "inspect") == 0 || qstrcmp(argv[1], "fulldisk") == 0);
    std::unique_ptr<QTemporaryDir> scratch;
    if (qEnvironmentVariableIsEmpty("KESTO_HOME") || prints) {
        scratch = std::make_unique<QTemporaryDir>();
        qputenv("KESTO_HOME", scratch->path().toLocal8Bit());
    }
    // Drawing pages needs fonts, which only a GUI application has: on the offscreen platform, headless.
    // A print job goes through the print sheet, which needs widgets.
    const bool draws = prints || shows || (argc > 1 && qstrcmp(argv[1], "pages") == 0);
    if (draws && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (prints || shows)
        app = std::make_unique<QApplication>(argc, argv);
    else if (draws)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    qInstallMessageHandler(keepLastWarning);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString name = arguments.takeFirst();
    for (const BenchCommand &command : commands) {
        if (name != QLatin1StringView(command.name))
            continue;
        if (command.opensLabel)
            installDefaultFonts();
        return command.run(arguments);
    }
    return usage();
}
