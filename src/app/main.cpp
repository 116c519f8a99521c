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
    window.setWindowTitle(QStringLiteral("Kesto"));
    window.setMinimumSize(400, 640);
    window.resize(820, 720);
    window.show();
    return QApplication::exec();
}
