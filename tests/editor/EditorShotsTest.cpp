#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "document/label/KsLabel.h"
#include "editor/screen/KsCreateLabelHelper.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "support/ui/KsDriver.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Pictures of the editor for a person to look at, written only when KESTO_SHOTS names a folder.
TEST(EditorShots, WindowSizesAndLanguages)
{
    const QString folder = qEnvironmentVariable("KESTO_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "KESTO_SHOTS is not set";
    QDir().mkpath(folder);
    const QString language = qEnvironmentVariable("KESTO_SHOTS_LANGUAGE");
    if (!language.isEmpty())
        QxLanguage::setLanguage(language);
    KsDriver driver;
    auto *root = new KsBaseViewController;
    driver.window().setRootViewController(root);
    driver.settle();
    auto *editor = new KsEditLabelViewController;
    root->pushViewController(editor);
    driver.settle();
    editor->createLabelWithName(u"Box"_s, 50, 30, 2, 0);
    driver.settle();
    for (const QString &kind : { u"insert_Text"_s, u"insert_Barcode"_s, u"insert_QRCode"_s })
        if (driver.find(kind)) {
            driver.click(kind);
            driver.settle();
        }
    for (const QSize size : { QSize(400, 640), QSize(820, 720) }) {
        driver.window().resize(size);
        driver.settle();
        driver.window().grab().save(folder + u"/editor-%1x%2.png"_s.arg(size.width()).arg(size.height()));
        editor->showLabelProperty(true);
        driver.advance(KsEditLabelViewController::panelSlideMsecs + 100);
        driver.window().grab().save(folder + u"/editor-panel-%1x%2.png"_s.arg(size.width()).arg(size.height()));
        editor->dismissBottomPropertyView();
        driver.advance(KsEditLabelViewController::panelSlideMsecs + 100);
        KsCreateLabelHelper::show();
        driver.advance(KsCreateLabelHelper::slideMsecs + 100);
        driver.window().grab().save(folder + u"/editor-new-%1x%2.png"_s.arg(size.width()).arg(size.height()));
        KsCreateLabelHelper::dismiss();
        driver.advance(KsCreateLabelHelper::slideMsecs + 100);
    }
}
