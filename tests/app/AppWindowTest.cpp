/*
 * Launches the app's delegate and drives its real main window with a language change, a shortcut
 * and a dropped file, then passes arguments between instance channels. The fixture launches in
 * Chinese before each of its tests, so each starts from an exposed window. Results arrive through
 * the event loop, so the tests act, wait up to five seconds for a condition and only then compare.
 * The plain channel test needs no window; the last test joins both halves by routing a channel's
 * arguments into the delegate.
 */
#include "app/AppDelegate.h"
#include "app/KsInstanceChannel.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxProgressView.h"
#include "support/KsLoopbackSettings.h"
#include "support/KsTest.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QtTest/qtest_gui.h>
#include <QtTest/qtest_widgets.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

// The launched app on the loopback, with no Bluetooth service to find.
class AppWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings and language are in place before the launch, so the first screens are already
        // built with them.
        ASSERT_TRUE(KsLoopbackSettings::writeForLaunch());
        QxLanguage::setLanguage(u"zh-Hans"_s);
        ASSERT_TRUE(delegate.didFinishLaunching({}, QDir::currentPath()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(delegate.window()->windowHandle()));
    }

    // GoogleTest makes a new fixture object for each test, so no two tests share a delegate.
    AppDelegate delegate;
};

} // namespace

TEST_F(AppWindow, ANewLanguageRebuildsTheRootScreenInThatLanguage)
{
    // A QPointer turns null when its object is deleted, which is how the test learns that the old
    // screen is really gone and not just covered.
    QPointer<QxBaseViewController> before = delegate.window()->visibleViewController();
    ASSERT_TRUE(before);
    // Copied out now, because the screen that holds the title no longer exists when it is checked.
    const QString chineseTitle = before->navigationItem()->title();

    QxLanguage::setLanguage(u"en"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return before.isNull(); }, 5000));

    QxBaseViewController *after = delegate.window()->visibleViewController();
    ASSERT_TRUE(after);
    // The object name is the same in any language, so it identifies the screen, while the titles
    // below prove the translation.
    EXPECT_EQ(after->objectName(), u"rootScreen"_s);
    EXPECT_EQ(after->navigationItem()->title(), u"Kesto"_s);
    EXPECT_EQ(delegate.window()->windowTitle(), u"Kesto"_s);
    EXPECT_FALSE(chineseTitle.isEmpty());
}

TEST_F(AppWindow, CtrlOOpensAFileDialogForTheKindsTheAppTakes)
{
    // A Qt shortcut fires by default only in the active window, and being exposed is not yet being
    // active.
    delegate.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(delegate.window()->windowHandle()));

    QTest::keyClick(delegate.window()->windowHandle(), Qt::Key_O, Qt::ControlModifier);

    QFileDialog *dialog = nullptr;
    // The lambda also stores the dialog it finds, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (dialog = delegate.window()->findChild<QFileDialog *>(u"openFileDialog"_s)) != nullptr; }, 5000));
    // The kinds are told apart by their extension in any letter case, as when they are received.
    QTemporaryDir folder;
    // Three accepted kinds in mixed letter case and one text file that the filter has to hide.
    // Empty files do, as only the names count here.
    for (const QString &name : { u"Label.KSLB"_s, u"Book.XlsX"_s, u"logo.png"_s, u"notes.txt"_s }) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    dialog->setDirectory(folder.path());
    // This is the name of the list inside Qt's own dialog; a native platform dialog would have no
    // such child.
    auto *list = dialog->findChild<QListView *>(u"listView"_s);
    ASSERT_NE(list, nullptr);
    const auto shown = [list] {
        QStringList names;
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            names.append(list->model()->index(row, 0, root).data().toString());
        // Sorting makes the result independent of the view's order. Capitals sort before small
        // letters, so "Label.KSLB" comes before "logo.png".
        names.sort();
        return names;
    };
    // With at least three instead of exactly three, a wrongly shown fourth file ends the wait and
    // then fails the comparison by name.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown().size() >= 3; }, 5000));
    // The directory model fills in the background, so a late "notes.txt" gets a moment to show up.
    QTest::qWait(100);
    EXPECT_THAT(shown(), ElementsAre(u"Book.XlsX"_s, u"Label.KSLB"_s, u"logo.png"_s));
    dialog->reject();
}

// A dropped file is received like one given on the command line; the user's own file stays.
TEST_F(AppWindow, AFileDroppedOnTheWindowIsFiled)
{
    QTemporaryDir user;
    QFile font(user.filePath(u"Narrow.TTF"_s));
    ASSERT_TRUE(font.open(QIODevice::WriteOnly));
    font.write("font bytes");
    font.close();
    int fonts = 0;
    QObject context;
    // Observed before the drop, so that the notification cannot be missed.
    QxNotificationCenter::defaultCenter().observe(
        QString(kDidRevicedFontNotification), &context, [&](const QVariant &) { ++fonts; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.window()->appearedViewController() != nullptr; }, 5000));

    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(font.fileName()) });
    const QPoint middle = delegate.window()->rect().center();
    // A real drag delivers its drop only if the enter was accepted, so both events are sent in
    // that order and the acceptance is checked.
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(delegate.window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(delegate.window(), &drop);

    ASSERT_TRUE(QTest::qWaitFor([&] { return fonts == 1; }, 5000));
    // The filed copy has its extension in small letters: "Narrow.TTF" becomes "Narrow.ttf".
    EXPECT_TRUE(Qx::isExistFile(u"Font/Narrow.ttf"_s));
    EXPECT_TRUE(QFile::exists(font.fileName()));
}

// A second start finds the first and hands it its arguments, with its folder for relative paths.
TEST(InstanceChannel, ASecondStartHandsItsArgumentsToTheFirst)
{
    QStringList received;
    QString receivedFolder;
    int firsts = 0;
    int handed = 0;
    KsInstanceChannel first;
    first.start(
        {}, u"/one"_s,
        [&](const QStringList &arguments, const QString &folder) {
            received += arguments;
            receivedFolder = folder;
        },
        [&] { ++firsts; }, [&] { ++handed; });
    // The first channel must have taken its role before the second starts, or the second would
    // have nobody to find.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firsts == 1; }, 5000));

    KsInstanceChannel second;
    second.start(
        { u"Book.csv"_s, u"com.quorvex.kesto.label://x"_s }, u"/two"_s, {}, [&] { ++firsts; }, [&] { ++handed; });

    // Handing over and receiving are reported by different channels in no fixed order, so both are
    // awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return handed == 1 && !received.isEmpty(); }, 5000));
    // Both channels raise this counter, so 2 would mean that the second had taken the first role
    // as well.
    EXPECT_EQ(firsts, 1);
    EXPECT_THAT(received, ElementsAre(u"Book.csv"_s, u"com.quorvex.kesto.label://x"_s));
    EXPECT_EQ(receivedFolder, u"/two"_s);
}

// The app's own URL given to a second start, as a browser does, reaches the running app as main() wires the
// channel: its message shows.
TEST_F(AppWindow, TheAppsURLFromASecondStartShowsItsMessage)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.window()->appearedViewController() != nullptr; }, 5000));
    KsInstanceChannel running;
    bool listening = false;
    running.start(
        {}, QDir::currentPath(),
        [this](const QStringList &arguments, const QString &folder) { delegate.openArguments(arguments, folder); },
        [&] { listening = true; }, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return listening; }, 5000));

    KsInstanceChannel second;
    second.start({ u"com.quorvex.kesto.label://Hello%20there"_s }, u"/elsewhere"_s, {}, {}, {});

    // The shared view may still be null before a message is shown, so it is tested before it is
    // used.
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QxProgressView::shared() && QxProgressView::shared()->isVisible(); }, 5000));
    EXPECT_EQ(QxProgressView::shared()->text(), u"Hello there"_s);
}
