/*
 * Drives a real editor in a test window and saves PNG pictures of it at two window sizes: the
 * plain editor, the open property panel, the open new-label helper, and the text capture with and
 * without a frame. One editor serves both sizes, so each state is closed again before the next
 * picture is taken. The test compares no pictures.
 */
#include "base/foundation/QxLanguage.h"
#include "base/platform/QxImageFrameSource.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxTextCaptureViewController.h"
#include "base/ui/QxTheme.h"
#include "document/label/KsLabel.h"
#include "editor/screen/KsCreateLabelHelper.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "support/KsTextPicture.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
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
    // An empty or unset variable leaves the language as it is. The choice is made before any
    // controller exists, so their texts are built in it.
    if (!language.isEmpty())
        QxLanguage::setLanguage(language);
    // Dressed as the application dresses itself, so that the pictures show the real widths.
    QxTheme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    KsDriver driver;
    auto *root = new KsBaseViewController;
    driver.window().setRootViewController(root);
    driver.settle();
    auto *editor = new KsEditLabelViewController;
    root->pushViewController(editor);
    driver.settle();
    editor->createLabelWithName(u"Box"_s, 50, 30, 2, 0);
    driver.settle();
    // A button that is not found is skipped, so the run still yields pictures, only with fewer
    // elements on the label.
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
        // 100 ms more than the slide takes, so that the picture shows the panel at rest; the same
        // margin after closing keeps it out of the next picture.
        driver.advance(KsEditLabelViewController::panelSlideMsecs + 100);
        driver.window().grab().save(folder + u"/editor-panel-%1x%2.png"_s.arg(size.width()).arg(size.height()));
        editor->dismissBottomPropertyView();
        driver.advance(KsEditLabelViewController::panelSlideMsecs + 100);
        KsCreateLabelHelper::show();
        driver.advance(KsCreateLabelHelper::slideMsecs + 100);
        driver.window().grab().save(folder + u"/editor-new-%1x%2.png"_s.arg(size.width()).arg(size.height()));
        KsCreateLabelHelper::dismiss();
        driver.advance(KsCreateLabelHelper::slideMsecs + 100);
        // The text capture with a camera's frame, and without a camera.
        const QImage page = ksTextPicture({ u"价格标签 12元"_s, u"Kesto Label 2026"_s });
        for (const bool camera : { true, false }) {
            // Set before the capture controller is made. A null source stands for a device without
            // a camera.
            QxFrameSource::setFactory([camera, page]() -> std::unique_ptr<QxFrameSource> {
                return camera ? std::make_unique<QxImageFrameSource>(QList<QImage> { page }) : nullptr;
            });
            auto *capture = new QxTextCaptureViewController([](const QImage &) {});
            editor->presentViewController(capture);
            driver.settle();
            driver.advance(100);
            // The first size gives capture-camera-400x640.png and then capture-none-400x640.png.
            driver.window().grab().save(folder
                + u"/capture-%1-%2x%3.png"_s.arg(camera ? u"camera"_s : u"none"_s)
                      .arg(size.width())
                      .arg(size.height()));
            capture->dismissViewController();
            driver.settle();
        }
        // The factory is static and outlives the loop, so it is emptied to keep the test page out
        // of later users.
        QxFrameSource::setFactory({});
    }
}
