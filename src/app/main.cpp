#include "base/foundation/QxLanguage.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesto"));
    QApplication::setOrganizationName(QStringLiteral("Kesto"));
    QApplication::setApplicationVersion(QStringLiteral(KESTO_VERSION));

    QMainWindow window;
    window.setObjectName(QStringLiteral("mainWindow"));
    window.setWindowTitle(QxLanguage::stringForKey(QStringLiteral("CFBundleDisplayName"), QStringLiteral("InfoPlist")));
    window.setMinimumSize(400, 640);
    window.resize(820, 720);
    window.show();
    return QApplication::exec();
}
