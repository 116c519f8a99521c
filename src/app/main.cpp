#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesto"));
    QApplication::setOrganizationName(QStringLiteral("Kesto"));
    QApplication::setApplicationVersion(QStringLiteral(KESTO_VERSION));
    QxTheme::apply(app);

    const QString title = QxLanguage::stringForKey(QStringLiteral("CFBundleDisplayName"), QStringLiteral("InfoPlist"));
    QxMainWindow window;
    window.setWindowTitle(title);
    auto *root = new KsBaseViewController;
    root->setObjectName(QStringLiteral("rootScreen"));
    root->navigationItem()->setTitle(title);
    window.setRootViewController(root);
    window.show();
    return QApplication::exec();
}
