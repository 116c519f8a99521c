#include "app/AppDelegate.h"
#include "app/KsCommandLine.h"
#include "app/KsInstanceChannel.h"
#include "app/KsTerminationSignal.h"
#include "base/platform/LargeAllocations.h"
#include "base/platform/QxTesseractEngine.h"
#include "base/ui/QxTheme.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    Qx::mapLargeAllocationsApart();
    QxTesseractEngine::limitThreadsOfProcess();
    QApplication::setApplicationName(QStringLiteral("Kesto"));
    QApplication::setOrganizationName(QStringLiteral("Kesto"));
    QApplication::setApplicationVersion(QStringLiteral(KESTO_VERSION));
    // The desktop entry's name, by which Wayland desktops match the window to the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quorvex.kesto"));
    if (const std::optional<int> answered = KsCommandLine::answerWithoutWindow(argc, argv))
        return *answered;

    QApplication app(argc, argv);
    const KsCommandLine::Parsed parsed = KsCommandLine::parse(QApplication::arguments());
    if (!parsed.error.isEmpty()) {
        std::fputs(qPrintable(parsed.error + u'\n'), stderr);
        return 1;
    }
    QxTheme::apply(app);
    KsTerminationSignal termination([] { QApplication::quit(); });
    // Without it the two signals end the process at once, as they do in any program; it has said why.
    static_cast<void>(termination.install());

    std::unique_ptr<AppDelegate> delegate;
    KsInstanceChannel channel;
    channel.start(
        parsed.openArguments, QDir::currentPath(),
        [&delegate](const QStringList &received, const QString &workingDirectory) {
            if (delegate)
                delegate->openArguments(received, workingDirectory);
        },
        [&delegate] {
            delegate = std::make_unique<AppDelegate>();
            delegate->didFinishLaunching({}, QDir::currentPath());
        },
        [] { QApplication::quit(); });
    const int status = QApplication::exec();
    delegate.reset();
    return status;
}
