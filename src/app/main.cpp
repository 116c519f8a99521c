#include "app/AppDelegate.h"
#include "app/KsInstanceChannel.h"
#include "base/platform/LargeAllocations.h"
#include "base/ui/QxTheme.h"

#include <QApplication>
#include <QDir>

#include <memory>

int main(int argc, char *argv[])
{
    Qx::mapLargeAllocationsApart();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesto"));
    QApplication::setOrganizationName(QStringLiteral("Kesto"));
    QApplication::setApplicationVersion(QStringLiteral(KESTO_VERSION));
    QxTheme::apply(app);

    const QStringList arguments = QApplication::arguments().mid(1);
    std::unique_ptr<AppDelegate> delegate;
    KsInstanceChannel channel;
    channel.start(
        arguments, QDir::currentPath(),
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
