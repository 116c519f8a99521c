/*
 * Takes window pictures of the data-file list, first without files and then with some, and of a
 * preview opened from it. One driver window serves all three, and the screens are pushed onto the
 * same root. There are no expectations on the result; the pictures are for looking at.
 */
#include "LibraryFiles.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "library/screens/KsDataViewController.h"
#include "support/ui/KsDriver.h"

#include <QDir>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LibraryFiles;

namespace {

void shoot(KsDriver &driver, const QString &folder, const QString &name)
{
    // The window must settle after each resize, or the picture would show the layout of the size
    // before.
    for (const QSize size : { QSize(400, 640), QSize(820, 720) }) {
        driver.window().resize(size);
        driver.settle();
        driver.window().grab().save(folder + u"/%1-%2x%3.png"_s.arg(name).arg(size.width()).arg(size.height()));
    }
}

} // namespace

// Pictures of the data-file list, empty and full, and of a preview, written only when KESTO_SHOTS names a folder.
TEST(DataScreensShots, EmptyAndFullAtBothWindowSizes)
{
    const QString folder = qEnvironmentVariable("KESTO_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "KESTO_SHOTS is not set";
    QDir().mkpath(folder);
    const QString language = qEnvironmentVariable("KESTO_SHOTS_LANGUAGE");
    QxLanguage::setLanguage(language.isEmpty() ? u"zh-Hans"_s : language);
    KsDriver driver;
    auto *root = new KsBaseViewController;
    driver.window().setRootViewController(root);
    // The first settle lets the screen start its work, the wait lets the pool finish it, and the
    // second settle delivers the results to the window.
    const auto settle = [&driver] {
        driver.settle();
        QThreadPool::globalInstance()->waitForDone();
        driver.settle();
    };

    auto *empty = new KsDataViewController;
    root->pushViewController(empty);
    settle();
    shoot(driver, folder, u"data-empty"_s);
    empty->pop();
    settle();

    write(u"Data/people.csv"_s, QByteArray("name,age,city\nAnn,7,Oslo\nBo,12,Lund\n"));
    // Only people.csv is previewed; the others are merely listed, so one byte is enough.
    write(u"Data/12*****a very long workbook name that will not fit the row at all.xlsx"_s, QByteArray("x"));
    write(u"Data/STOCK.XLS"_s, QByteArray("x"));
    auto *full = new KsDataViewController;
    full->setCurrentDataFile(u"people.csv"_s);
    root->pushViewController(full);
    settle();
    shoot(driver, folder, u"data-full"_s);
    full->previewDataFile(int(full->dataFiles().indexOf(u"people.csv"_s)));
    settle();
    shoot(driver, folder, u"data-preview"_s);
}
