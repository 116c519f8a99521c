/*
 * Drives the whole app inside the test process: launch() starts it against the simulated printer,
 * the steps send mouse events to its main window, and quit() takes it down so that launch() can
 * run again. Controls are looked up by object name at each step, because screens and lists are
 * rebuilt while a test runs. Steps that depend on the app's progress poll through waitFor(), which
 * keeps the event loop turning. Whatever goes through window() needs a launched app.
 */
#include "AppJourney.h"

#include "app/KsMainViewController.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/QxAlertSheet.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxSheetHost.h"
#include "document/label/KsLabel.h"
#include "printer/facade/QxPrinterHelper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

// QtTest declares its mouse events only where these say that the modules are linked.
#define QT_GUI_LIB
#define QT_WIDGETS_LIB
#include <QTest>

using namespace Qt::StringLiterals;

void AppJourney::SetUp()
{
    // Opening with WriteOnly empties the file, so settings of an earlier test do not stay in it.
    // The reload has to follow close(), when the text is on disk.
    QFile settings(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[network]\nloopbackOnly=true\n");
    settings.close();
    QxSettings::reload();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");
    QxLanguage::setLanguage(u"en"_s);
    printer = std::make_unique<KsPrinterSimulator>();
    ASSERT_TRUE(printer->listen(KsPrinterSimulator::Role::Printer, 0, 0));
    discoveryPort = printer->discoveryPort();
}

void AppJourney::TearDown()
{
    // The app goes before the simulator, so its links end while the printer is still there. A test
    // that never launched gets through too, as quit() then returns at once.
    quit();
    printer.reset();
    QxLanguage::setLanguage({});
}

void AppJourney::launch(const QStringList &arguments, const QString &folder)
{
    // Read when the Wi-Fi helper is made; the end of the last run's helpers forgot them.
    QxPrinterHelper::setWiFiPorts({ discoveryPort, 0, 0 });
    delegate = std::make_unique<AppDelegate>();
    // A failed ASSERT ends launch() only; the test that called it runs on.
    ASSERT_TRUE(delegate->didFinishLaunching(arguments, folder.isEmpty() ? QDir::currentPath() : folder));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window().windowHandle()));
    window().activateWindow();
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(waitFor([this] { return find(u"buttonPrint"_s) != nullptr; }));
}

void AppJourney::quit()
{
    if (!delegate)
        return;
    // The app goes first, then the printer helper it uses; the wait lets the event loop run what
    // both left queued.
    delegate.reset();
    QxPrinterHelper::releaseHelper();
    QTest::qWait(50);
}

QxMainWindow &AppJourney::window() const
{
    return *delegate->window();
}

QWidget *AppJourney::find(const QString &objectName) const
{
    QWidget *best = nullptr;
    qsizetype bestDepth = -1;
    QxMainWindow *shown = delegate->window();
    for (QWidget *widget : shown->findChildren<QWidget *>(objectName)) {
        if (!widget->isVisible())
            continue;
        // Climbs to the ancestor that is a direct child of the main window; the widget itself may
        // be that child.
        const QWidget *layer = widget;
        while (layer->parentWidget() && layer->parentWidget() != shown)
            layer = layer->parentWidget();
        // Qt keeps child widgets in stacking order, the topmost last, so the index serves as
        // height: of visible matches in layers 1 and 3, the one in layer 3 wins. Within one layer
        // the first match stays, as the comparison is strict.
        const qsizetype depth = shown->children().indexOf(const_cast<QWidget *>(layer));
        if (depth > bestDepth) {
            best = widget;
            bestDepth = depth;
        }
    }
    return best;
}

void AppJourney::click(const QString &objectName)
{
    // A screen that slides in or out is not where it stops until the slide ends.
    const auto onScreen = [&] {
        QWidget *target = find(objectName);
        return target && window().rect().contains(target->mapTo(&window(), target->rect().center()));
    };
    if (!waitFor(onScreen)) {
        ADD_FAILURE() << "no control named " << objectName.toStdString() << " on screen";
        return;
    }
    QWidget *target = find(objectName);
    const QPoint point = target->mapTo(&window(), target->rect().center());
    QTest::mouseMove(window().windowHandle(), point);
    // Sent to the window and not to the target, so whatever lies on top at that point gets the
    // click, as with a real mouse.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    settle();
}

void AppJourney::settle()
{
    // A click may rebuild a list: the old rows go and the new ones are laid out in later turns.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        // Asked for by type, because processEvents() alone leaves deferred deletes queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QTest::qWait(20);
}

void AppJourney::pressAlertButton(const QString &title)
{
    ASSERT_TRUE(waitFor([this] { return qobject_cast<QxAlertSheet *>(window().sheetHost()->currentSheet()); }))
        << "no alert";
    auto *sheet = qobject_cast<QxAlertSheet *>(window().sheetHost()->currentSheet());
    for (QPushButton *button : sheet->buttons()) {
        if (button->accessibleName() == title) {
            const QPoint point = button->mapTo(&window(), button->rect().center());
            QTest::mouseClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
            QTest::qWait(20);
            return;
        }
    }
    ADD_FAILURE() << "no alert button " << title.toStdString();
}

QString AppJourney::visibleScreenName() const
{
    const QxBaseViewController *screen = window().visibleViewController();
    return screen ? screen->objectName() : QString();
}

bool AppJourney::waitFor(const std::function<bool()> &done, int msecs) const
{
    // Handles events between the checks. Running out of time gives false and fails nothing by
    // itself, so the caller has to test the result.
    return QTest::qWaitFor(done, msecs);
}

void AppJourney::connectFromThePrinterScreen()
{
    click(u"buttonCurrentPrinter"_s);
    click(u"buttonWiFi"_s);
    click(u"printerRow1_0"_s);
    ASSERT_TRUE(waitFor([] { return QxPrinterHelper::currentConnectingWiFiPrinter().has_value(); }))
        << "the simulated printer connects";
    ASSERT_TRUE(waitFor([this] { return visibleScreenName() == u"rootScreen"_s; }))
        << "the printer screen closes once the printer is connected";
}

QString AppJourney::printerName() const
{
    return printer->printer().config().name;
}

void AppJourney::settleSheet()
{
    QRect last;
    int still = 0;
    EXPECT_TRUE(waitFor(
        [&] {
            // The sheet, and its rows: they are built again once the printer's settings have been read.
            QWidget *sheet = find(u"printSheetContainer"_s);
            QWidget *pages = find(u"row0_2"_s);
            const QRect now = sheet && pages ? QRect(pages->mapTo(&window(), QPoint()), sheet->size()) : QRect();
            // Counts equal readings in a row, taken at least 20 ms apart: 25 of them mean half a
            // second without movement. One that differs sets the count back to 0, so a row rebuilt
            // after 24 equal readings starts the wait again.
            still = sheet && now == last ? still + 1 : 0;
            last = now;
            QTest::qWait(20);
            return still >= 25;
        },
        15000))
        << "the print sheet stands still";
}

bool AppJourney::labelHasPages(int pages)
{
    return waitFor([&] {
        // Another screen in front makes the cast null, which counts as not yet rather than as a
        // failure.
        auto *main = qobject_cast<KsMainViewController *>(window().visibleViewController());
        return main && main->showLabel() && main->showLabel()->maxPageNumber() == pages;
    });
}
